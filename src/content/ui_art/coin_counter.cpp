/*
 * Copies the saved coin count into a text label, unconditionally at start and afterwards on
 * change.
 */
#include "content/ui_art/coin_counter.h"

#include <string>

#include "battle/global_value.h"
#include "platform/core/scene_node.h"
#include "platform/ui/text.h"

namespace rampart {

void CoinCounter::Start() {
  if (!label) label = Node().GetScript<Text>();
  // Forced, because shown_ starts at 0 and zero coins would otherwise leave the authored text.
  Show(true);
}

void CoinCounter::Update() {
  Show(false);
}

void CoinCounter::Show(bool always) {
  Text* text = label.Get();
  if (text == nullptr) return;
  const int coins = GlobalValue::SavedCoins();
  if (!always && coins == shown_) return;
  shown_ = coins;
  text->text = std::to_string(coins);
}

}  // namespace rampart
