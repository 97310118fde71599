#include "content/statistics_ui.h"

#include <utility>

#include "content/ui_art/fit_label.h"
#include "frontend/pelmo_localized_text.h"
#include "platform/core/scene.h"
#include "platform/ui/rect_transform.h"

namespace rampart::statistics_ui {

SceneNode& Element(SceneNode& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position,
                   Vec2 size) {
  SceneNode& node = parent.GetScene().CreateNode(std::move(name), &parent);
  auto* rt = node.AddScript<RectTransform>();
  rt->anchorMin = anchor;
  rt->anchorMax = anchor;
  rt->pivot = pivot;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return node;
}

SceneNode& Stretched(SceneNode& parent, std::string name) {
  SceneNode& node = parent.GetScene().CreateNode(std::move(name), &parent);
  node.AddScript<RectTransform>()->Stretch(0.0f);
  return node;
}

Text& AddLabel(SceneNode& node, std::string text, const LabelStyle& style) {
  auto* label = node.AddScript<Text>();
  label->text = std::move(text);
  label->fontSize = style.size;
  label->color = style.color;
  label->alignment = style.align;
  label->fontStyle = FontStyle::Bold;
  if (style.outlined) {
    label->outline = true;
    label->outlineColor = kInk;
    label->outlineDistance = {2.0f, -2.0f};
  }
  node.AddScript<FitLabel>()->minFontSize = 10;
  return *label;
}

Text& AddLocalizedLabel(SceneNode& node, std::string_view key, const LabelStyle& style) {
  Text& label = AddLabel(node, PelmoLocalizedText::GetLocalizedValue(key), style);
  node.AddScript<PelmoLocalizedText>()->key = std::string(key);
  return label;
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
