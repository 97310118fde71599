// SidePaletteLook: the colour-blind-safe look of a health bar. With the palette on
// (PlayerSettings), the player's side is blue and the enemy's side orange, and the enemy's bars
// also carry dark chevrons pointing the way the enemy marches, so the two sides differ by shape
// as well as by colour; with it off the bar shows its usual look. It follows a change of the
// setting on the next frame, and costs a comparison per frame otherwise.
//
// Two kinds of bar: a HUD bar (a UI fill image, with a marks image over it that copies the
// fill's amount) and a unit's floating bar (a sprite renderer on a HealthBarEnemyNew node, whose
// side is its unit's physics layer, looked at every frame because pooled bars change units).
#pragma once

#include <cstdint>

#include "platform/core/script.h"
#include "platform/render/sprite.h"

namespace rampart {

class Image;
class Slider;
class SpriteRenderer;
class HealthBarEnemyNew;

class SidePaletteLook : public Script {
 public:
  /// The palette's colours of the two sides.
  static constexpr Color kPlayerColour = Color::Hex(0x3d8fe0);
  static constexpr Color kEnemyColour = Color::Hex(0xf0a020);

  /// HUD bar: the fill, its usual tint, the marks shown over it and whose side it is.
  ScriptRef<Image> fill;
  Color usualFill = Color::White();
  ScriptRef<Image> marks;
  bool enemySide = false;

  /// Unit bar: the fill's renderer and the bar script that knows the unit.
  ScriptRef<SpriteRenderer> barRenderer;
  ScriptRef<HealthBarEnemyNew> unitBar;

  void LateUpdate() override;

  /// The palette's fill pictures of a unit's bar (painted on first use): plain blue for the
  /// player's side, orange with chevrons for the enemy's.
  static const Sprite& UnitFill(bool enemy);
  /// The chevrons laid over an enemy HUD bar, stretched over its fill (painted on first use).
  static const Sprite& HudMarks();

 private:
  void ShowHud(bool palette);
  void ShowUnit(bool palette, bool enemy);

  uint32_t shownRevision_ = UINT32_MAX;  // no palette shown yet
  bool shownEnemy_ = false;
  bool usualTaken_ = false;
  Sprite usualSprite_;
};

/// Gives a HUD bar made by ui_kit::AddBar the palette's look (marks over the enemy side's).
void AddSidePalette(Slider& bar, bool enemySide);
/// Gives a unit's floating bar the palette's look.
void AddSidePalette(HealthBarEnemyNew& bar);

}  // namespace rampart
