// SummonHotkeys: the summon row's keys. Number keys 1 to 9 press the first to the ninth summon
// button of the row (in their order on screen, left to right), and a gamepad's face buttons A,
// B, X and Y the first four, as a tap on that button would: a locked, cooling or unaffordable
// button does nothing. It sits on the row's node, so the keys act only while the row is shown (not
// over the pause panel or an ending).
#pragma once

#include "platform/core/script.h"

namespace rampart {

class SummonHotkeys : public Script {
 public:
  /// Slots reached by number keys, and by face buttons.
  static constexpr int kKeySlots = 9;
  static constexpr int kPadSlots = 4;

  void OnEnable() override;
  /// Presses the slot whose key or face button went down this frame (not in the frame the row
  /// came back: the A that resumed the battle on the pause panel summons nothing).
  void Update() override;

  /// The slot (from 0) whose key or face button went down this frame; -1 for none.
  static int SlotPressed();
  /// Presses the summon button of that slot; false when there is none or it is not usable.
  bool PressSlot(int slot);

 private:
  int enabledFrame_ = -1;
};

}  // namespace rampart
