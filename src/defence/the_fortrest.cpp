/*
 * Gives a fortress its health and pictures, then turns each hit into statistics, a number, a bar
 * update, a shake or the battle's end, and a picture. Awake must come before Start: it copies the
 * chosen record's health, which Start raises by the stored bonus and uses to fill currentHealth.
 * TakeDamage then works on currentHealth alone, and UpdatePicture compares it with the raised
 * maxHealth. Shakes run as a routine around the position saved in Awake.
 */
#include "defence/the_fortrest.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/battle_statistics.h"
#include "battle/floating_text_manager.h"
#include "battle/game_level_setup.h"
#include "battle/game_manager.h"
#include "battle/global_value.h"
#include "battle/menu_manager.h"
#include "platform/base/log.h"
#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"

namespace rampart {
namespace {

// A fortress authored without records still needs a health to stand with.
const FortrestLevel kFallbackLevel{};

}  // namespace

void TheFortrest::Awake() {
  const Vec3 p = Node().Position();
  startingPos_ = {p.x, p.y};
  const FortrestLevel* record = ChooseRecord();
  maxHealth = record->maxHealth;
  stateFortrestSprites_ = record->stateFortrestSprites;
  ShowPicture(0);
}

// The result is not null, so Awake reads it unchecked. It points into fortrestLevels or at the
// fallback record, and Awake copies what it needs instead of keeping the pointer.
const FortrestLevel* TheFortrest::ChooseRecord() {
  if (fortrestLevels.empty()) {
    Log::Warning("TheFortrest " + Node().Name() + ": no level records; standing with " +
                 std::to_string(static_cast<int>(kFallbackLevel.maxHealth)) + " health");
    return &kFallbackLevel;
  }
  const int count = static_cast<int>(fortrestLevels.size());
  if (healthCharacter == HEALTH_CHARACTER::ENEMY) {
    const int level =
        GameLevelSetup::Instance ? GameLevelSetup::Instance->GetEnemyFortrestLevel() : 1;
    // The level data should name one of this fortress's records; the nearest one stands in.
    const int index = std::clamp(level - 1, 0, count - 1);
    // A difference means the clamp had to act: level 5 with 3 records gives index 2, reported as
    // level 3.
    if (index != level - 1) {
      Log::Warning("TheFortrest " + Node().Name() + ": the level names fortress level " +
                   std::to_string(level) + " but there are " + std::to_string(count) +
                   " records; using level " + std::to_string(index + 1));
    }
    return &fortrestLevels[static_cast<size_t>(index)];
  }
  // A wall level beyond the last record keeps the last record.
  const int wall = GlobalValue::UpgradeStrongWall();
  // Wall level 0 is the first record and 2 the third; a negative one also gets the first.
  return &fortrestLevels[static_cast<size_t>(std::clamp(wall, 0, count - 1))];
}

void TheFortrest::Start() {
  // The bonus is a fraction of the record's health: 1000 with a stored 0.4 becomes 1400.
  const float bonus = maxHealth * GlobalValue::StrongWallExtra();
  maxHealth += bonus;
  currentHealth = maxHealth;
  ReportHealth(currentHealth, currentHealth);
}

void TheFortrest::ReportHealth(float current, float full) const {
  if (MenuManager::Instance) MenuManager::Instance->UpdateHealthbar(current, full, healthCharacter);
}

void TheFortrest::TakeDamage(float damage, Vec2, Vec2, SceneNode*, BODYPART, const WeaponEffect*) {
  // NaN is no damage (as for units): it would leave the health NaN and the fortress unkillable.
  if (std::isnan(damage)) damage = 0.0f;
  // The statistics count the health the fortress had, not an overkill.
  const float lost = std::min(damage, std::max(currentHealth, 0.0f));
  // With 30 health left, a hit of 100 counts as 30 here, while the next line takes the health to
  // -70.
  BattleStatistics::FortressDamaged(healthCharacter == HEALTH_CHARACTER::PLAYER, lost);
  currentHealth -= damage;

  const Vec3 p = Node().Position();
  if (FloatingTextManager::Instance) {
    FloatingTextManager::Instance->ShowText(std::to_string(TruncateDamage(damage)), {0.0f, 2.0f},
                                            kFloatingTextYellow, {p.x, p.y}, -1);
  } else if (!warnedNoTexts_) {
    // Set on the first miss, so later hits don't repeat the warning.
    warnedNoTexts_ = true;
    Log::Warning("TheFortrest: no FloatingTextManager in the scene; hits show no numbers");
  }
  ReportHealth(currentHealth, maxHealth);

  if (currentHealth > 0.0f) {
    // Two shakes at once would both write the position, so the running one is stopped and the new
    // one gets the full duration.
    if (ShakeCoDo_) StopRoutine(ShakeCoDo_);
    ShakeCoDo_ = StartRoutine(Shake(shakeTime));
  } else if (GameManager* manager = GameManager::Instance) {
    if (healthCharacter == HEALTH_CHARACTER::ENEMY) {
      manager->Victory();
    } else if (healthCharacter == HEALTH_CHARACTER::PLAYER) {
      manager->GameOver();
    }
  }
  UpdatePicture();
}

void TheFortrest::UpdatePicture() {
  const int count = static_cast<int>(stateFortrestSprites_.size());
  if (count == 0) return;
  if (currentHealth <= 0.0f) {
    // Only this branch shows the last picture; the loop below reaches count - 2 at most.
    ShowPicture(count - 1);
    return;
  }
  // From the highest band down: the last band the health lies under wins.
  for (int n = count - 1; n >= 1; --n) {
    // With 5 pictures and 1000 full health each band is 250 wide. At 600 health, n = 4 shows
    // picture 0 and n = 3 (below 750) replaces it with 1; n = 2 (500) no longer matches. At
    // exactly full health no band matches and the picture stays. A single picture skips the loop,
    // and with it the division by zero.
    if (currentHealth < (maxHealth / static_cast<float>(count - 1)) * static_cast<float>(n)) {
      ShowPicture(count - 1 - n);
    }
  }
}

void TheFortrest::ShowPicture(int index) {
  // Also covers a record without pictures, where even index 0 is out of range.
  if (index < 0 || index >= static_cast<int>(stateFortrestSprites_.size())) return;
  picture_ = index;
  if (SpriteRenderer* renderer = fortrestSprite.Get()) {
    renderer->sprite = stateFortrestSprites_[static_cast<size_t>(index)];
  }
}

bool TheFortrest::IsShaking() const {
  // The handle can outlast its routine, so the scheduler is asked as well.
  return ShakeCoDo_ && GetScene().Routines().IsRunning(ShakeCoDo_);
}

Routine TheFortrest::Shake(float duration) {
  const float onX = shakeX ? 1.0f : 0.0f;
  const float onY = shakeY ? 1.0f : 0.0f;
  float counter = 0.0f;
  while (counter < duration) {
    const float s = std::sin(Time::ElapsedTime() * speed);
    // Offsets start from the rest position, not the current one, so they don't add up. With amount
    // 0.5 the fortress swings at most 0.5 either way on an enabled axis.
    Node().SetPosition(
        {startingPos_.x + amount * s * onX, startingPos_.y + amount * s * onY, 0.0f});
    co_await NextFrame();
    counter += Time::DeltaTime();
  }
  // Removes the last offset. A shake stopped midway doesn't get here, but the one replacing it
  // does when it runs out.
  Node().SetPosition({startingPos_.x, startingPos_.y, 0.0f});
}

}  // namespace rampart
