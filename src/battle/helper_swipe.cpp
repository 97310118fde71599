#include "battle/helper_swipe.h"

#include "battle/menu_manager.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/engine/services.h"
#include "platform/render/camera.h"
#include "platform/store/settings_store.h"

namespace rampart {
namespace {

// The first look comes exactly showHelperIfCameraIdle after the first frame, which is not "more
// than" that: the looks are scheduled this much early, so that a frame landing on the mark runs
// them whatever the rounding of the summed frame times, and the idle time must pass the limit by
// more than it.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

SceneNode* FindMainCameraNode(const Scene& scene) {
  if (Camera* camera = Camera::MainIn(scene)) return &camera->Node();
  std::vector<SceneNode*> tagged = scene.FindNodesWithTag("MainCamera");
  return tagged.empty() ? nullptr : tagged.front();
}

void Helper_Swipe::Awake() {
  RegisterOperation("CheckingIdle", [this] { CheckingIdle(); });
  if (Services::Store().GetInt(kDontShowAgainKey, 0) == 1) {
    SetNodeActive(helperObj, false);
    Retire();
  }
}

void Helper_Swipe::Start() {
  cameraMain_ = FindMainCameraNode(GetScene());
  if (!cameraMain_) Log::Warning("Helper_Swipe: no main camera to watch; the view counts as still");
  cameraLastPos_ = CameraX();
  lastMoveTime_ = Time::ElapsedTimePrecise();
  SetNodeActive(helperObj, false);
  InvokeRepeating("CheckingIdle", kFirstCheckDelay - static_cast<float>(kTimeTolerance),
                  kCheckInterval);
}

void Helper_Swipe::CheckingIdle() {
  if (retired_) return;
  const double now = Time::ElapsedTimePrecise();
  const float x = CameraX();
  if (x != cameraLastPos_) {
    cameraLastPos_ = x;
    lastMoveTime_ = now;
    SetNodeActive(helperObj, false);
  } else if (now - lastMoveTime_ > showHelperIfCameraIdle + kTimeTolerance) {
    if (!isShown_) SetNodeActive(helperObj, true);
    isShown_ = true;
  }
}

void Helper_Swipe::DontShowAgain() {
  Services::Store().SetInt(kDontShowAgainKey, 1);
  // A settings change: folded into the main file now, or with the outcome of the battle
  // under way (whose writes commit together).
  Services::Store().Checkpoint();
  SetNodeActive(helperObj, false);
  Retire();
}

void Helper_Swipe::Retire() {
  // The engine has no removal of a single script: switched off with no timed calls left, it
  // never acts again, which is what removing it would do.
  retired_ = true;
  CancelInvoke();
  SetEnabled(false);
}

float Helper_Swipe::CameraX() const {
  const SceneNode* camera = cameraMain_.Get();
  return camera ? camera->Position().x : cameraLastPos_;
}

}  // namespace rampart
