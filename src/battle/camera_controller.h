// CameraController: lets the player move the battle's view sideways between two world limits.
// The camera glides towards a target point; dragging the primary pointer moves the target
// (dragging to the left shows more of the right), and so do the arrow keys, A and D, a
// gamepad's shoulder buttons (the keys not while a panel has the keyboard focus), and the mouse
// wheel. The target is always kept where the view stays between `limitLeft` and
// `limitRight`. The camera never follows units by itself.
//
// Each frame, in this order: the camera glides a fixed fraction of the way to the target
// (moveSpeed × the fixed physics step, which does not change with the time scale, so the view
// glides the same while paused or sped up); a drag in progress follows the pointer or ends on
// its release; with no drag, a press of the primary pointer starts one unless the battle's UI
// takes it (a press on a button or panel belongs to the UI, not to the view); with no drag, the
// keys and the wheel move the target in real time.
#pragma once

#include "platform/base/math.h"
#include "platform/core/script.h"

namespace rampart {

class Camera;

class CameraController : public Script {
 public:
  /// World x of the left edge the view may show.
  float limitLeft = -6.0f;
  /// World x of the right edge the view may show.
  float limitRight = 1000.0f;
  /// Glide factor: each frame the camera covers moveSpeed × the fixed step of the way left.
  float moveSpeed = 2.0f;
  /// World units moved per 100 screen pixels dragged.
  float distanceScale = 1.0f;
  /// World units per real second the arrow keys (or A and D) move the view.
  float keyMoveSpeed = 10.0f;
  /// World units one notch of the mouse wheel moves the view.
  float wheelStep = 1.5f;

  /// Half the visible world width: the main camera's orthographic size × the screen's width ÷
  /// height. 0 without a camera.
  float CameraHalfWidth() const;

  /// Aims at the camera's own position, brought inside the limits.
  void Start() override;
  void Update() override;

  /// Where the camera glides to.
  Vec3 Target() const { return target; }
  bool IsDragging() const { return isDragging; }
  /// The target x for a wanted camera x: `x` clamped to [limitLeft + CameraHalfWidth,
  /// limitRight − CameraHalfWidth]; when that range is empty (limits closer than the view is
  /// wide, or the wrong way round) the lower bound, limitLeft + CameraHalfWidth.
  float ClampX(float x) const;

 private:
  Camera* ViewCamera() const;
  void Glide();
  void FollowDrag();
  void TryBeginDrag();
  void MoveByKeysAndWheel();
  bool PressTakenByUi(Vec2 screen) const;

  float beginX = 0.0f;
  float beginCamreaPosX = 0.0f;
  bool isDragging = false;
  Vec3 target;
};

}  // namespace rampart
