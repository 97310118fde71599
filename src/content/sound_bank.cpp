#include "content/sound_bank.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/sound_manager.h"
#include "content/game_sounds.h"
#include "platform/base/parallel_jobs.h"

namespace rampart {
namespace {

// Samples rendered ahead by PrepareGameSounds, one slot per name of GameSoundNames(). The
// workers only fill their slots; clips (and their ids) are made on the main thread, in the
// order the game asks for them, as without the preparation.
struct Prepared {
  std::vector<std::vector<float>> samples;
  std::unique_ptr<ParallelJobs> jobs;  // declared last: joined before the slots go
};

Prepared& Preparation() {
  static Prepared prepared;
  return prepared;
}

// The prepared clip of that name, or "no clip" when it was not prepared.
AudioClip TakePrepared(std::string_view name) {
  Prepared& p = Preparation();
  if (!p.jobs) return {};
  std::span<const std::string_view> names = GameSoundNames();
  auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) return {};
  const size_t index = static_cast<size_t>(it - names.begin());
  while (!p.jobs->WaitFor(index, std::chrono::milliseconds(100))) {
  }
  if (p.jobs->Failed(index) || p.samples[index].empty()) return {};
  return AudioClip(std::string(name), std::move(p.samples[index]));
}

}  // namespace

const AudioClip& GameSound(std::string_view name) {
  static std::map<std::string, AudioClip, std::less<>> bank;
  auto it = bank.find(name);
  if (it == bank.end()) {
    AudioClip clip = TakePrepared(name);
    if (!clip) clip = MakeGameSound(name);
    it = bank.emplace(std::string(name), std::move(clip)).first;
  }
  return it->second;
}

void PrepareGameSounds() {
  Prepared& p = Preparation();
  if (p.jobs) return;
  std::span<const std::string_view> names = GameSoundNames();
  p.samples.assign(names.size(), {});
  std::vector<size_t> order(names.size());
  for (size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  // Music first: one loop costs more than all the effects together.
  std::stable_partition(order.begin(), order.end(),
                        [&](size_t i) { return IsGameMusic(names[i]); });
  p.jobs = std::make_unique<ParallelJobs>(std::move(order), ParallelJobs::UsableCores(),
                                          [&p, names](size_t i) {
                                            SoundRecipe recipe;
                                            if (GameSoundRecipe(names[i], recipe))
                                              p.samples[i] = RenderRecipe(recipe);
                                          });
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
