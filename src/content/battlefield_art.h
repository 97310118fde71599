// The battlefield's pictures: each fortress level of both sides in its ruin stages, the ground
// strip and the hills behind it. A picture is taken from the sprite registry when the art
// catalogue has registered one of that name; otherwise a plain stand-in is painted here once per
// run (and again when its texture has been dropped), so the battle is always drawable.
#pragma once

#include <string>
#include <string_view>

#include "combat/combat_enums.h"
#include "platform/base/math.h"
#include "platform/render/sprite.h"

namespace rampart {

/// Pictures per fortress level: intact, damaged, badly damaged, destroyed.
inline constexpr int kFortressRuinStages = 4;
/// The collider of a fortress's body (world units; it stands on its node's point).
inline constexpr Vec2 kFortressBodySize{2.2f, 3.0f};
/// The ground slab: its width and how far it reaches below the ground line.
inline constexpr float kGroundWidth = 60.0f;
inline constexpr float kGroundDepth = 4.0f;
inline constexpr Color kSkyColour = Color::Hex(0x8ec5e8);
/// How wide the ground strip and the backdrop reach across (world units), enough for the view
/// of a 21:9 screen.
inline constexpr float kSceneryWidth = 25.0f;

/// The art catalogue's name of a fortress picture: "PlayerFortress/states/<stage>" or
/// "EnemyFortress/states/<stage>".
std::string FortressPictureName(HEALTH_CHARACTER side, int stage);
/// The picture of that name: the registered one, a painted stand-in for a name of the form
/// above, or an empty sprite (with a warning) for any other unknown name. Pivot: the middle of
/// the bottom edge; the player's fortress faces right, the enemy's left.
Sprite FortressPicture(std::string_view name);
/// The stand-in walker's picture for an enemy kind: the art catalogue's first walk frame
/// ("<kind>/walk/0") when registered, else a plain painted figure; pivot under the feet, facing
/// right.
Sprite WalkerPicture(std::string_view kind);
/// The ground strip of a world, its top edge at the pivot: the world's "Ground" picture
/// (world_art.h; "Background/Ground" for world 1) or a stand-in. It repeats side by side
/// without a seam.
Sprite GroundPicture(int world = 1);
/// A plain sprite in the colour of the strip's bottom edge, to fill the earth below it.
Sprite EarthBelow(const Sprite& strip);
/// A world's backdrop layers ("Sky", "Far", "Mid", "Near" of world_art.h; "Background/Sky" …
/// for world 1), each standing on its pivot and repeating sideways; all empty unless every one
/// is registered.
struct Backdrop {
  Sprite sky;
  Sprite far;
  Sprite mid;
  Sprite near;
  bool IsValid() const { return sky.IsValid() && far.IsValid() && mid.IsValid() && near.IsValid(); }
};
Backdrop CatalogBackdrop(int world = 1);
/// The stand-in hills behind the battlefield, standing on the pivot.
Sprite HillsPicture();

}  // namespace rampart
