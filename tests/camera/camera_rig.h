// A battle camera on its own for the camera tests: a recording screen of a chosen size, the
// camera node as the battle builds it (Camera, FixedCamera, CameraController between limits),
// optionally a GameMode, and pointer, key and wheel helpers that feed the scripted input one
// frame at a time.
#pragma once

#include <cmath>

#include "battle/camera_controller.h"
#include "battle/fixed_camera.h"
#include "defence/game_mode.h"
#include "platform/base/log.h"
#include "platform/core/scene_node.h"
#include "platform/engine/services.h"
#include "platform/render/camera.h"
#include "support/render_harness.h"

namespace rampart::testing {

struct RigOptions {
  PixelSize screen{1280, 720};
  bool gameMode = true;
  /// The camera's own size before FixedCamera fits it, and the size FixedCamera is given.
  float cameraSize = 5.0f;
  float fixedSize = 5.0f;
  float limitLeft = -9.0f;
  float limitRight = 19.0f;
  float startX = 0.0f;
};

class CameraRig {
 public:
  explicit CameraRig(const RigOptions& o = {}) : h(o.screen) {
    Scene& scene = h.GetScene();
    if (o.gameMode) mode = scene.CreateNode("GameMode").AddScript<GameMode>();
    node = &scene.CreateNode("Main Camera");
    node->SetTag("MainCamera");
    node->SetPosition({o.startX, 0.4f, -10.0f});
    camera = node->AddScript<Camera>();
    camera->orthographicSize = o.cameraSize;
    fixed = node->AddScript<FixedCamera>();
    fixed->orthographicSize = o.fixedSize;
    controller = node->AddScript<CameraController>();
    controller->limitLeft = o.limitLeft;
    controller->limitRight = o.limitRight;
  }

  /// Runs the first frame (every Start) and `frames` more.
  void Start(int frames = 0) { h.Step(1 + frames); }
  void Step(int frames = 1) { h.Step(frames); }

  void Press(float x) { Press({x, 360.0f}); }
  void Press(Vec2 at) {
    h.input.PointerDown(at);
    h.Step();
  }
  void MoveTo(float x) {
    h.input.PointerMove({x, 360.0f});
    h.Step();
  }
  void Release(float x) {
    h.input.PointerUp({x, 360.0f});
    h.Step();
  }
  /// A whole drag: press, move in one frame, release.
  void Drag(float fromX, float toX) {
    Press(fromX);
    MoveTo(toX);
    Release(toX);
  }

  float X() const { return node->Position().x; }
  float TargetX() const { return controller->Target().x; }
  /// Visible world width as drawn.
  float VisibleWidth() const { return camera->VisibleWorldRect().width; }
  /// The target's x at the left and right limits.
  float Low() const { return controller->limitLeft + controller->CameraHalfWidth(); }
  float High() const { return controller->limitRight - controller->CameraHalfWidth(); }

  ScopedTestServices services;
  LogCapture log;
  RenderHarness h;
  GameMode* mode = nullptr;
  SceneNode* node = nullptr;
  Camera* camera = nullptr;
  FixedCamera* fixed = nullptr;
  CameraController* controller = nullptr;
};

/// The view's width at the design resolution: 2 × size × 16/9.
inline float DesignWidth(float size) {
  return 2.0f * size * 16.0f / 9.0f;
}

inline bool Finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace rampart::testing
