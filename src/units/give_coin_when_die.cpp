/*
 * Pays out one reward, drawn once and then used for the saved balance, the floating text and the
 * return value. The coins are credited before the text is attempted, so a scene without a text
 * manager loses just the display.
 */
#include "units/give_coin_when_die.h"

#include <string>

#include "battle/floating_text_manager.h"
#include "battle/global_value.h"
#include "battle/sound_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/scene_node.h"

namespace rampart {
namespace {

/// Gold, (255, 235, 4) in bytes.
constexpr Color kCoinTextColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

// saved + reward without wrapping past the top of the integer range.
int AddCoins(int saved, int reward) {
  // Adding in the wider type keeps the true sum for the clamp: 2147483640 + 9 would overflow an
  // int, but here it is held at 2147483647.
  const long long sum = static_cast<long long>(saved) + reward;
  constexpr long long kMax = 2147483647LL;
  constexpr long long kMin = -2147483647LL - 1;
  return static_cast<int>(sum > kMax ? kMax : (sum < kMin ? kMin : sum));
}

}  // namespace

int GiveCoinWhenDie::GiveCoin() {
  // The clip is read from the instance, hence the null test.
  if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->coinCollect);
  const int reward = Random::Range(coinGiveMin, coinGiveMax);
  GlobalValue::SavedCoins(AddCoins(GlobalValue::SavedCoins(), reward));
  if (FloatingTextManager::Instance) {
    const Vec3 p = Node().Position();
    FloatingTextManager::Instance->ShowText(std::to_string(reward), {0.0f, 1.0f}, kCoinTextColor,
                                            {p.x, p.y});
  } else {
    Log::Info("GiveCoinWhenDie: no floating text manager; the reward of " + std::to_string(reward) +
              " is not shown");
  }
  return reward;
}

}  // namespace rampart
