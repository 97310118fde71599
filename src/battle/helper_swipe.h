// Helper_Swipe: the swipe hint. It watches the main camera's x and, when the view has stood
// still for more than showHelperIfCameraIdle seconds (scaled), shows the hint once per battle;
// the first look comes 5 s after its first frame, then every 0.1 s. The hint hides as soon as
// the view moves. Its dismiss button (DontShowAgain) stores "DontShowAgain" := 1, after which
// no later battle shows it.
#pragma once

#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class Helper_Swipe : public Script {
 public:
  /// Stored as 1 once the player has dismissed the hint for good.
  static constexpr const char* kDontShowAgainKey = "DontShowAgain";
  /// Scaled seconds from the first frame to the first look, and between later looks.
  static constexpr float kFirstCheckDelay = 5.0f;
  static constexpr float kCheckInterval = 0.1f;

  float showHelperIfCameraIdle = 5.0f;
  NodeRef helperObj;

  /// Registers the timed look; when the hint was dismissed for good, hides it and retires.
  void Awake() override;
  /// Finds the camera, takes its x as the last seen one and schedules the looks.
  void Start() override;

  /// One look at the camera (see the class comment).
  void CheckingIdle();
  /// Bound to the hint's dismiss button.
  void DontShowAgain();

  /// The hint has been shown in this battle.
  bool IsShown() const { return isShown_; }
  /// The node whose x is watched (null before the first frame, or without a camera).
  SceneNode* CameraNode() const { return cameraMain_.Get(); }

 private:
  void Retire();
  float CameraX() const;

  NodeRef cameraMain_;
  float cameraLastPos_ = 0.0f;
  double lastMoveTime_ = 0.0;
  bool isShown_ = false;
  bool retired_ = false;
};

/// The main camera's node of a scene: the node of its main camera, else the first active node
/// tagged "MainCamera"; null when there is neither.
SceneNode* FindMainCameraNode(const Scene& scene);

}  // namespace rampart
