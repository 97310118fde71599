/*
 * Turns its node by a fixed angle on each update, unless a stop-moving event has paused it.
 */
#include "defence/rotate_around.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/core/scene_node.h"

namespace rampart {

void RotateAround::Update() {
  if (isStop_) return;
  // The sign of speed is dropped: −0.5 and 0.5 spin alike.
  const float degrees = rotateType == Type::Clk ? -std::fabs(speed) : std::fabs(speed);
  SceneNode& node = Node();
  node.SetLocalRotation(node.LocalRotation() * Quat::AngleAxis(degrees, {0.0f, 0.0f, 1.0f}));
}

void RotateAround::IOnStopMovingOn() {
  Log::Info("IOnStopMovingOn");
  isStop_ = true;
}

}  // namespace rampart
