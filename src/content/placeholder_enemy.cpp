#include "content/placeholder_enemy.h"

#include <algorithm>
#include <limits>

#include "battle/game_manager.h"
#include "platform/core/scene_node.h"
#include "platform/core/time.h"

namespace rampart {

void PlaceholderEnemy::Update() {
  const GameManager* manager = GameManager::Instance;
  if (!manager || manager->State() != GameManager::GameState::Playing) return;
  Vec3 p = Node().Position();
  if (p.x <= stopX) return;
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
