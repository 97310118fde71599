#include "content/statistics_ui.h"

#include <utility>

#include "platform/ui/rect_transform.h"

namespace rampart::statistics_ui {

namespace {

// The statistics' hand: ui_kit's label, its outline without the drop shadow, shrinking further.
ui_kit::LabelStyle Hand(const LabelStyle& style) {
  return {.size = style.size,
          .color = style.color,
          .align = style.align,
          .outlined = style.outlined,
          .minSize = 10,
          .shadowed = false};
}

}  // namespace

Text& AddLabel(SceneNode& node, std::string text, const LabelStyle& style) {
  return ui_kit::AddText(node, std::move(text), Hand(style));
}

Text& AddLocalizedLabel(SceneNode& node, std::string_view key, const LabelStyle& style) {
  return ui_kit::AddLocalizedText(node, key, Hand(style));
}

Text& AddRow(SceneNode& parent, std::string name, std::string_view captionKey, Vec2 topLeft,
             Vec2 size, const LabelStyle& style, float captionShare) {
  SceneNode& row =
      Element(parent, std::move(name), {0.0f, 1.0f}, {0.0f, 1.0f}, {topLeft.x, -topLeft.y}, size);
  LabelStyle caption = style;
  caption.align = TextAlign::Left;
  AddLocalizedLabel(Element(row, "Caption", {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f},
                            {size.x * captionShare, size.y}),
                    captionKey, caption);
  LabelStyle value = style;
  value.align = TextAlign::Right;
  return AddLabel(Element(row, "Value", {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f},
                          {size.x * (1.0f - captionShare), size.y}),
                  "0", value);
}

}  // namespace rampart::statistics_ui
