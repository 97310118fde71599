// The game's painted art, made once per run: the art catalogue loads every unit, effect,
// fortress and background picture from the art cache, or paints them (on every core), and
// publishes them to the global sprite registry, where unit templates, the battlefield and the
// animators look them up by name.
#pragma once

#include <functional>
#include <string>

namespace rampart {

class ArtCatalog;

/// Loads or paints and publishes the art the first time it is called (painting takes about a
/// second of processor time, spread over the cores); `progress` hears 0 … 1 while it paints.
/// `cacheFolder` holds the art cache (empty: no cache is read or written). Later calls return
/// at once.
void LoadGameArt(const std::function<void(float)>& progress = {},
                 const std::string& cacheFolder = {});
/// The catalogue, or null before LoadGameArt.
const ArtCatalog* GameArt();
/// Frees the painted textures (at the end of the run, before the renderer goes away).
void UnloadGameArt();

}  // namespace rampart
