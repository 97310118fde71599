#include "content/game_art.h"

#include <memory>
#include <string>

#include "content/art/art_catalog.h"
#include "platform/base/log.h"
#include "platform/render/sprite.h"

namespace rampart {
namespace {
// A plain pointer on purpose: the catalogue frees its textures in the global texture registry,
// which may already be gone during static destruction. UnloadGameArt releases it in order.
ArtCatalog* g_catalog = nullptr;
}  // namespace

void LoadGameArt(const std::function<void(float)>& progress) {
  if (g_catalog) {
    if (progress) progress(1.0f);
    return;
  }
  g_catalog = new ArtCatalog();
  g_catalog->Build(progress);
  g_catalog->PublishTo(SpriteRegistry::Global());
  Log::Info("Art: painted " + std::to_string(g_catalog->Names().size()) + " pictures in " +
            std::to_string(static_cast<int>(g_catalog->BuildSeconds() * 1000)) + " ms");
}

const ArtCatalog* GameArt() {
  return g_catalog;
}

void UnloadGameArt() {
  delete g_catalog;
  g_catalog = nullptr;
}

}  // namespace rampart
