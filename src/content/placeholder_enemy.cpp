/*
 * Runs a simple enemy: each frame during play it looks left for something to strike, and only
 * walks when nothing is in reach. Damage lowers its health, and at zero the node is switched off,
 * which ends its updates too.
 */
#include "content/placeholder_enemy.h"

#include <algorithm>
#include <limits>

#include "battle/game_manager.h"
#include "content/battlefield_art.h"
#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/sprite_renderer.h"

namespace rampart {

void PlaceholderEnemy::Awake() {
  // A node that already has a picture keeps it.
  if (Node().GetScript<SpriteRenderer>()) return;
  auto* picture = Node().AddScript<SpriteRenderer>();
  picture->sprite = WalkerPicture(Node().Name());
  // The pictures face right; the walkers go left.
  picture->flipX = true;
}

ICanTakeDamage* PlaceholderEnemy::TargetAhead(Vec3 position) const {
  RaycastHit2D hit = Physics2D::Raycast(GetScene(), {position.x, position.y + 0.5f}, {-1.0f, 0.0f},
                                        attackRange, LayerMask(targetLayers));
  // The collider may sit on a child of the object that takes damage, so the search goes up through
  // the parents.
  SceneNode* struck = hit.Node();
  return struck ? struck->GetScriptInParent<ICanTakeDamage>() : nullptr;
}

void PlaceholderEnemy::Update() {
  const GameManager* manager = GameManager::Instance;
  if (!manager || manager->State() != GameManager::GameState::Playing) return;
  Vec3 p = Node().Position();
  if (ICanTakeDamage* target = TargetAhead(p)) {
    attackTimer_ += Time::DeltaTime();
    if (attackTimer_ >= attackRate) {
      // Subtracting keeps the remainder, so blows hold their rhythm: at a rate of 1, a timer of
      // 1.02 leaves 0.02.
      attackTimer_ -= attackRate;
      target->TakeDamage(attackDamage, {}, {p.x - attackRange, p.y + 0.5f}, &Node());
    }
    return;
  }
  // With nothing ahead the wait starts over, so a newly met target has a full attackRate before
  // the first blow.
  attackTimer_ = 0.0f;
  if (p.x <= stopX) return;
  // The clamp stops a long frame from carrying the walker past stopX.
  p.x = std::max(stopX, p.x - walkSpeed * Time::DeltaTime());
  Node().SetPosition(p);
}

void PlaceholderEnemy::TakeDamage(float damage, Vec2, Vec2, SceneNode*, BODYPART,
                                  const WeaponEffect*) {
  if (health <= 0) return;
  // Saturating subtraction: health stays within the int range whatever the hit.
  const long long left = static_cast<long long>(health) - TruncateDamage(damage);
  health = static_cast<int>(std::clamp<long long>(left, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
  if (health <= 0) Node().SetActive(false);
}

}  // namespace rampart
