// CharacterManager: the spawn point of the allies the player summons. It stands at the player's
// fortress on the ground line; each summon clones the ally's template at its position, with no
// rotation (the ally turns to walk by its own start behaviour). Clones are owned by the scene,
// not pooled.
#pragma once

#include "platform/core/node_template.h"
#include "platform/core/script.h"

namespace rampart {

class SceneNode;

class CharacterManager : public Script {
 public:
  /// The spawn point of the scene now playing; set on the manager's first frame, null when the
  /// scene has none (summon buttons then summon nothing).
  static inline CharacterManager* Instance = nullptr;

  void Start() override;
  void OnDestroy() override;

  /// Clones `character` at this node's position with no rotation and returns the clone; null
  /// (logged) for an empty template.
  SceneNode* SpawnCharacter(const TemplateRef& character);
};

}  // namespace rampart
