// Autoplay: a battle that plays itself (`rampart --headless --level N --autoplay`). The pilot
// plays as a player does, through the battle's own controls only: it taps the speed button once
// the battle runs, taps the strongest summon button that is ready (unlocked, cooled down,
// affordable, below its alive limit), and drags the view towards the fight; the archer aims and
// shoots by himself. Its hand queues pointer events into the app's input (PilotHand); nothing
// it does reaches the game another way. When the battle ends it writes one JSON line:
//
//   {"result":"victory","level":1,"stars":3,"seconds":21.35,"enemiesReleased":4,
//    "enemiesKilled":4,"coins":200,"alliesSummoned":3,"manaSpent":450}
//
// result: "victory", "defeat", or "unfinished" when the battle had not ended after
// maxRunSeconds of real (unscaled) game time; stars: the stars of the victory panel (0 for a
// defeat); seconds: scaled battle time from the start of the battle to its end event;
// enemiesReleased / enemiesKilled: released by the spawner and no longer active, at the end
// event; coins: the saved coins when the line is written; alliesSummoned / manaSpent: the
// allies the summon buttons brought out and the mana they cost, at the end event.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/i_listener.h"
#include "content/pilot_hand.h"
#include "platform/base/math.h"
#include "platform/core/routine.h"
#include "platform/core/script.h"

namespace rampart {

class Scene;
class TheFortrest;
class ScriptedInputBackend;

struct AutoplayResult {
  std::string result = "unfinished";
  int level = 0;
  int stars = 0;
  double seconds = 0.0;
  int enemiesReleased = 0;
  int enemiesKilled = 0;
  int coins = 0;
  int alliesSummoned = 0;
  int manaSpent = 0;
};

/// The result as one line of JSON (no line break).
std::string AutoplayResultLine(const AutoplayResult& result);

class AutoplayPilot : public Script, public IListener {
 public:
  /// Seconds of game time between two looks at the controls.
  float decisionInterval = 0.25f;
  /// Seconds of game time between two drags of the view, and how far off the fight the view
  /// may be (world units) before it is dragged.
  float dragInterval = 3.0f;
  float dragSlack = 2.0f;
  /// Real seconds after which an undecided run is given up.
  float maxRunSeconds = 3600.0f;
  /// Scaled seconds the victory panel needs to count its stars (1.5 + 3 × 0.6 + 0.5).
  static constexpr float kStarCountSeconds = 4.0f;

  /// `input` is where the pilot's hand sends its events (borrowed; may be null in a run that
  /// only watches).
  explicit AutoplayPilot(ScriptedInputBackend* input = nullptr) : hand_(input) {}

  void Update() override;

  void IPlay() override;
  void ISuccess() override;
  void IGameOver() override;

  bool Finished() const { return finished_; }
  const AutoplayResult& Result() const { return result_; }

 private:
  Routine Play();
  Routine FinishVictory();
  /// One look at the controls: the speed button first, then a summon.
  void Decide();
  bool PressSpeedButton();
  bool SummonStrongestReady();
  void DragTowardsFight();
  /// The world x the view should centre on: the foremost enemy, else the enemy fortress.
  bool FightX(float& x) const;
  void CountSummons();
  void RecordEnd(const char* outcome);
  void Emit();

  PilotHand hand_;
  AutoplayResult result_;
  std::vector<ScriptRef<TheFortrest>> enemyFortresses_;
  double startedAt_ = 0.0;
  float runSeconds_ = 0.0f;
  float sinceDrag_ = 0.0f;
  bool speedPressed_ = false;
  bool started_ = false;
  bool ended_ = false;
  bool finished_ = false;
};

/// Adds the pilot to a battle scene (a stage of the autoplay run's "Playing" scene); its hand
/// acts through `input`.
AutoplayPilot& AddAutoplay(Scene& scene, ScriptedInputBackend* input);

/// Where result lines go: stdout unless replaced (tests); an empty function restores stdout.
void SetAutoplayOutput(std::function<void(std::string_view line)> output);
/// True once a pilot has written its line in this run; the exit status of the run (0 for a
/// battle that ended, 1 for an unfinished one).
bool AutoplayFinished();
int AutoplayExitStatus();
/// Forgets a written line (tests).
void ResetAutoplay();

}  // namespace rampart
