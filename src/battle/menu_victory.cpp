#include "battle/menu_victory.h"

#include <algorithm>
#include <vector>

#include "battle/game_manager.h"
#include "battle/global_value.h"
#include "battle/menu_manager.h"
#include "battle/sound_manager.h"
#include "defence/the_fortrest.h"
#include "platform/core/scene.h"

namespace rampart {
namespace {

// Seconds between two stars, and between the last star and the buttons.
constexpr float kStarInterval = 0.6f;
constexpr float kButtonsDelay = 0.5f;

void PlayStarSound(const AudioClip SoundManager::*clip) {
  if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->*clip);
}

// The stars the fortress's health earns at the moment of asking (it may still be hit while
// the stars come in); 0 once the fortress is gone.
int StarsNow(const ScriptRef<TheFortrest>& fortress) {
  const TheFortrest* f = fortress.Get();
  return f ? StarsForHealth(f->currentHealth, f->maxHealth) : 0;
}

void SetStarsGot(int stars) {
  if (GameManager::Instance) GameManager::Instance->levelStarGot = stars;
}

}  // namespace

int StarsForHealth(float currentHealth, float maxHealth) {
  if (!(maxHealth > 0.0f)) return 0;
  const float left = currentHealth / maxHealth;
  return left > 0.8f ? 3 : left > 0.5f ? 2 : left > 0.0f ? 1 : 0;
}

void Menu_Victory::Awake() {
  for (const NodeRef* node : {&Menu, &Restart, &Next, &Star1, &Star2, &Star3}) {
    SetNodeActive(*node, false);
  }
}

void Menu_Victory::Start() {
  StartRoutine(Award(), "Award");
}

Routine Menu_Victory::Award() {
  if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundVictoryPanel);
  SetNodeActive(Star1, false);
  SetNodeActive(Star2, false);
  SetNodeActive(Star3, false);

  // Weak handles: a fortress may go away while the stars come in.
  std::vector<ScriptRef<TheFortrest>> players;
  for (TheFortrest* fortress : GetScene().FindScripts<TheFortrest>()) {
    if (fortress->healthCharacter == HEALTH_CHARACTER::PLAYER) players.emplace_back(fortress);
  }
  for (const ScriptRef<TheFortrest>& fortress : players)
    co_await AwardFor(fortress);

  // Keep the player's record for the level: a replay with fewer stars does not lower it. A
  // battle that does not count for the progress (the tutorial) stores nothing.
  GameManager* game = GameManager::Instance;
  if (GameManager::CountsForProgress()) {
    int got = game ? game->levelStarGot : 0;
    int level = GlobalValue::levelPlaying;
    GlobalValue::LevelStar(level, std::max(GlobalValue::LevelStar(level), got));
  }
  // The stars, the level reached and the battle's coins are saved together now.
  if (game) game->SaveOutcome();

  co_await Wait(kButtonsDelay);
  SetNodeActive(Menu, true);
  SetNodeActive(Restart, true);
  SetNodeActive(Next, GlobalValue::levelPlaying < GlobalValue::finishGameAtLevel);
}

Routine Menu_Victory::AwardFor(ScriptRef<TheFortrest> fortress) {
  if (StarsNow(fortress) >= 1) {
    co_await Wait(kStarInterval);
    SetNodeActive(Star1, true);
    PlayStarSound(&SoundManager::soundStar1);
    SetStarsGot(1);
  }
  if (StarsNow(fortress) >= 2) {
    co_await Wait(kStarInterval);
    SetNodeActive(Star2, true);
    PlayStarSound(&SoundManager::soundStar2);
    SetStarsGot(2);
  }
  if (StarsNow(fortress) >= 3) {
    co_await Wait(kStarInterval);
    SetNodeActive(Star3, true);
    PlayStarSound(&SoundManager::soundStar3);
    SetStarsGot(3);
  }
}

}  // namespace rampart
