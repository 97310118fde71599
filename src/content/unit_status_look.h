// UnitStatusLook: what a status effect looks like on a unit. While the unit is frozen its
// animation stands still, its sprite turns icy and an ice crust covers it; burning, poison and
// shock tint the sprite and lay their animated overlay ("Status/Burning/0" …) over it. The look
// follows the unit's effect and its animator flags "isFreezing" and "isPoisoning" (a poison
// whose slot another effect took keeps its look until it ends). A dead unit keeps only its
// fire, which burns until the body is removed.
#pragma once

#include <array>
#include <vector>

#include "platform/core/scene_node.h"
#include "platform/core/script.h"
#include "platform/render/sprite.h"

namespace rampart {

class Animator;
class Enemy;
class SpriteRenderer;

class UnitStatusLook : public Script {
 public:
  enum class Status { None = 0, Frozen, Burning, Poisoned, Shocked };

  /// The unit's body picture (tinted) and the overlay's renderer (a child of the unit).
  ScriptRef<SpriteRenderer> body;
  ScriptRef<SpriteRenderer> overlay;
  /// Frames per second of the animated overlays.
  float overlayFps = 8.0f;

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

  /// The status shown now.
  Status Shown() const { return shown_; }
  /// The status the unit's effect and flags call for.
  Status Wanted() const;

 private:
  void Show(Status status);
  const std::vector<Sprite>& Frames(Status status);

  ScriptRef<Enemy> unit_;
  ScriptRef<Animator> anim_;
  Color bodyColour_ = Color::White();
  bool colourTaken_ = false;
  Status shown_ = Status::None;
  bool pausedAnimation_ = false;
  float overlayTime_ = 0.0f;
  std::array<std::vector<Sprite>, 5> frames_;
  /// Registry size at the last fruitless search per status (−1: never searched).
  std::array<int, 5> searchedAt_{-1, -1, -1, -1, -1};
};

}  // namespace rampart
