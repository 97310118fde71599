// Small layout pieces shared by the statistics builders (the battle's statistics block, the
// next-wave preview and the statistics page): elements pinned to an anchor of their parent,
// labels in the battle UI's type style, and a row of "caption … value".
#pragma once

#include <string>
#include <string_view>

#include "content/ui_art/ui_kit.h"
#include "platform/base/math.h"
#include "platform/ui/text.h"

namespace rampart {

class SceneNode;

namespace statistics_ui {

inline constexpr Color kInk = ui_kit::kLabelInk;
inline constexpr Color kParchmentInk = ui_kit::kParchmentInk;

using ui_kit::Element;
using ui_kit::Stretched;

struct LabelStyle {
  int size = 22;
  Color color = Color::White();
  TextAlign align = TextAlign::Center;
  bool outlined = true;
};
/// A bold label that shrinks to fit its element, outlined without a shadow.
Text& AddLabel(SceneNode& node, std::string text, const LabelStyle& style);
/// A label showing the translation of `key`.
Text& AddLocalizedLabel(SceneNode& node, std::string_view key, const LabelStyle& style);

/// A row at `topLeft` (from the parent's upper left) of `size`: the translated caption at the
/// left, `captionShare` of the width, the value's label (returned) in the rest at the right.
Text& AddRow(SceneNode& parent, std::string name, std::string_view captionKey, Vec2 topLeft,
             Vec2 size, const LabelStyle& style, float captionShare = 0.7f);

}  // namespace statistics_ui
}  // namespace rampart
