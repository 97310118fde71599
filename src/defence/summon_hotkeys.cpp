#include "defence/summon_hotkeys.h"

#include <algorithm>
#include <vector>

#include "defence/buy_character_btn.h"
#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/rect_transform.h"

namespace rampart {
namespace {

constexpr PadButton kSlotButtons[SummonHotkeys::kPadSlots] = {PadButton::A, PadButton::B,
                                                              PadButton::X, PadButton::Y};

// Left edge on screen of a card, for its place in the row.
float LeftEdge(const BuyCharacterBtn* card) {
  const RectTransform* rt = card->Node().GetScript<RectTransform>();
  return rt ? rt->ScreenRect().x : 0.0f;
}

}  // namespace

int SummonHotkeys::SlotPressed() {
  for (int i = 0; i < kKeySlots; ++i) {
    if (Input::GetKeyDown(static_cast<Key>(static_cast<int>(Key::Digit1) + i))) return i;
  }
  for (int i = 0; i < kPadSlots; ++i) {
    if (Input::GetPadButtonDown(kSlotButtons[i])) return i;
  }
  return -1;
}

void SummonHotkeys::OnEnable() {
  enabledFrame_ = Time::FrameCount();
}

void SummonHotkeys::Update() {
  if (Time::FrameCount() == enabledFrame_) return;
  // A panel holding the keyboard over the battle has the face buttons.
  if (FocusNavigator::Current(GetScene()) != nullptr) return;
  const int slot = SlotPressed();
  if (slot >= 0) PressSlot(slot);
}

bool SummonHotkeys::PressSlot(int slot) {
  if (slot < 0) return false;
  // Gathered only on a press: the frames between stay free of allocations.
  std::vector<BuyCharacterBtn*> cards = Node().GetScriptsInChildren<BuyCharacterBtn>();
  std::stable_sort(
      cards.begin(), cards.end(),
      [](const BuyCharacterBtn* a, const BuyCharacterBtn* b) { return LeftEdge(a) < LeftEdge(b); });
  if (static_cast<size_t>(slot) >= cards.size()) return false;
  Button* button = cards[static_cast<size_t>(slot)]->Node().GetScript<Button>();
  return button != nullptr && button->Click();
}

}  // namespace rampart
