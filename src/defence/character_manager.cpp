/*
 * Publishes the scene's spawn point through a shared pointer and clones allies there.
 */
#include "defence/character_manager.h"

#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"

namespace rampart {

void CharacterManager::Start() {
  Instance = this;
}

void CharacterManager::OnDestroy() {
  // Clears the pointer only if it is still this one, so a manager that has already replaced it
  // stays registered.
  if (Instance == this) Instance = nullptr;
}

SceneNode* CharacterManager::SpawnCharacter(const TemplateRef& character) {
  if (!character) {
    Log::Warning("CharacterManager: no ally template to summon");
    return nullptr;
  }
  return &GetScene().Clone(*character, Node().Position(), Quat::Identity());
}

}  // namespace rampart
