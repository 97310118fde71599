// Autoplay: a battle that plays itself (`rampart --headless --level N --autoplay`). The pilot
// stands on the player's wall in place of the archer: while the battle runs it strikes the
// enemy nearest to it in horizontal distance every `shotInterval` seconds, and the enemy
// fortress when no released enemy is up. When the battle ends it writes one JSON line:
//
//   {"result":"victory","level":1,"stars":3,"seconds":21.35,"enemiesReleased":4,
//    "enemiesKilled":4,"coins":200}
//
// result: "victory", "defeat", or "unfinished" when the battle had not ended after
// maxRunSeconds of real (unscaled) game time; stars: the stars of the victory panel (0 for a
// defeat); seconds: scaled battle time from the start of the battle to its end event;
// enemiesReleased / enemiesKilled: released by the spawner and no longer active, at the end
// event; coins: the saved coins when the line is written.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/i_listener.h"
#include "platform/base/math.h"
#include "platform/core/routine.h"
#include "platform/core/script.h"

namespace rampart {

class Scene;
class TheFortrest;
class ICanTakeDamage;

struct AutoplayResult {
  std::string result = "unfinished";
  int level = 0;
  int stars = 0;
  double seconds = 0.0;
  int enemiesReleased = 0;
  int enemiesKilled = 0;
  int coins = 0;
};

/// The result as one line of JSON (no line break).
std::string AutoplayResultLine(const AutoplayResult& result);

class AutoplayPilot : public Script, public IListener {
 public:
  /// Seconds of game time between strikes, and the damage of each.
  float shotInterval = 0.6f;
  float shotDamage = 20.0f;
  /// Real seconds after which an undecided run is given up.
  float maxRunSeconds = 3600.0f;
  /// Scaled seconds the victory panel needs to count its stars (1.5 + 3 × 0.6 + 0.5).
  static constexpr float kStarCountSeconds = 4.0f;

  void Update() override;

  void IPlay() override;
  void ISuccess() override;
  void IGameOver() override;

  bool Finished() const { return finished_; }
  const AutoplayResult& Result() const { return result_; }

 private:
  Routine Strike();
  Routine FinishVictory();
  ICanTakeDamage* NearestTarget(Vec2& at) const;
  void RecordEnd(const char* outcome);
  void Emit();

  AutoplayResult result_;
  std::vector<ScriptRef<TheFortrest>> enemyFortresses_;
  double startedAt_ = 0.0;
  float runSeconds_ = 0.0f;
  bool started_ = false;
  bool ended_ = false;
  bool finished_ = false;
};

/// Adds the pilot to a battle scene (a stage of the autoplay run's "Playing" scene).
AutoplayPilot& AddAutoplay(Scene& scene);

/// Where result lines go: stdout unless replaced (tests); an empty function restores stdout.
void SetAutoplayOutput(std::function<void(std::string_view line)> output);
/// True once a pilot has written its line in this run; the exit status of the run (0 for a
/// battle that ended, 1 for an unfinished one).
bool AutoplayFinished();
int AutoplayExitStatus();
/// Forgets a written line (tests).
void ResetAutoplay();

}  // namespace rampart
