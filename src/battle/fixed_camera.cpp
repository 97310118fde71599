#include "battle/fixed_camera.h"

#include <cmath>
#include <string>

#include "defence/game_mode.h"
#include "platform/base/log.h"
#include "platform/core/scene_node.h"
#include "platform/render/camera.h"

namespace rampart {

bool CanFrameView(PixelSize screen) {
  return screen.width >= 2 && screen.height >= 2;
}

Camera* FixedCamera::ViewCamera() const {
  if (Camera* own = Node().GetScript<Camera>()) return own;
  return Camera::Main();
}

void FixedCamera::Start() {
  const GameMode* mode = GameMode::Instance;
  if (!mode) return;
  if (!(orthographicSize > 0.0f) || !std::isfinite(orthographicSize)) {
    Log::Warning("FixedCamera '" + Node().Name() + "': orthographicSize " +
                 std::to_string(orthographicSize) + " is not a positive size; the camera keeps " +
                 "its own");
    return;
  }
  fixedWidth = orthographicSize * mode->DesignAspect();
  holding_ = true;
  Fit();
}

void FixedCamera::Update() {
  if (holding_ && !(Screen::Size() == fittedFor_)) Fit();
}

void FixedCamera::Fit() {
  const PixelSize screen = Screen::Size();
  fittedFor_ = screen;
  // A minimised window keeps the last size; it is fitted again when it comes back.
  if (!CanFrameView(screen)) return;
  Camera* camera = ViewCamera();
  if (!camera) return;
  camera->orthographicSize = fixedWidth / camera->Aspect();
  if (holdBottomEdge) {
    // Shorter than the design: move the lens down by the height lost on each side.
    camera->viewShift.y = std::fmin(camera->orthographicSize - orthographicSize, 0.0f);
  }
}

}  // namespace rampart
