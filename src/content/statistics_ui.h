// Small layout pieces shared by the statistics builders (the battle's statistics block, the
// next-wave preview and the statistics page): elements pinned to an anchor of their parent,
// labels in the battle UI's type style, and a row of "caption … value".
#pragma once

#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/ui/text.h"

namespace rampart {

class SceneNode;

namespace statistics_ui {

inline constexpr Color kInk = Color::Hex(0x24181c);
inline constexpr Color kParchmentInk = Color::Hex(0x4a2e1a);

/// A child element pinned at one anchor point of its parent.
SceneNode& Element(SceneNode& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position,
                   Vec2 size);
/// A child element filling its parent.
SceneNode& Stretched(SceneNode& parent, std::string name);

struct LabelStyle {
  int size = 22;
  Color color = Color::White();
  TextAlign align = TextAlign::Center;
  bool outlined = true;
};
/// A bold label that shrinks to fit its element.
Text& AddLabel(SceneNode& node, std::string text, const LabelStyle& style);
/// A label showing the translation of `key`.
Text& AddLocalizedLabel(SceneNode& node, std::string_view key, const LabelStyle& style);

/// A row at `topLeft` (from the parent's upper left) of `size`: the translated caption at the
/// left, `captionShare` of the width, the value's label (returned) in the rest at the right.
Text& AddRow(SceneNode& parent, std::string name, std::string_view captionKey, Vec2 topLeft,
             Vec2 size, const LabelStyle& style, float captionShare = 0.7f);

}  // namespace statistics_ui
}  // namespace rampart
