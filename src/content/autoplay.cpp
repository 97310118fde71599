/*
 * Plays a battle through its own controls and reports the outcome as one line. IPlay starts the
 * Play routine, which looks at the controls at intervals and acts through hand_. The first end
 * event freezes the counts in RecordEnd; a defeat is then emitted at once, a victory only after
 * the stars have been counted. Update is the fallback that ends a stuck run. Whichever path comes
 * first, Emit writes once and publishes the end in the process-wide RunState.
 */
#include "content/autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/camera_controller.h"
#include "battle/game_manager.h"
#include "battle/global_value.h"
#include "battle/helper_swipe.h"
#include "battle/increase_game_speed.h"
#include "battle/level_enemy_manager.h"
#include "battle/menu_manager.h"
#include "battle/menu_victory.h"
#include "defence/buy_character_btn.h"
#include "defence/the_fortrest.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace rampart {
namespace {

// Kept outside the pilot, so the outcome can be asked for without a pilot at hand and the output
// can be set before one exists.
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
    // The negated comparison also skips a NaN maximum, so StarsForHealth gets only a positive one.
    if (fortress->healthCharacter != HEALTH_CHARACTER::PLAYER || !(fortress->maxHealth > 0.0f))
      continue;
    return StarsForHealth(fortress->currentHealth, fortress->maxHealth);
  }
  return 0;
}

}  // namespace

std::string AutoplayResultLine(const AutoplayResult& r) {
  char seconds[32];
  // JSON has no NaN or infinity, so such a time is written as 0.00; 21.347 becomes 21.35.
  std::snprintf(seconds, sizeof seconds, "%.2f", std::isfinite(r.seconds) ? r.seconds : 0.0);
  return "{\"result\":\"" + r.result + "\",\"level\":" + std::to_string(r.level) +
         ",\"stars\":" + std::to_string(r.stars) + ",\"seconds\":" + seconds +
         ",\"enemiesReleased\":" + std::to_string(r.enemiesReleased) +
         ",\"enemiesKilled\":" + std::to_string(r.enemiesKilled) +
         ",\"coins\":" + std::to_string(r.coins) +
         ",\"alliesSummoned\":" + std::to_string(r.alliesSummoned) +
         ",\"manaSpent\":" + std::to_string(r.manaSpent) + "}";
}

void AutoplayPilot::Update() {
  if (finished_) return;
  // A battle that never starts or never ends (no menu, a pause left on) still ends the run.
  runSeconds_ += Time::UnscaledDeltaTime();
  if (runSeconds_ >= maxRunSeconds) {
    Log::Warning("Autoplay: the battle did not end within " +
                 std::to_string(static_cast<int>(maxRunSeconds)) + " s; giving up");
    // A victory may already be recorded while FinishVictory is still waiting; its outcome is then
    // kept and written with 0 stars.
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
  StartRoutine(Play(), "Play");
}

void AutoplayPilot::ISuccess() {
  if (ended_) return;
  RecordEnd("victory");
  // The name must match the one given to StartRoutine in IPlay. Stopping here keeps the pilot from
  // tapping and dragging under the victory panel.
  StopRoutine("Play");
  StartRoutine(FinishVictory(), "FinishVictory");
}

void AutoplayPilot::IGameOver() {
  // A won battle stays won for the result (the controller keeps it won too).
  if (ended_) return;
  RecordEnd("defeat");
  StopRoutine("Play");
  Emit();
}

// Takes the figures that must be read at the end event itself. Stars and coins are left for later,
// since they are read when the line is about to be written.
void AutoplayPilot::RecordEnd(const char* outcome) {
  ended_ = true;
  result_.result = outcome;
  result_.level = GlobalValue::levelPlaying;
  result_.seconds = started_ ? Time::ElapsedTimePrecise() - startedAt_ : 0.0;
  if (const LevelEnemyManager* spawner = LevelEnemyManager::Instance) {
    result_.enemiesReleased = spawner->currentSpawn;
    int gone = 0;
    for (const NodeRef& enemy : spawner->listEnemySpawned) {
      // A reference that no longer resolves counts like an inactive node: of four enemies, one
      // destroyed and two switched off give 3.
      if (!enemy.Get() || !enemy.Get()->ActiveInScene()) ++gone;
    }
    result_.enemiesKilled = gone;
  }
  CountSummons();
}

Routine AutoplayPilot::FinishVictory() {
  // The panel's count takes 1.5 + 1.8 + 0.5 = 3.8 s, so 4 s leaves a small margin before
  // levelStarGot is read.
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

Routine AutoplayPilot::Play() {
  while (true) {
    co_await Wait(decisionInterval);
    const GameManager* manager = GameManager::Instance;
    // Going back to the wait also leaves sinceDrag_ alone, so time outside play does not count. At
    // the default settings every twelfth look in play (12 × 0.25 = 3.0) considers a drag.
    if (!manager || manager->State() != GameManager::GameState::Playing) continue;
    Decide();
    sinceDrag_ += decisionInterval;
    if (sinceDrag_ >= dragInterval) {
      sinceDrag_ = 0.0f;
      DragTowardsFight();
    }
  }
}

void AutoplayPilot::Decide() {
  if (hand_.Busy()) return;
  // At most one tap per look. Without a usable speed button the look goes on to a summon, and the
  // button is tried again next time.
  if (!speedPressed_ && PressSpeedButton()) return;
  SummonStrongestReady();
}

bool AutoplayPilot::PressSpeedButton() {
  for (IncreaseGameSpeed* speed : GetScene().FindScripts<IncreaseGameSpeed>()) {
    const Button* button = speed->Node().GetScript<Button>();
    const RectTransform* rect = speed->Node().GetScript<RectTransform>();
    if (!button || !rect || !button->IsInteractable()) continue;
    // Pressed once: a second tap would put the game back to normal speed.
    speedPressed_ = hand_.Tap(*rect);
    return speedPressed_;
  }
  return false;
}

bool AutoplayPilot::SummonStrongestReady() {
  // The strongest ally a player can call now: the dearest of the buttons that are ready.
  BuyCharacterBtn* best = nullptr;
  for (BuyCharacterBtn* button : GetScene().FindScripts<BuyCharacterBtn>()) {
    if (!button->IsReady() || !button->Node().GetScript<RectTransform>()) continue;
    // The strict comparison keeps the first of equals: with prices 100, 150 and 150 the first 150
    // is chosen.
    if (!best || button->Price() > best->Price()) best = button;
  }
  return best && hand_.Tap(*best->Node().GetScript<RectTransform>());
}

bool AutoplayPilot::FightX(float& x) const {
  bool found = false;
  if (const LevelEnemyManager* spawner = LevelEnemyManager::Instance) {
    for (const NodeRef& enemy : spawner->listEnemySpawned) {
      const SceneNode* node = enemy.Get();
      if (!node || !node->ActiveInScene()) continue;
      // The first enemy must overwrite x whatever it holds: starting from the caller's 0, enemies
      // at 6.0 and 3.5 would otherwise never replace it.
      if (!found || node->Position().x < x) x = node->Position().x;
      found = true;
    }
  }
  if (found) return true;
  for (const ScriptRef<TheFortrest>& fortress : enemyFortresses_) {
    if (const TheFortrest* f = fortress.Get()) {
      x = f->Node().Position().x;
      return true;
    }
  }
  return false;
}

void AutoplayPilot::DragTowardsFight() {
  const SceneNode* cameraNode = FindMainCameraNode(GetScene());
  const CameraController* controller =
      cameraNode ? cameraNode->GetScript<CameraController>() : nullptr;
  float fightX = 0.0f;
  if (!controller || !(controller->distanceScale > 0.0f) || !FightX(fightX)) return;
  // Aims at where the camera can actually go, so a fight beyond its limits does not cause a drag
  // at each check.
  const float offBy = controller->ClampX(fightX) - cameraNode->Position().x;
  if (std::fabs(offBy) <= dragSlack) return;
  // Dragging to the left moves the view to the right, distanceScale world units per 100 px.
  const float pixels = offBy * 100.0f / controller->distanceScale;
  const float width = static_cast<float>(Screen::Width());
  const float height = static_cast<float>(Screen::Height());
  // One drag covers at most 40% of the width; later ones make up the rest. On a 1280-pixel screen
  // 800 is cut to 512, and the drag, centred on the middle, runs from x = 896 to 384.
  const float dx = std::clamp(pixels, -width * 0.4f, width * 0.4f);
  // From the middle of the field, well clear of the HUD's rows at the top and bottom.
  const Vec2 from{width * 0.5f + dx * 0.5f, height * 0.45f};
  hand_.Drag(from, {from.x - dx, from.y});
}

void AutoplayPilot::CountSummons() {
  int summoned = 0;
  int spent = 0;
  for (const BuyCharacterBtn* button : GetScene().FindScripts<BuyCharacterBtn>(true)) {
    const int count = static_cast<int>(button->listCharacters.size());
    summoned += count;
    // Derived from the list and the current price: three allies at 150 add 450.
    spent += count * button->Price();
  }
  result_.alliesSummoned = summoned;
  result_.manaSpent = spent;
}

AutoplayPilot& AddAutoplay(Scene& scene, ScriptedInputBackend* input) {
  return *scene.CreateNode("AutoplayPilot").AddScript<AutoplayPilot>(input);
}

void SetAutoplayOutput(std::function<void(std::string_view line)> output) {
  Run().output = std::move(output);
}

bool AutoplayFinished() {
  return Run().finished;
}

// Also 0 before any line is written, so it means something only once AutoplayFinished is true.
int AutoplayExitStatus() {
  return Run().exitStatus;
}

// Keeps the output set by SetAutoplayOutput, and a pilot that has already emitted stays finished.
void ResetAutoplay() {
  Run().finished = false;
  Run().exitStatus = 0;
}

}  // namespace rampart
