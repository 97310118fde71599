// FixedCamera: holds the visible width of the world the same on every screen shape. On its
// first frame, when a GameMode exists, the visible half width is fixed at orthographicSize ×
// the design resolution's width ÷ height, and the main camera's orthographic size becomes that
// half width ÷ the screen's width ÷ height: a 2:1 window or a 16:10 monitor shows as much of
// the battlefield sideways as a 16:9 screen, with more or less above and below. The size is
// worked out again whenever the screen changes shape (a resized window, full screen).
// Without a GameMode nothing changes.
//
// With holdBottomEdge, a screen wider than the design (21:9), whose view is shorter, loses its
// missing height at the top only: the camera's lens is shifted down (Camera::viewShift) so the
// view's bottom edge stays where the design shape has it, and the ground with the units on it
// keeps its distance from the bottom of the screen, clear of the controls along it. Narrower
// screens (4:3, 16:10) keep the view centred and gain height on both sides.
#pragma once

#include "platform/core/script.h"
#include "platform/render/pixel.h"

namespace rampart {

class Camera;

/// False for a screen too small to show anything (a minimised window reports 0 or 1 pixel):
/// the camera scripts leave the view as it is rather than fit it to such a shape.
bool CanFrameView(PixelSize screen);

class FixedCamera : public Script {
 public:
  /// The camera's half height in world units at the design resolution.
  float orthographicSize = 2.5f;
  /// The visible half width held on every screen; worked out on the first frame.
  float fixedWidth = 0.0f;
  /// Keep the view's bottom edge where the design shape has it on screens wider than the
  /// design (see above); the battle sets it.
  bool holdBottomEdge = false;

  void Start() override;
  /// Fits the camera again after the screen has changed shape.
  void Update() override;

 private:
  Camera* ViewCamera() const;
  void Fit();

  bool holding_ = false;
  PixelSize fittedFor_{0, 0};
};

}  // namespace rampart
