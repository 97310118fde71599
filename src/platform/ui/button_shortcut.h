// ButtonShortcut: a key and a gamepad button that press the Button on the same node, as a tap
// would (nothing while it cannot be used). For a screen's few fixed controls that a keyboard or
// gamepad player reaches without moving a focus (the battle's speed button). It acts only while
// its node is active, never in the frame it came back, and not while a focus navigator holds the
// keyboard (a panel over the screen has the keys then).
#pragma once

#include "platform/core/script.h"
#include "platform/input/key.h"
#include "platform/input/pad_button.h"

namespace rampart {

class ButtonShortcut : public Script {
 public:
  Key key = Key::None;
  PadButton padButton = PadButton::None;

  void OnEnable() override;
  void Update() override;

 private:
  int enabledFrame_ = -1;
};

}  // namespace rampart
