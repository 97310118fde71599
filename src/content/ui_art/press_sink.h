// PressSink: a button that sinks a little while it is held down, so a tap is felt on controls
// whose face changes with their state (the world map's level medallions). It scales its node
// about the pivot while the button on the same node is pressed and puts the authored scale back
// when it is released or switched off.
#pragma once

#include "platform/base/math.h"
#include "platform/core/script.h"

namespace rampart {

class Selectable;

class PressSink : public Script {
 public:
  /// Scale while held, as a share of the authored scale.
  float pressedScale = 0.92f;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  ScriptRef<Selectable> control_;
  Vec3 restScale_{1.0f, 1.0f, 1.0f};
  bool sunk_ = false;
};

}  // namespace rampart
