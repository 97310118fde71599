#include "content/game_art.h"

#include <memory>
#include <string>

#include "content/art/art_catalog.h"
#include "platform/render/sprite.h"

namespace rampart {
namespace {
// A plain pointer on purpose: the catalogue frees its textures in the global texture registry,
// which may already be gone during static destruction. UnloadGameArt releases it in order.
ArtCatalog* g_catalog = nullptr;
}  // namespace

void LoadGameArt(const std::function<void(float)>& progress, const std::string& cacheFolder) {
  if (g_catalog) {
    if (progress) progress(1.0f);
    return;
  }
  g_catalog = new ArtCatalog();
  ArtCatalog::BuildOptions options;
  options.cacheFolder = cacheFolder;
  g_catalog->Build(progress, options);
  g_catalog->PublishTo(SpriteRegistry::Global());
}

const ArtCatalog* GameArt() {
  return g_catalog;
}

void UnloadGameArt() {
  delete g_catalog;
  g_catalog = nullptr;
}

}  // namespace rampart
