// BackGroundControllerX: a three-layer parallax background. Each layer is a sprite renderer
// whose picture repeats horizontally; the controller scrolls the x texture offset of each
// layer's material by its own factor, either steadily with time or following the main camera's
// horizontal travel since the first frame.
#pragma once

#include "platform/core/script.h"

namespace rampart {

class Camera;
class SpriteRenderer;

/// Which tick drives the scroll.
enum class Follow { FixedUpdate = 0, Update = 1 };

class BackGroundControllerX : public Script {
 public:
  /// Scroll by time (true) or with the camera (false).
  bool autoScrolling = true;
  /// Scroll units per second while `autoScrolling`.
  float autoScrollingSpeed = 1.0f;
  Follow timeBase = Follow::FixedUpdate;
  ScriptRef<SpriteRenderer> Background;  ///< far layer
  float speedBG = 0.1f;
  ScriptRef<SpriteRenderer> Midground;  ///< middle layer
  float speedMG = 0.2f;
  ScriptRef<SpriteRenderer> Forceground;  ///< near layer
  float speedFG = 0.3f;

  /// Finds the main camera and remembers its x.
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  /// The scroll position the layers' offsets are made from.
  float ScrollPosition() const { return x; }
  /// The x texture offset of a layer with factor `speed` at scroll position `scroll`:
  /// fmod(scroll × speed, 1), so it keeps the sign and lies in (−1, 1).
  static float LayerOffset(float scroll, float speed);

 private:
  void Scroll(float tickTime);

  ScriptRef<Camera> target;
  float startPosX = 0.0f;
  float x = 0.0f;
  bool warnedNoCamera_ = false;
};

}  // namespace rampart
