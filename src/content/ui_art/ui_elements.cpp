/*
 * Builds UI trees in two steps: one group of functions creates a node and places its
 * RectTransform, the other adds an Image or Text to a node and sets its look. AddCover does both.
 * The returned references let callers adjust what was made, and the scene is reached through the
 * parent.
 */
#include "content/ui_art/ui_elements.h"

#include <utility>

#include "content/ui_art/fit_label.h"
#include "frontend/pelmo_localized_text.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rampart::ui {

SceneNode& Element(SceneNode& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position,
                   Vec2 size) {
  SceneNode& node = parent.GetScene().CreateNode(std::move(name), &parent);
  auto* rt = node.AddScript<RectTransform>();
  // Equal minimum and maximum anchors pin the node to a single point, so its size does not follow
  // the parent's.
  rt->anchorMin = anchor;
  rt->anchorMax = anchor;
  rt->pivot = pivot;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return node;
}

SceneNode& Centered(SceneNode& parent, std::string name, Vec2 position, Vec2 size) {
  return Element(parent, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

SceneNode& Stretched(SceneNode& parent, std::string name, float inset) {
  SceneNode& node = parent.GetScene().CreateNode(std::move(name), &parent);
  node.AddScript<RectTransform>()->Stretch(inset);
  return node;
}

Image& AddFrame(SceneNode& node, const SlicedSprite& art, Vec2 size, bool catchesPointer,
                float detail) {
  auto* image = node.AddScript<Image>();
  // The picture is made for `size` and the node's own rectangle is not read, so the caller has to
  // pass the size the node has.
  image->sprite = FrameAt(art, size, detail);
  image->raycastTarget = catchesPointer;
  return *image;
}

Image& AddPicture(SceneNode& node, const Sprite& sprite, bool catchesPointer) {
  auto* image = node.AddScript<Image>();
  image->sprite = sprite;
  image->preserveAspect = true;
  image->raycastTarget = catchesPointer;
  return *image;
}

Image& AddCover(SceneNode& parent, Color color) {
  SceneNode& node = Stretched(parent, "Cover");
  // raycastTarget is left at Image's default, and the cover's blocking of taps rests on that.
  auto* image = node.AddScript<Image>();
  image->color = color;
  return *image;
}

Text& AddLabel(SceneNode& node, std::string text, const LabelStyle& style) {
  auto* label = node.AddScript<Text>();
  label->text = std::move(text);
  label->fontSize = style.size;
  label->color = style.color;
  label->alignment = style.align;
  label->fontStyle = style.bold ? FontStyle::Bold : FontStyle::Regular;
  label->wrap = style.wrap;
  // Words do not catch the pointer, so a label cannot take a tap meant for its button.
  label->raycastTarget = false;
  if (style.outlined) {
    label->outline = true;
    label->outlineColor = kLabelInk;
    label->outlineDistance = {2.0f, -2.0f};
    label->shadow = true;
    label->shadowColor = kLabelInk.WithAlpha(0.6f);
    label->shadowDistance = {0.0f, -3.0f};
  }
  // A wrapped label breaks its lines instead; a one-line label shrinks to its width.
  if (!style.wrap) node.AddScript<FitLabel>()->minFontSize = 12;
  return *label;
}

Text& AddLocalizedLabel(SceneNode& node, std::string_view key, const LabelStyle& style) {
  // The translation is set at once, so the label has its text before the script added below first
  // runs.
  Text& label = AddLabel(node, PelmoLocalizedText::GetLocalizedValue(key), style);
  node.AddScript<PelmoLocalizedText>()->key = std::string(key);
  return label;
}

}  // namespace rampart::ui
