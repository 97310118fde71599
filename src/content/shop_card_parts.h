// The parts the shop's upgrade cards are built of (the characters' panels and the wall's card),
// so every card reads alike: children placed by their top-left corner and the cards' labels.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/render/sprite.h"
#include "platform/ui/text.h"

namespace rampart {

class SceneNode;
class Image;

namespace shop_card {

/// The colour of a card's labels and of its title.
inline constexpr Color kLabelColor{0.97f, 0.95f, 0.88f, 1.0f};
inline constexpr Color kTitleColor{1.0f, 0.85f, 0.35f, 1.0f};

/// A child of `parent` placed by its top-left corner, in canvas units from the parent's
/// top-left corner (y down), `size` large.
SceneNode& Place(SceneNode& parent, std::string name, Vec2 topLeft, Vec2 size);

/// A picture placed like Place, stretched over its rectangle and tinted `color`; it does not
/// catch the pointer.
Image* AddImage(SceneNode& parent, std::string name, Vec2 topLeft, Vec2 size, const Sprite& sprite,
                Color color = Color::White());

/// A label placed like Place: in the card's label colour with a shadow, `fontSize` high,
/// aligned by `align`, showing `text`; it does not catch the pointer.
Text* AddLabel(SceneNode& parent, std::string name, Vec2 topLeft, Vec2 size, int fontSize,
               TextAlign align, std::string text = {});

}  // namespace shop_card
}  // namespace rampart
