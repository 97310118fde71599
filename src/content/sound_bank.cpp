#include "content/sound_bank.h"

#include <map>
#include <string>

#include "battle/sound_manager.h"
#include "content/game_sounds.h"

namespace rampart {

const AudioClip& GameSound(std::string_view name) {
  static std::map<std::string, AudioClip, std::less<>> bank;
  auto it = bank.find(name);
  if (it == bank.end()) it = bank.emplace(std::string(name), MakeGameSound(name)).first;
  return it->second;
}

void FillSoundManagerClips(SoundManager& m, std::string_view musicName) {
  m.musicsGame = GameSound(musicName);
  m.beginSoundInMainMenu = GameSound("beginSoundInMainMenu");
  m.soundClick = GameSound("soundClick");
  m.coinCollect = GameSound("coinCollect");
  m.soundVictory = GameSound("soundVictory");
  m.soundFail = GameSound("soundFail");
  m.soundPause = GameSound("soundPause");
  m.soundShowStagePanel = GameSound("soundShowStagePanel");
  m.soundPurchased = GameSound("soundPurchased");
  m.soundUpgrade = GameSound("soundUpgrade");
  m.soundNotEnoughCoin = GameSound("soundNotEnoughCoin");
  m.soundVictoryPanel = GameSound("soundVictoryPanel");
  m.soundStar1 = GameSound("soundStar1");
  m.soundStar2 = GameSound("soundStar2");
  m.soundStar3 = GameSound("soundStar3");
  m.BTsoundOpen = GameSound("BTsoundOpen");
  m.BTsoundHide = GameSound("BTsoundHide");
  m.BTsoundUseBoost = GameSound("BTsoundUseBoost");
  m.soundTimeUp = GameSound("soundTimeUp");
  m.soundTimeDown = GameSound("soundTimeDown");
  m.buyCharacter = GameSound("buyCharacter");
}

}  // namespace rampart
