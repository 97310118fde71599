/*
 * Builds interface controls as scene nodes: one group of functions creates and places a child, the
 * other dresses a node with images, labels, buttons and sliders, and the larger pieces combine
 * both. The references returned point at nodes and scripts held by the scene, so callers can
 * adjust a finished control further. Order matters where parts overlap, as with a cover that must
 * exist before the panel lying on it. Bars, ribbons, icons and the focus marker leave the pointer
 * alone, so a hit on them reaches the control or cover behind.
 */
#include "content/ui_art/ui_kit.h"

#include <utility>

#include "content/ui_art/fit_label.h"
#include "content/ui_art/menu_ui_art.h"
#include "content/ui_art/pop_in.h"
#include "frontend/pelmo_localized_text.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rampart::ui_kit {
namespace {

// The looks of a control under the pointer and while held.
constexpr float kHoverScale = 1.06f;
constexpr float kPressedScale = 0.95f;
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};
// The focus frame reaches this far out of the control it marks.
constexpr float kFocusOutset = 9.0f;

}  // namespace

// Both anchors are the same point, so sizeDelta is the element's real size and does not follow the
// parent's, and the position is measured from that anchor to the pivot. With anchor and pivot both
// {0, 0.5}, an x of 16 puts the left edge 16 units in from the parent's left side.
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

SceneNode& Centered(SceneNode& parent, std::string name, Vec2 position, Vec2 size) {
  return Element(parent, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

// The size follows the parent here, so a sizeDelta set afterwards is a difference: -36 means 36
// units narrower than the parent. A negative inset reaches outside the parent, which the focus
// marker uses.
SceneNode& Stretched(SceneNode& parent, std::string name, float inset) {
  SceneNode& node = parent.GetScene().CreateNode(std::move(name), &parent);
  node.AddScript<RectTransform>()->Stretch(inset);
  return node;
}

// The picture is made for `size` at the moment of the call, so `size` must match the node's own. A
// node resized later keeps the picture made for the old size.
Image& AddFrame(SceneNode& node, const SlicedSprite& art, Vec2 size, Color tint, float detail) {
  auto* image = node.AddScript<Image>();
  image->sprite = FrameAt(art, size, detail);
  image->color = tint;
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
  auto* image = node.AddScript<Image>();
  image->color = color;
  return *image;
}

Text& AddText(SceneNode& node, std::string text, const LabelStyle& style) {
  auto* label = node.AddScript<Text>();
  label->text = std::move(text);
  label->fontSize = style.size;
  label->color = style.color;
  label->alignment = style.align;
  label->fontStyle = style.bold ? FontStyle::Bold : FontStyle::Regular;
  label->wrap = style.wrap;
  // The shadow settings count only together with the outline: a style with `outlined` off gets no
  // shadow, even though `shadowed` is true by default.
  if (style.outlined) {
    label->outline = true;
    label->outlineColor = kLabelInk;
    label->outlineDistance = style.outlineDistance;
    if (style.shadowed) {
      label->shadow = true;
      label->shadowColor = kLabelInk.WithAlpha(0.6f);
      label->shadowDistance = style.shadowDistance;
    }
  }
  if (!style.wrap) node.AddScript<FitLabel>()->minFontSize = style.minSize;
  return *label;
}

// The translation is looked up at once, so the label has its text before its script ever refreshes
// it. The key is copied into a string because the view need not outlive this call.
Text& AddLocalizedText(SceneNode& node, std::string_view key, const LabelStyle& style) {
  Text& label = AddText(node, PelmoLocalizedText::GetLocalizedValue(key), style);
  node.AddScript<PelmoLocalizedText>()->key = std::string(key);
  return label;
}

void StyleButton(Selectable& control) {
  control.highlightedScale = kHoverScale;
  control.pressedScale = kPressedScale;
  control.pressedColor = kPressedTint;
}

Button& MakeWideButton(SceneNode& node, Vec2 size, const SlicedSprite& face, const Sprite& icon,
                       std::string_view key, std::function<void()> onClick, IconPlace iconPlace) {
  AddFrame(node, face, size);
  auto* button = node.AddScript<Button>();
  StyleButton(*button);
  button->onClick.AddListener(std::move(onClick));
  // The face is raised 4 units above its lip: contents sit on the face.
  const float iconSize = size.y * iconPlace.share;
  AddPicture(Element(node, "Icon", {0.0f, 0.5f}, {0.0f, 0.5f}, {iconPlace.left, 4.0f},
                     {iconSize, iconSize}),
             icon);
  SceneNode& label = Stretched(node, "Label");
  // On a 300 × 100 button with the default IconPlace the icon is 56 wide and spans 16 to 72. The
  // label is 300 - 96 = 204 wide with its centre moved 36 to the right, so it spans 84 to 288: 12
  // units free after the icon and 12 at the right edge. These sums count on a left gap of 16;
  // iconPlace.left is not read here.
  auto* rt = label.GetScript<RectTransform>();
  rt->anchoredPosition = {iconSize * 0.5f + 8.0f, 4.0f};
  rt->sizeDelta = {-(iconSize + 40.0f), -8.0f};
  AddLocalizedText(label, key, {.size = static_cast<int>(size.y * 0.36f)});
  return *button;
}

Button& AddWideButton(SceneNode& parent, std::string name, Vec2 position, Vec2 size,
                      const SlicedSprite& face, const Sprite& icon, std::string_view key,
                      std::function<void()> onClick) {
  return MakeWideButton(Centered(parent, std::move(name), position, size), size, face, icon, key,
                        std::move(onClick));
}

Button& AddTextButton(SceneNode& parent, std::string name, Vec2 position, Vec2 size,
                      const SlicedSprite& face, std::string_view key,
                      std::function<void()> onClick) {
  SceneNode& node = Centered(parent, std::move(name), position, size);
  AddFrame(node, face, size);
  auto* button = node.AddScript<Button>();
  StyleButton(*button);
  button->onClick.AddListener(std::move(onClick));
  SceneNode& label = Stretched(node, "Label");
  // The label leaves 18 units free at either side. On a button 100 high it spans 8 to 100, which
  // puts its middle at 54, on the raised face.
  auto* rt = label.GetScript<RectTransform>();
  rt->anchoredPosition = {0.0f, 4.0f};
  rt->sizeDelta = {-36.0f, -8.0f};
  AddLocalizedText(label, key, {.size = static_cast<int>(size.y * 0.36f)});
  return *button;
}

Image& AddRoundButton(SceneNode& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position,
                      float size, const Sprite& icon, std::function<void()> onClick,
                      const Sprite* face) {
  const BattleUiArt& art = GetBattleUiArt();
  SceneNode& node = Element(parent, std::move(name), anchor, pivot, position, {size, size});
  // The face is the picture that takes the pointer. The icon added below does not, so a press on
  // the icon still lands on the button.
  AddPicture(node, face != nullptr ? *face : art.roundButton, true);
  auto* button = node.AddScript<Button>();
  StyleButton(*button);
  button->onClick.AddListener(std::move(onClick));
  SceneNode& iconNode = Centered(node, "Icon", {0.0f, size * 0.04f}, {size * 0.6f, size * 0.6f});
  return AddPicture(iconNode, icon);
}

Button& AddCloseButton(SceneNode& panel, std::function<void()> onClick) {
  const MenuUiArt& art = GetMenuUiArt();
  // The button's centre lies 18 units inside the corner and half its side is 38, so 20 units hang
  // out past both edges.
  Image& icon = AddRoundButton(panel, "Close", {1.0f, 1.0f}, {0.5f, 0.5f}, {-18.0f, -18.0f},
                               kCloseButtonSize, art.iconClose, std::move(onClick), &art.roundRed);
  // AddRoundButton hands back the icon's image, and the Button sits on the icon's direct parent.
  // Nesting the icon deeper there would break this lookup.
  return *icon.Node().Parent()->GetScript<Button>();
}

Slider& AddBar(SceneNode& node, Vec2 size, Color fill, SliderDirection direction, float inset) {
  const BattleUiArt& art = GetBattleUiArt();
  AddFrame(node, art.barBack, size).raycastTarget = false;
  SceneNode& area = Stretched(node, "Fill Area", inset);
  auto* slider = area.AddScript<Slider>();
  slider->interactable = false;
  // The slider is permanently non-interactable, so its disabled colour applies; white is neutral
  // and leaves the fill's own tint unchanged.
  slider->disabledColor = Color::White();
  slider->direction = direction;
  SceneNode& fillNode = Stretched(area, "Fill");
  Image& image = AddFrame(fillNode, art.barFill, {size.x - 2 * inset, size.y - 2 * inset}, fill);
  image.raycastTarget = false;
  image.type = ImageType::Filled;
  image.fillMethod = FillMethod::Horizontal;
  // Only RightToLeft empties towards the right end; every other direction uses origin 0.
  image.fillOrigin = direction == SliderDirection::RightToLeft ? 1 : 0;
  slider->fillRect = fillNode.GetScript<RectTransform>();
  slider->SetValueWithoutNotify(1.0f);
  return *slider;
}

void AddRibbon(SceneNode& panel, const SlicedSprite& ribbon, std::string_view key, float width,
               int titleSize) {
  const Vec2 size{width, 104.0f};
  // The ribbon's centre is 4 units above the panel's top edge, so of its 104 units 56 stand above
  // the edge and 48 overlap the panel.
  SceneNode& node = Element(panel, "Ribbon", {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, 4.0f}, size);
  AddFrame(node, ribbon, size).raycastTarget = false;
  SceneNode& label = Stretched(node, "Title");
  auto* rt = label.GetScript<RectTransform>();
  rt->anchoredPosition = {0.0f, 10.0f};
  rt->sizeDelta = {-150.0f, -40.0f};
  AddLocalizedText(label, key, {.size = titleSize});
}

SceneNode& AddDimmedParchment(SceneNode& node, Vec2 size, Color dim, std::string name) {
  AddCover(node, dim);
  SceneNode& panel = Centered(node, std::move(name), {0.0f, -10.0f}, size);
  // Parchment is soft: half the painted resolution keeps it sharp enough and small.
  AddFrame(panel, GetBattleUiArt().panel, size, Color::White(), 0.5f);
  panel.AddScript<PopIn>()->duration = 0.25f;
  return panel;
}

// The node filling `root` is the returned parchment's parent. Hiding the panel together with its
// dimming means hiding that parent, not the parchment.
SceneNode& AddPanel(SceneNode& root, std::string name, Vec2 size) {
  return AddDimmedParchment(Stretched(root, std::move(name)), size);
}

void AddLoadingBar(SceneNode& parent, float y, ScriptRef<Slider>& slider,
                   ScriptRef<Text>& percent) {
  const Vec2 barSize{540.0f, 36.0f};
  SceneNode& bar = Centered(parent, "Bar", {0.0f, y}, barSize);
  Slider& fill = AddBar(bar, barSize, kLoadingFill, SliderDirection::LeftToRight, 5.0f);
  // AddBar leaves the bar full, so it is emptied here, again without telling value listeners.
  fill.SetValueWithoutNotify(0.0f);
  slider = &fill;
  SceneNode& label = Centered(parent, "Percent", {0.0f, y - 52.0f}, {200.0f, 44.0f});
  percent = &AddText(label, "0%", {.size = 30});
}

SceneNode& AddLoadingScreen(SceneNode& parent, std::string name, Color back,
                            ScriptRef<Slider>& slider, ScriptRef<Text>& percent) {
  SceneNode& loading = Stretched(parent, std::move(name));
  AddCover(loading, back);
  SceneNode& title = Centered(loading, "Title", {0.0f, 60.0f}, {600.0f, 60.0f});
  AddLocalizedText(title, "LOADING...", {.size = 40});
  AddLoadingBar(loading, 0.0f, slider, percent);
  return loading;
}

FocusNavigator& AddFocus(SceneNode& node) {
  auto* navigator = node.AddScript<FocusNavigator>();
  navigator->markerOutset = kFocusOutset;
  // The negative inset and markerOutset share one constant, so the frame's first placement and the
  // navigator's agree.
  SceneNode& marker = Stretched(node, "FocusMarker", -kFocusOutset);
  auto* ring = marker.AddScript<Image>();
  const MenuUiArt& art = GetMenuUiArt();
  ring->sprite = art.focusRing.sprite;
  // The ring marks controls of different sizes, so it is sliced as it is drawn instead of being
  // made for one size by AddFrame. The empty centre keeps the control visible through it.
  ring->type = ImageType::Sliced;
  ring->sliceBorder = art.focusRing.border;
  ring->sliceScale = kUiArtScale;
  ring->fillCenter = false;
  ring->raycastTarget = false;
  marker.SetActive(false);
  navigator->focusMarker = &marker;
  return *navigator;
}

FocusNavigator& CloseOnEscape(SceneNode& panelRoot, std::function<void()> close) {
  FocusNavigator& focus = AddFocus(panelRoot);
  focus.onBack.AddListener(std::move(close));
  return focus;
}

}  // namespace rampart::ui_kit
