// Small builders for screen-space UI trees in the look of the battle HUD: anchored elements,
// painted frames and pictures, and labels with the HUD's ink outline and drop shadow that
// shrink to fit their width. Every function makes a child node (or adds scripts to one) and
// returns what it made; positions and sizes are canvas units.
#pragma once

#include <string>
#include <string_view>

#include "content/ui_art/battle_ui_art.h"
#include "platform/base/math.h"
#include "platform/render/render_backend.h"

namespace rampart {

class Image;
class SceneNode;
class Text;

namespace ui {

/// Outline ink of the HUD's labels.
inline constexpr Color kLabelInk = Color::Hex(0x24181c);

/// A child pinned at one anchor point of its parent.
SceneNode& Element(SceneNode& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position,
                   Vec2 size);
/// A child centred on its parent's centre.
SceneNode& Centered(SceneNode& parent, std::string name, Vec2 position, Vec2 size);
/// A child filling its parent, inset on every side (a negative inset reaches out).
SceneNode& Stretched(SceneNode& parent, std::string name, float inset = 0.0f);

/// A frame stretched to exactly `size` and drawn as one picture; it does not catch the
/// pointer unless asked.
Image& AddFrame(SceneNode& node, const SlicedSprite& art, Vec2 size, bool catchesPointer = false,
                float detail = 1.0f);
/// A picture that keeps its proportions inside the element.
Image& AddPicture(SceneNode& node, const Sprite& sprite, bool catchesPointer = false);
/// A plain colour over the whole parent that catches the pointer (what is behind it cannot be
/// tapped).
Image& AddCover(SceneNode& parent, Color color);

struct LabelStyle {
  int size = 24;
  Color color = Color::White();
  TextAlign align = TextAlign::Center;
  bool bold = true;
  bool outlined = true;
  bool wrap = false;
};

/// A label (one line, shrinking to fit its width, unless it wraps).
Text& AddLabel(SceneNode& node, std::string text, const LabelStyle& style);
/// A label showing the translation of `key`.
Text& AddLocalizedLabel(SceneNode& node, std::string_view key, const LabelStyle& style);

}  // namespace ui
}  // namespace rampart
