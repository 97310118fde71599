#include "units/spawn_item_helper.h"

#include "platform/base/random.h"
#include "platform/core/scene.h"

namespace rampart {

SceneNode* SpawnItemHelper::Spawn() {
  if (Items.empty()) return nullptr;
  // Value() may return exactly 1; a chance of 1 must still always drop.
  const bool drops = chanceSpawn >= 1.0f || Random::Value() < chanceSpawn;
  if (!drops) return nullptr;
  const int pick = Random::Range(0, static_cast<int>(Items.size()));
  const TemplateRef& item = Items[static_cast<size_t>(pick)];
  if (!item) return nullptr;
  SceneNode* at = spawnPoint ? spawnPoint.Get() : &Node();
  return &GetScene().Clone(*item, at->Position(), Quat{});
}

}  // namespace rampart
