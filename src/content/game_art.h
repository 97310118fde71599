// The game's painted art, made once per run: the art catalogue paints every unit, effect,
// fortress and background picture and publishes them to the global sprite registry, where unit
// templates, the battlefield and the animators look them up by name.
#pragma once

#include <functional>

namespace rampart {

class ArtCatalog;

/// Paints and publishes the art the first time it is called (about a second on one core);
/// `progress` hears 0 … 1 while it paints. Later calls return at once.
void LoadGameArt(const std::function<void(float)>& progress = {});
/// The catalogue, or null before LoadGameArt.
const ArtCatalog* GameArt();
/// Frees the painted textures (at the end of the run, before the renderer goes away).
void UnloadGameArt();

}  // namespace rampart
