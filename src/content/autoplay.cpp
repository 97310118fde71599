#include "content/autoplay.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "battle/game_manager.h"
#include "battle/global_value.h"
#include "battle/level_enemy_manager.h"
#include "battle/menu_manager.h"
#include "battle/menu_victory.h"
#include "content/battlefield_builder.h"
#include "defence/the_fortrest.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace rampart {
namespace {

struct RunState {
  std::function<void(std::string_view)> output;
  bool finished = false;
  int exitStatus = 0;
};

RunState& Run() {
  static RunState state;
  return state;
}

// The stars the victory panel would give, for a battle scene without one.
int StarsFromFortress(const Scene& scene) {
  for (TheFortrest* fortress : scene.FindScripts<TheFortrest>(true)) {
    if (fortress->healthCharacter != HEALTH_CHARACTER::PLAYER || !(fortress->maxHealth > 0.0f))
      continue;
    return StarsForHealth(fortress->currentHealth, fortress->maxHealth);
  }
  return 0;
}

}  // namespace

std::string AutoplayResultLine(const AutoplayResult& r) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", std::isfinite(r.seconds) ? r.seconds : 0.0);
  return "{\"result\":\"" + r.result + "\",\"level\":" + std::to_string(r.level) +
         ",\"stars\":" + std::to_string(r.stars) + ",\"seconds\":" + seconds +
         ",\"enemiesReleased\":" + std::to_string(r.enemiesReleased) +
         ",\"enemiesKilled\":" + std::to_string(r.enemiesKilled) +
         ",\"coins\":" + std::to_string(r.coins) + "}";
}

void AutoplayPilot::Update() {
  if (finished_) return;
  // A battle that never starts or never ends (no menu, a pause left on) still ends the run.
  runSeconds_ += Time::UnscaledDeltaTime();
  if (runSeconds_ >= maxRunSeconds) {
    Log::Warning("Autoplay: the battle did not end within " +
                 std::to_string(static_cast<int>(maxRunSeconds)) + " s; giving up");
    if (!ended_) RecordEnd("unfinished");
    Emit();
  }
}

void AutoplayPilot::IPlay() {
  // StartGame may be called again; one battle, one clock.
  if (started_) return;
  started_ = true;
  startedAt_ = Time::ElapsedTimePrecise();
  for (TheFortrest* fortress : GetScene().FindScripts<TheFortrest>(true)) {
    if (fortress->healthCharacter == HEALTH_CHARACTER::ENEMY) enemyFortresses_.push_back(fortress);
  }
  StartRoutine(Strike(), "Strike");
}

void AutoplayPilot::ISuccess() {
  if (ended_) return;
  RecordEnd("victory");
  StopRoutine("Strike");
  StartRoutine(FinishVictory(), "FinishVictory");
}

void AutoplayPilot::IGameOver() {
  // A won battle stays won for the result (the controller keeps it won too).
  if (ended_) return;
  RecordEnd("defeat");
  StopRoutine("Strike");
  Emit();
}

void AutoplayPilot::RecordEnd(const char* outcome) {
  ended_ = true;
  result_.result = outcome;
  result_.level = GlobalValue::levelPlaying;
  result_.seconds = started_ ? Time::ElapsedTimePrecise() - startedAt_ : 0.0;
  if (const LevelEnemyManager* spawner = LevelEnemyManager::Instance) {
    result_.enemiesReleased = spawner->currentSpawn;
    int gone = 0;
    for (const NodeRef& enemy : spawner->listEnemySpawned) {
      if (!enemy.Get() || !enemy.Get()->ActiveInScene()) ++gone;
    }
    result_.enemiesKilled = gone;
  }
}

Routine AutoplayPilot::FinishVictory() {
  co_await Wait(kStarCountSeconds);
  const GameManager* manager = GameManager::Instance;
  result_.stars =
      MenuManager::Instance && manager ? manager->levelStarGot : StarsFromFortress(GetScene());
  Emit();
}

void AutoplayPilot::Emit() {
  if (finished_) return;
  finished_ = true;
  result_.coins = GlobalValue::SavedCoins();
  RunState& run = Run();
  const std::string line = AutoplayResultLine(result_);
  if (run.output) {
    run.output(line);
  } else {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
  }
  run.finished = true;
  run.exitStatus = result_.result == "unfinished" ? 1 : 0;
}

ICanTakeDamage* AutoplayPilot::NearestTarget(Vec2& at) const {
  const float x = Node().Position().x;
  ICanTakeDamage* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  auto consider = [&](SceneNode& node) {
    if (!node.ActiveInScene()) return;
    auto* target = node.GetScript<ICanTakeDamage>();
    const Vec3 p = node.Position();
    if (!target || std::fabs(p.x - x) >= bestDistance) return;
    best = target;
    bestDistance = std::fabs(p.x - x);
    at = {p.x, p.y + 0.5f};
  };
  if (const LevelEnemyManager* spawner = LevelEnemyManager::Instance) {
    for (const NodeRef& enemy : spawner->listEnemySpawned) {
      if (SceneNode* node = enemy.Get()) consider(*node);
    }
  }
  // The enemy fortress only when no released enemy is up.
  if (best) return best;
  for (const ScriptRef<TheFortrest>& fortress : enemyFortresses_) {
    if (TheFortrest* f = fortress.Get()) consider(f->Node());
  }
  return best;
}

Routine AutoplayPilot::Strike() {
  while (true) {
    co_await Wait(shotInterval);
    const GameManager* manager = GameManager::Instance;
    if (!manager || manager->State() != GameManager::GameState::Playing) continue;
    Vec2 at;
    if (ICanTakeDamage* target = NearestTarget(at)) {
      target->TakeDamage(shotDamage, {}, at, &Node());
    }
  }
}

AutoplayPilot& AddAutoplay(Scene& scene) {
  SceneNode& node = scene.CreateNode("AutoplayPilot");
  // On the player's wall, where the archer stands.
  node.SetPosition({kPlayerFortressX, kGroundY + 3.0f, 0.0f});
  return *node.AddScript<AutoplayPilot>();
}

void SetAutoplayOutput(std::function<void(std::string_view line)> output) {
  Run().output = std::move(output);
}

bool AutoplayFinished() {
  return Run().finished;
}

int AutoplayExitStatus() {
  return Run().exitStatus;
}

void ResetAutoplay() {
  Run().finished = false;
  Run().exitStatus = 0;
}

}  // namespace rampart
