// HealthBarEnemyNew: the floating health bar of a combat unit. The bar is its own node (cloned
// from the "HealthBar" resource template) that follows its unit at an offset. It stays invisible
// until the first change; each change shows it at full opacity for showTime seconds, then fades
// it out over hideSpeed seconds; a further change restarts the cycle. At zero health the bar's
// node is switched off at once.
#pragma once

#include "platform/base/math.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class SpriteRenderer;

class HealthBarEnemyNew : public Script {
 public:
  /// The fill part, scaled horizontally by the health fraction.
  NodeRef healthBar;
  /// Seconds the bar stays fully visible after a change.
  float showTime = 1.0f;
  /// Seconds the fade-out takes.
  float hideSpeed = 0.5f;
  /// The bar's background and fill pictures.
  ScriptRef<SpriteRenderer> backgroundImage;
  ScriptRef<SpriteRenderer> barImage;

  void Awake() override;
  void Start() override;
  void Update() override;

  /// Ties the bar to the unit `_target`, followed at `_offset`.
  void Init(SceneNode* _target, Vec3 _offset);
  /// Shows a new health fraction (current ÷ maximum; may be negative, which counts as 0).
  void UpdateValue(float value);
  /// Starts the fade-out; scheduled by name ("HideBar") after each change.
  void HideBar();

  /// The unit followed (null when none or destroyed).
  SceneNode* Target() const { return target.Get(); }

 private:
  void RememberColours();

  Color oriBGImage{0.0f, 0.0f, 0.0f, 0.0f};
  Color oriBarImage{0.0f, 0.0f, 0.0f, 0.0f};
  NodeRef target;
  Vec3 offset{0.0f, 0.0f, 0.0f};
  bool coloursTaken_ = false;
  bool shown_ = false;
};

}  // namespace rampart
