#include "content/side_palette_look.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/battle_layers.h"
#include "frontend/player_settings.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/render/art_kit.h"
#include "platform/render/pixel.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "units/health_bar_enemy_new.h"

namespace rampart {
namespace {

constexpr Color kMarkInk = Color::Hex(0x1a1010);
// A unit bar's fill in pixels (as the usual fill is painted).
constexpr int kUnitFillWidth = 74;
constexpr int kUnitFillHeight = 7;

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

// A sprite painted on first use and again when the texture registry was cleared since.
struct LazySprite {
  Sprite sprite;
  uint64_t revision = 0;

  template <class Paint>
  const Sprite& Get(Paint paint) {
    if (revision == 0 || TextureRegistry::Global().Get(sprite.texture).revision != revision) {
      sprite = paint();
      revision = TextureRegistry::Global().Get(sprite.texture).revision;
    }
    return sprite;
  }
};

}  // namespace

const Sprite& SidePaletteLook::UnitFill(bool enemy) {
  static LazySprite player;
  static LazySprite foe;
  // The fill shrinks towards its left end, so its pivot sits there (as the usual fill's).
  if (!enemy) {
    return player.Get([] {
      return artkit::Register("fx/healthbar_fill_player_safe",
                              artkit::BarFill(kUnitFillWidth, kUnitFillHeight, kPlayerColour),
                              {0.0f, 0.5f});
    });
  }
  return foe.Get([] {
    PixelCanvas canvas = artkit::BarFill(kUnitFillWidth, kUnitFillHeight, kEnemyColour);
    AddChevrons(canvas, 7.0f, 1.4f, 0.85f);
    return artkit::Register("fx/healthbar_fill_enemy_safe", canvas, {0.0f, 0.5f});
  });
}

const Sprite& SidePaletteLook::HudMarks(int width, int height) {
  static LazySprite marks;
  static int paintedWidth = 0;
  static int paintedHeight = 0;
  if (paintedWidth != width || paintedHeight != height) {
    marks.revision = 0;
    paintedWidth = width;
    paintedHeight = height;
  }
  return marks.Get([width, height] {
    PixelCanvas canvas(std::max(width, 1), std::max(height, 1), Color::White());
    AddChevrons(canvas, static_cast<float>(height) * 0.9f, 3.0f, 0.7f);
    // Only the marks stay: the white ground is made transparent again.
    PixelCanvas out(canvas.Width(), canvas.Height());
    for (int y = 0; y < canvas.Height(); ++y) {
      for (int x = 0; x < canvas.Width(); ++x) {
        const float ink = 1.0f - static_cast<float>(PixelR(canvas.Get(x, y))) / 255.0f;
        if (ink > 0.0f) out.Blend(x, y, kMarkInk, std::min(1.0f, ink * 1.2f));
      }
    }
    return artkit::Register("ui/bar_marks_enemy", out);
  });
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

void AddSidePalette(Slider& bar, bool enemySide, Vec2 fillSize) {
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
  const int width = std::max(1, static_cast<int>(std::lround(fillSize.x)));
  const int height = std::max(1, static_cast<int>(std::lround(fillSize.y)));
  marksImage->sprite = SidePaletteLook::HudMarks(width, height);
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
