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
  std::vector<char> scheduled;         // by name: being prepared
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
  if (!p.scheduled[index]) return {};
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
  p.scheduled.assign(names.size(), 0);
  // The battle's music first: one loop costs more than all the effects together.
  std::vector<size_t> order;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == kBattleMusic) order.insert(order.begin(), i);
    if (!IsGameMusic(names[i])) order.push_back(i);
  }
  for (size_t i : order)
    p.scheduled[i] = 1;
  // Two threads: the music on one and the rest on the other take about as long, and every
  // further thread keeps memory of its own.
  p.jobs = std::make_unique<ParallelJobs>(
      std::move(order), std::min(ParallelJobs::UsableCores(), 2), [&p, names](size_t i) {
        SoundRecipe recipe;
        if (GameSoundRecipe(names[i], recipe)) p.samples[i] = RenderRecipe(recipe);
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
