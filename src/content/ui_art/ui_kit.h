// The building blocks of the game's screens in the style of the battle HUD: anchored elements,
// painted frames and pictures, outlined labels, wide and round buttons with their hover and
// pressed looks, bars, title ribbons, parchment panels over a dimmed screen, and the keyboard
// focus of a screen or panel. The battle menus, the main menu and the other front-end screens
// are put together from these.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "content/ui_art/battle_ui_art.h"
#include "platform/base/math.h"
#include "platform/core/script.h"
#include "platform/render/render_backend.h"
#include "platform/ui/slider.h"

namespace rampart {

class SceneNode;
class Image;
class Text;
class Button;
class Selectable;
class FocusNavigator;

namespace ui_kit {

/// Dark ink of label outlines and the parchment's brown ink.
inline constexpr Color kLabelInk = Color::Hex(0x24181c);
inline constexpr Color kParchmentInk = Color::Hex(0x4a2e1a);
/// The dimming behind a panel.
inline constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
/// The fill of a loading bar.
inline constexpr Color kLoadingFill = Color::Hex(0x4fb3ff);
/// The cover behind the battle's and the main menu's loading screens.
inline constexpr Color kLoadingBack = Color::Hex(0x0f1620, 0.94f);

/// A button action calling `method` of `target` with `values` while the target lives (and doing
/// nothing once it is gone).
template <class T, class... Args>
std::function<void()> Call(std::type_identity_t<ScriptRef<T>> target, void (T::*method)(Args...),
                           std::type_identity_t<Args>... values) {
  return [target, method, values...] {
    if (T* t = target.Get()) (t->*method)(values...);
  };
}

/// A listener handing what it is given to `method` of `target` while the target lives.
template <class T, class... Args>
std::function<void(Args...)> Forward(std::type_identity_t<ScriptRef<T>> target,
                                     void (T::*method)(Args...)) {
  return [target, method](Args... args) {
    if (T* t = target.Get()) (t->*method)(args...);
  };
}

/// A child element pinned at one anchor point of its parent.
SceneNode& Element(SceneNode& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position,
                   Vec2 size);
/// A child element centred on its parent's centre.
SceneNode& Centered(SceneNode& parent, std::string name, Vec2 position, Vec2 size);
/// A child element filling its parent, inset on every side.
SceneNode& Stretched(SceneNode& parent, std::string name, float inset = 0.0f);

/// A frame drawn as one picture of the element's size (`size`, canvas units).
Image& AddFrame(SceneNode& node, const SlicedSprite& art, Vec2 size, Color tint = Color::White(),
                float detail = 1.0f);
/// A whole picture keeping its proportions.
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
  /// Break long lines at spaces instead of shrinking the font to fit one line.
  bool wrap = false;
  /// The smallest font a one-line label shrinks to.
  int minSize = 12;
  /// Where the outline's ink is offset to, and whether a soft drop shadow lies under it too.
  Vec2 outlineDistance{2.0f, -2.0f};
  bool shadowed = true;
  Vec2 shadowDistance{0.0f, -3.0f};
};

/// A label in the HUD's style; a one-line label shrinks to fit its width.
Text& AddText(SceneNode& node, std::string text, const LabelStyle& style);
/// A label showing the translation of `key` (refreshed whenever the label is first shown).
Text& AddLocalizedText(SceneNode& node, std::string_view key, const LabelStyle& style);

/// Gives a control the HUD's hover and pressed looks: it grows a little under the pointer or
/// the keyboard focus and darkens and sinks while pressed.
void StyleButton(Selectable& control);

/// Where a wide button's icon sits: its side as a share of the button's height, and its gap
/// from the button's left edge.
struct IconPlace {
  float share = 0.56f;
  float left = 16.0f;
};

/// Makes `node` (of `size`) a wide button: its face, an icon at the left and a localized label.
Button& MakeWideButton(SceneNode& node, Vec2 size, const SlicedSprite& face, const Sprite& icon,
                       std::string_view key, std::function<void()> onClick,
                       IconPlace iconPlace = {});
/// A wide button: its face, an icon at the left and a localized label.
Button& AddWideButton(SceneNode& parent, std::string name, Vec2 position, Vec2 size,
                      const SlicedSprite& face, const Sprite& icon, std::string_view key,
                      std::function<void()> onClick);
/// A wide button with its label only (no icon).
Button& AddTextButton(SceneNode& parent, std::string name, Vec2 position, Vec2 size,
                      const SlicedSprite& face, std::string_view key,
                      std::function<void()> onClick);
/// A round button with an icon on the given face (the blue one when none is given); returns
/// the icon picture (the switches swap it).
Image& AddRoundButton(SceneNode& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position,
                      float size, const Sprite& icon, std::function<void()> onClick,
                      const Sprite* face = nullptr);
/// The side of a panel's round close button.
inline constexpr float kCloseButtonSize = 76.0f;
/// The round red cross straddling the top-right corner of a panel; returns its button.
Button& AddCloseButton(SceneNode& panel, std::function<void()> onClick);

/// A bar that glides: a dark trough of `size` with a tinted fill `inset` inside it, as a
/// slider the pointer cannot drag. The fill shows the value's share of its picture.
Slider& AddBar(SceneNode& node, Vec2 size, Color fill, SliderDirection direction, float inset);
/// A title ribbon across the top edge of a panel.
void AddRibbon(SceneNode& panel, const SlicedSprite& ribbon, std::string_view key, float width,
               int titleSize = 40);
/// A cover of `dim` over `node` and a centred parchment of `size` (named `name`) on it, popping
/// in; returns the parchment.
SceneNode& AddDimmedParchment(SceneNode& node, Vec2 size, Color dim = kDim,
                              std::string name = "Panel");
/// A panel node filling `root` (named `name`) with a dimmed cover and a centred parchment of
/// `size`; returns the parchment.
SceneNode& AddPanel(SceneNode& root, std::string name, Vec2 size);

/// A loading bar and percentage under `parent` at `y` (canvas units from its centre), both at
/// nought; `slider` and `percent` are pointed at them.
void AddLoadingBar(SceneNode& parent, float y, ScriptRef<Slider>& slider, ScriptRef<Text>& percent);
/// A loading screen filling `parent` (named `name`): a cover of `back`, the title and a loading
/// bar with its percentage at the centre. Returns the screen.
SceneNode& AddLoadingScreen(SceneNode& parent, std::string name, Color back,
                            ScriptRef<Slider>& slider, ScriptRef<Text>& percent);

/// Keyboard focus for the controls below `node`: a navigator with a glowing frame that marks
/// the focused control.
FocusNavigator& AddFocus(SceneNode& node);
/// Keyboard focus for `panelRoot` (AddFocus) whose Escape does what the panel's close button
/// does; returns the navigator.
FocusNavigator& CloseOnEscape(SceneNode& panelRoot, std::function<void()> close);

}  // namespace ui_kit
}  // namespace rampart
