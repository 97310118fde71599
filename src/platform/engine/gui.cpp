/*
 * Places text and filled rectangles on the installed renderer, turning an alignment into an anchor
 * point within the rectangle.
 */
#include "platform/engine/gui.h"

#include "platform/engine/services.h"

namespace rampart {

void Gui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
  RenderBackend* backend = Services::Renderer();
  if (backend == nullptr || text.empty() || style.fontSize <= 0) return;
  // Alignment is read as a 3 by 3 grid in row order: value 5 gives column 2 and row 1, the right
  // edge at middle height. With x 100 and width 200, that puts x at 300.
  int column = static_cast<int>(style.alignment) % 3;
  int row = static_cast<int>(style.alignment) / 3;
  float x = rect.x + rect.width * 0.5f * static_cast<float>(column);
  float y = rect.y + rect.height * 0.5f * static_cast<float>(row);
  backend->DrawText(text, x, y, static_cast<float>(style.fontSize), style.textColor,
                    style.alignment, style.fontStyle);
}

void Gui::Label(const Rect& rect, std::string_view text, int fontSize, Color color) {
  GuiStyle style;
  style.fontSize = fontSize;
  style.textColor = color;
  Label(rect, text, style);
}

void Gui::Box(const Rect& rect, Color color) {
  if (RenderBackend* backend = Services::Renderer()) backend->FillRect(rect, color);
}

}  // namespace rampart
