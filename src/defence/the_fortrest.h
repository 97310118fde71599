// TheFortrest: the building a side defends. Its health comes from a list of level records: the
// player's fortress takes the level bought with the wall upgrade, an enemy fortress the level
// the level table names; on its first frame the stored wall bonus raises it. Every hit shows a
// floating number, updates the battle HUD's bar, swaps the picture to a more ruined one as the
// health falls and, while the fortress stands, shakes it briefly. At zero health the enemy's
// fortress wins the battle and the player's loses it; a fallen fortress keeps its destroyed
// picture and keeps taking hits, each of which calls the battle's end again.
#pragma once

#include <vector>

#include "combat/i_can_take_damage.h"
#include "platform/base/math.h"
#include "platform/core/routine.h"
#include "platform/core/script.h"
#include "platform/render/sprite.h"

namespace rampart {

class SpriteRenderer;

/// One fortress level: its health before the wall bonus and its pictures from intact
/// (element 0) to destroyed (the last element).
struct FortrestLevel {
  float maxHealth = 1000.0f;
  std::vector<Sprite> stateFortrestSprites;
};

class TheFortrest : public Script, public ICanTakeDamage {
 public:
  /// Whose fortress this is: picks the level source, the HUD bar and what its fall means.
  HEALTH_CHARACTER healthCharacter = HEALTH_CHARACTER::PLAYER;
  /// The level records; element i is level i + 1. Set before the node wakes.
  std::vector<FortrestLevel> fortrestLevels;
  /// Full health (the record's, raised by the wall bonus on the first frame) and health left.
  float maxHealth = 0.0f;
  float currentHealth = 0.0f;
  /// Shows the current picture.
  ScriptRef<SpriteRenderer> fortrestSprite;
  /// Shake: angular speed (radians per second of game time), amplitude (world units),
  /// duration (seconds) and the axes that move.
  float speed = 30.0f;
  float amount = 0.5f;
  float shakeTime = 0.3f;
  bool shakeX = false;
  bool shakeY = false;

  /// Chooses the level record and remembers the rest position.
  void Awake() override;
  /// Applies the wall bonus, fills the health and the HUD bar.
  void Start() override;

  /// Only `damage` is used: the health drops by it (no clamping), the number shows two units
  /// above the fortress, the HUD bar follows, then the fall or a shake, then the picture.
  void TakeDamage(float damage, Vec2 force, Vec2 hitPoint, SceneNode* instigator,
                  BODYPART bodyPart = BODYPART::NONE,
                  const WeaponEffect* weaponEffect = nullptr) override;

  /// The chosen record's pictures and the index of the one shown.
  const std::vector<Sprite>& StateFortrestSprites() const { return stateFortrestSprites_; }
  int CurrentPicture() const { return picture_; }
  /// The world position (x, y) at creation, where every shake ends.
  Vec2 StartingPos() const { return startingPos_; }
  bool IsShaking() const;

 private:
  const FortrestLevel* ChooseRecord();
  void ShowPicture(int index);
  void UpdatePicture();
  void ReportHealth(float current, float full) const;
  Routine Shake(float duration);

  std::vector<Sprite> stateFortrestSprites_;
  Vec2 startingPos_;
  RoutineHandle ShakeCoDo_;
  int picture_ = 0;
  bool warnedNoTexts_ = false;
};

}  // namespace rampart
