#include "battle/camera_controller.h"

#include <cmath>
#include <string>

#include "battle/fixed_camera.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/ui_system.h"

namespace rampart {

Camera* CameraController::ViewCamera() const {
  if (Camera* own = Node().GetScript<Camera>()) return own;
  return Camera::Main();
}

float CameraController::CameraHalfWidth() const {
  const Camera* camera = ViewCamera();
  if (!camera) return 0.0f;
  // Screen::Size never reports less than one pixel either way, so the ratio is finite.
  return camera->EffectiveSize() * camera->Aspect();
}

float CameraController::ClampX(float x) const {
  // A minimised window has no shape to fit the view to; the target stays where it was.
  if (!CanFrameView(Screen::Size())) return x;
  const float half = CameraHalfWidth();
  const float low = limitLeft + half;
  const float high = limitRight - half;
  if (!std::isfinite(low) || !std::isfinite(high)) return x;
  // The lower bound wins: limits closer than the view is wide show the field from the left.
  if (x < low || high < low) return low;
  return x > high ? high : x;
}

void CameraController::Start() {
  if (limitLeft > limitRight) {
    Log::Warning("CameraController '" + Node().Name() + "': limitLeft " +
                 std::to_string(limitLeft) + " is right of limitRight " +
                 std::to_string(limitRight) + "; the view keeps to the left limit");
  }
  const Vec3 position = Node().Position();
  beginCamreaPosX = position.x;
  target = position;
  target.x = ClampX(position.x);
}

void CameraController::Update() {
  // The screen may have changed shape since the last frame (a resized window, full screen).
  target.x = ClampX(target.x);
  Glide();
  if (isDragging) FollowDrag();
  if (!isDragging) TryBeginDrag();
  if (!isDragging) MoveByKeysAndWheel();
}

void CameraController::Glide() {
  const float f = std::fmin(std::fmax(moveSpeed * Time::FixedDeltaTime(), 0.0f), 1.0f);
  if (!std::isfinite(f)) return;
  const Vec3 position = Node().Position();
  Node().SetPosition(position + (target - position) * f);
}

void CameraController::FollowDrag() {
  // A release this frame ends the drag; so does a button found up (its release was lost, as
  // when the window lost focus).
  if (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0)) {
    isDragging = false;
    return;
  }
  const Vec3 position = Node().Position();
  const float pointerX = Input::MousePosition().x;
  const float wanted = beginCamreaPosX + distanceScale * (beginX - pointerX) * 0.01f;
  if (!std::isfinite(wanted)) return;
  target = {ClampX(wanted), position.y, position.z};
}

void CameraController::TryBeginDrag() {
  if (!Input::GetMouseButtonDown(0)) return;
  const Vec2 at = Input::MousePosition();
  if (PressTakenByUi(at)) return;
  // A tap inside one frame (pressed and released together) moves nothing.
  if (!Input::GetMouseButton(0)) return;
  isDragging = true;
  beginX = at.x;
  beginCamreaPosX = Node().Position().x;
}

bool CameraController::PressTakenByUi(Vec2 screen) const {
  // The UI handles the pointer later in the frame; ask it now whether this press is its own.
  UiSystem* ui = GetScene().GetSystem<UiSystem>();
  return ui && ui->IsPointerOverUi(screen);
}

void CameraController::MoveByKeysAndWheel() {
  float step = 0.0f;
  // Control with a letter is a developer shortcut, not a move.
  // While a panel has the keyboard (the pause panel), the arrows move its focus instead.
  const bool keysFree = FocusNavigator::Current(GetScene()) == nullptr;
  if (keysFree && !Input::GetKey(Key::LeftControl) && !Input::GetKey(Key::RightControl)) {
    // A gamepad's shoulder buttons move the view as the arrow keys do.
    const bool left = Input::GetKey(Key::Left) || Input::GetKey(Key::A) ||
                      Input::GetPadButton(PadButton::LeftShoulder);
    const bool right = Input::GetKey(Key::Right) || Input::GetKey(Key::D) ||
                       Input::GetPadButton(PadButton::RightShoulder);
    const float direction = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
    // Real time, so the keys work the same while paused or sped up.
    step += direction * keyMoveSpeed * Time::UnscaledDeltaTime();
  }
  // Rolling the wheel towards you, or tilting it right, shows more of the right.
  const Vec2 wheel = Input::MouseScrollDelta();
  step += (wheel.x - wheel.y) * wheelStep;
  if (step == 0.0f || !std::isfinite(step)) return;
  target.x = ClampX(target.x + step);
}

}  // namespace rampart
