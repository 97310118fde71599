/*
 * Builds the arena as plain scene nodes with one script each, then hands back the controller
 * without starting the battle.
 */
#include "content/unit_arena.h"

#include "battle/floating_text_manager.h"
#include "battle/game_manager.h"
#include "battle/sound_manager.h"
#include "battle/spawn_system_helper.h"
#include "content/battle_layers.h"
#include "content/battlefield_builder.h"
#include "content/enemy_roster.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/canvas.h"

namespace rampart {

GameManager& AddUnitArena(Scene& s, float groundWidth) {
  auto* manager = s.CreateNode("GameManager").AddScript<GameManager>();
  manager->layerGround = LayerBit(kLayerGround);
  manager->layerEnemy = LayerBit(kLayerEnemy);
  s.CreateNode("SoundManager").AddScript<SoundManager>();
  auto* pool = s.CreateNode("Pool").AddScript<SpawnSystemHelper>();
  EnemyRoster::AddToPool(*pool);
  // The pool preloads the same template that the text manager below is given.
  pool->objectsToPreload.push_back(FloatingTextTemplate());
  pool->objectsToPreloadTimes.push_back(kFloatingTextPoolSize);
  s.CreateNode("Canvas").AddScript<Canvas>();
  s.CreateNode("Texts").AddScript<FloatingTextManager>()->FloatingText = FloatingTextTemplate();
  SceneNode& ground = s.CreateNode("Ground");
  ground.SetLayer(kLayerGround);
  // The box is 4 high and centred 2 below kGroundY, so its top face lies exactly on the ground
  // line; change both numbers together.
  ground.SetPosition({0.0f, kGroundY - 2.0f, 0.0f});
  ground.AddScript<BoxCollider2D>(Vec2{groundWidth, 4.0f});
  return *manager;
}

}  // namespace rampart
