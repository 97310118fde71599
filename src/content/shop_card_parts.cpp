/*
 * Creates child nodes whose anchors and pivot all sit at the top-left corner, so a card can be
 * written as plain offsets and sizes. The picture and label helpers both go through Place and then
 * add their own script to the node it returns, so their offsets follow the same rule.
 */
#include "content/shop_card_parts.h"

#include <utility>

#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace rampart::shop_card {

SceneNode& Place(SceneNode& parent, std::string name, Vec2 topLeft, Vec2 size) {
  SceneNode& node = parent.GetScene().CreateNode(std::move(name), &parent);
  auto* rt = node.AddScript<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0.0f, 1.0f};
  rt->pivot = {0.0f, 1.0f};
  rt->sizeDelta = size;
  // Anchored y grows upward, so the downward offset is negated: {24, 48} becomes {24, -48}.
  rt->anchoredPosition = {topLeft.x, -topLeft.y};
  return node;
}

Image* AddImage(SceneNode& parent, std::string name, Vec2 topLeft, Vec2 size, const Sprite& sprite,
                Color color) {
  auto* image = Place(parent, std::move(name), topLeft, size).AddScript<Image>();
  image->sprite = sprite;
  image->color = color;
  image->raycastTarget = false;
  return image;
}

Text* AddLabel(SceneNode& parent, std::string name, Vec2 topLeft, Vec2 size, int fontSize,
               TextAlign align, std::string text) {
  auto* label = Place(parent, std::move(name), topLeft, size).AddScript<Text>();
  label->fontSize = fontSize;
  label->alignment = align;
  label->color = kLabelColor;
  label->shadow = true;
  label->raycastTarget = false;
  label->text = std::move(text);
  return label;
}

}  // namespace rampart::shop_card
