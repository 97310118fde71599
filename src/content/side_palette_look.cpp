#include "content/side_palette_look.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/battle_layers.h"
#include "frontend/player_settings.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/render/art_kit.h"
#include "platform/render/painted_set.h"
#include "platform/render/pixel.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "units/health_bar_enemy_new.h"

namespace rampart {
namespace {

constexpr Color kMarkInk = Color::Hex(0x1a1010);
// A unit bar's fill in pixels (as the usual fill is painted), and the HUD marks' picture (the
// size of the fortress bars' fill).
constexpr int kUnitFillWidth = 74;
constexpr int kUnitFillHeight = 7;
constexpr int kHudMarksWidth = 308;
constexpr int kHudMarksHeight = 28;

// Chevrons pointing left (the way the enemy marches), `spacing` apart, drawn over what `base`
// already holds and only where it is opaque, so the marks keep the fill's rounded outline.
void AddChevrons(PixelCanvas& base, float spacing, float thickness, float opacity) {
  const int w = base.Width();
  const int h = base.Height();
  PixelCanvas marks(w, h);
  const float half = static_cast<float>(h) * 0.5f;
  for (float x = -spacing; x < static_cast<float>(w) + spacing; x += spacing) {
    marks.DrawLine({x + half, -1.0f}, {x, half}, thickness, kMarkInk);
    marks.DrawLine({x, half}, {x + half, static_cast<float>(h) + 1.0f}, thickness, kMarkInk);
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float cover = static_cast<float>(PixelA(marks.Get(x, y))) / 255.0f;
      const float inside = static_cast<float>(PixelA(base.Get(x, y))) / 255.0f;
      if (cover > 0.0f && inside > 0.0f) base.Blend(x, y, kMarkInk, cover * inside * opacity);
    }
  }
}

// The palette's pictures, painted together on first use (and again after the texture registry
// was cleared).
struct PaletteArt {
  Sprite playerFill;
  Sprite enemyFill;
  Sprite hudMarks;
};

PaletteArt PaintPaletteArt() {
  PaletteArt art;
  // A unit bar's fill shrinks towards its left end, so its pivot sits there (as the usual one).
  art.playerFill = artkit::Register(
      "fx/healthbar_fill_player_safe",
      artkit::BarFill(kUnitFillWidth, kUnitFillHeight, SidePaletteLook::kPlayerColour),
      {0.0f, 0.5f});
  PixelCanvas enemy =
      artkit::BarFill(kUnitFillWidth, kUnitFillHeight, SidePaletteLook::kEnemyColour);
  AddChevrons(enemy, 7.0f, 1.4f, 0.85f);
  art.enemyFill = artkit::Register("fx/healthbar_fill_enemy_safe", enemy, {0.0f, 0.5f});
  // The HUD's marks: chevrons alone, on a transparent ground, stretched over the bar's fill.
  PixelCanvas ground(kHudMarksWidth, kHudMarksHeight, Color::White());
  AddChevrons(ground, static_cast<float>(kHudMarksHeight) * 0.9f, 3.0f, 0.7f);
  PixelCanvas marks(kHudMarksWidth, kHudMarksHeight);
  for (int y = 0; y < kHudMarksHeight; ++y) {
    for (int x = 0; x < kHudMarksWidth; ++x) {
      const float ink = 1.0f - static_cast<float>(PixelR(ground.Get(x, y))) / 255.0f;
      if (ink > 0.0f) marks.Blend(x, y, kMarkInk, std::min(1.0f, ink * 1.2f));
    }
  }
  art.hudMarks = artkit::Register("ui/bar_marks_enemy", marks);
  return art;
}

const PaletteArt& Art() {
  static PaintedSet<PaletteArt> set;
  return set.Get(
      PaintPaletteArt, [](const PaletteArt& a) { return a.playerFill.texture; },
      [](const PaletteArt& a) { return a.hudMarks.texture; });
}

}  // namespace

const Sprite& SidePaletteLook::UnitFill(bool enemy) {
  return enemy ? Art().enemyFill : Art().playerFill;
}

const Sprite& SidePaletteLook::HudMarks() {
  return Art().hudMarks;
}

void SidePaletteLook::LateUpdate() {
  const bool palette = PlayerSettings::ColourBlindInUse();
  if (barRenderer) {
    const HealthBarEnemyNew* bar = unitBar.Get();
    const SceneNode* unit = bar != nullptr ? bar->Target() : nullptr;
    const bool enemy = unit == nullptr || unit->Layer() == kLayerEnemy;
    if (shownRevision_ == PlayerSettings::PaletteRevision() && shownEnemy_ == enemy) return;
    ShowUnit(palette, enemy);
    shownEnemy_ = enemy;
  } else {
    ShowHud(palette);
  }
  shownRevision_ = PlayerSettings::PaletteRevision();
}

void SidePaletteLook::ShowHud(bool palette) {
  Image* fillImage = fill.Get();
  if (fillImage == nullptr) return;
  Image* marksImage = marks.Get();
  if (marksImage != nullptr) {
    marksImage->SetEnabled(palette && enemySide);
    // The marks cover as much of the bar as its fill does.
    marksImage->fillAmount = fillImage->fillAmount;
  }
  if (shownRevision_ == PlayerSettings::PaletteRevision()) return;
  fillImage->color = palette ? (enemySide ? kEnemyColour : kPlayerColour) : usualFill;
}

void SidePaletteLook::ShowUnit(bool palette, bool enemy) {
  SpriteRenderer* renderer = barRenderer.Get();
  if (renderer == nullptr) return;
  if (!usualTaken_) {
    usualSprite_ = renderer->sprite;
    usualTaken_ = true;
  }
  renderer->sprite = palette ? UnitFill(enemy) : usualSprite_;
}

void AddSidePalette(Slider& bar, bool enemySide) {
  RectTransform* fillRect = bar.fillRect.Get();
  Image* fillImage = fillRect != nullptr ? fillRect->Node().GetScript<Image>() : nullptr;
  if (fillImage == nullptr) return;
  auto* look = bar.Node().AddScript<SidePaletteLook>();
  look->fill = fillImage;
  look->usualFill = fillImage->color;
  look->enemySide = enemySide;
  if (!enemySide) return;
  // The marks lie over the fill, in the same place and filled the same way.
  SceneNode& marksNode = bar.GetScene().CreateNode("Marks", &bar.Node());
  marksNode.AddScript<RectTransform>()->Stretch(0.0f);
  auto* marksImage = marksNode.AddScript<Image>();
  marksImage->sprite = SidePaletteLook::HudMarks();
  marksImage->raycastTarget = false;
  marksImage->type = fillImage->type;
  marksImage->fillMethod = fillImage->fillMethod;
  marksImage->fillOrigin = fillImage->fillOrigin;
  marksImage->SetEnabled(false);
  look->marks = marksImage;
}

void AddSidePalette(HealthBarEnemyNew& bar) {
  auto* look = bar.Node().AddScript<SidePaletteLook>();
  look->barRenderer = bar.barImage;
  look->unitBar = &bar;
}

}  // namespace rampart
