// Gui: immediate-mode drawing for OnGUI hooks (read-outs, developer overlays). Rectangles are
// screen pixels from the top-left corner with y down, unscaled, and everything is drawn at
// once into the installed renderer (nothing happens without one). Call it only from OnGUI,
// where a frame is being drawn.
#pragma once

#include <string_view>

#include "platform/base/math.h"
#include "platform/render/render_backend.h"

namespace rampart {

struct GuiStyle {
  /// Font size in pixels.
  int fontSize = 14;
  /// Where in the rectangle the text is anchored and how its lines line up.
  TextAlign alignment = TextAlign::TopLeft;
  Color textColor = Color::White();
  FontStyle fontStyle = FontStyle::Regular;
};

class Gui {
 public:
  /// A label inside the rectangle with the style's size, alignment and colour.
  static void Label(const Rect& rect, std::string_view text, const GuiStyle& style);
  /// A label anchored at the rectangle's top-left corner.
  static void Label(const Rect& rect, std::string_view text, int fontSize, Color color);
  /// A filled rectangle.
  static void Box(const Rect& rect, Color color);
};

}  // namespace rampart
