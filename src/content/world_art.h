// Each world's battlefield pictures by name: its backdrop layers, ground strip, plants and
// tree. World 1's come with the art catalogue at start-up ("Background/Sky" …, "Foliage/Grass0"
// …, "Decor/Tree"), and so do the later worlds' (painted with the rest, kept in the art cache)
// under names of their own ("Background2/Sky", "Foliage2/Grass0", "Foliage2/Tree" …), each
// picture on a texture of its own. Without the catalogue (tests) they are painted the first
// time a scene asks for them (PaintWorldArt, about a tenth of a second each) and registered in
// the global sprite registry the same way. A world number past the last look takes the looks in
// turn (art::WorldLookFor), and so do its names.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/render/sprite.h"

namespace rampart {

/// The backdrop layers, from the back.
inline constexpr std::array<std::string_view, 4> kBackdropKinds = {"Sky", "Far", "Mid", "Near"};
/// The plants a world has, besides its tree.
inline constexpr std::array<std::string_view, 8> kPlantKinds = {
    "Grass0", "Grass1", "Grass2", "Bush0", "Bush1", "Flowers0", "Flowers1", "Reeds"};

/// The sprite name of one of a world's pictures: a backdrop kind, "Ground", a plant kind or
/// "Tree".
std::string WorldPictureName(int world, std::string_view kind);

/// The registered picture of that kind, or an empty sprite when it is not registered (or its
/// texture is gone).
Sprite WorldPicture(int world, std::string_view kind);

/// True when every picture of the world is registered with a live texture.
bool HasWorldArt(int world);

/// Paints and registers the world's pictures unless they are all there; true when it painted.
/// Logs how long the painting took.
bool PaintWorldArt(int world);

}  // namespace rampart
