/*
 * LateUpdate compares the spawner's next wave and rounded countdown with the values last shown and
 * rewrites only what differs. ShowWave goes first because it clears the shown second, which forces
 * the countdown to be written afresh for the new wave. KindsOf and WholeSeconds turn the wave data
 * into display values.
 */
#include "battle/next_wave_preview.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/level_enemy_manager.h"
#include "battle/menu_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rampart {

std::vector<NextWavePreview::KindCount> NextWavePreview::KindsOf(const EnemyWave& wave) {
  std::vector<KindCount> kinds;
  for (const EnemySpawn& group : wave.enemySpawns) {
    if (!group.enemy || group.numberEnemy <= 0) continue;
    auto same = std::find_if(kinds.begin(), kinds.end(),
                             [&](const KindCount& k) { return k.kind == group.enemy; });
    if (same != kinds.end()) {
      // Groups of 5 and 3 from one template become a single entry of 8.
      same->count += group.numberEnemy;
    } else {
      kinds.push_back({group.enemy, group.numberEnemy});
    }
  }
  return kinds;
}

int NextWavePreview::WholeSeconds(float seconds) {
  // The negated test also sends NaN to 0.
  if (!(seconds > 0.0f)) return 0;
  // A rounding error just above a whole second must not show the second above it.
  const float whole = std::ceil(seconds - 1e-4f);
  // Capping before the cast keeps a huge or infinite value from overflowing int.
  return whole >= 99999.0f ? 99999 : static_cast<int>(whole);
}

void NextWavePreview::Start() {
  SetNodeActive(content, false);
}

void NextWavePreview::LateUpdate() {
  const LevelEnemyManager* spawner = LevelEnemyManager::Instance;
  const int wave = spawner ? spawner->NextWaveIndex() : -1;
  if (wave != shownWave_) ShowWave(wave);
  // A null spawner gives wave -1, so this return also guards the dereference below.
  if (wave < 0) return;
  const int seconds = WholeSeconds(spawner->SecondsToNextWave());
  if (seconds != shownSeconds_) ShowSeconds(seconds);
}

void NextWavePreview::ShowWave(int wave) {
  shownWave_ = wave;
  shownSeconds_ = -1;
  const LevelEnemyManager* spawner = LevelEnemyManager::Instance;
  const bool known = spawner && wave >= 0 && static_cast<size_t>(wave) < spawner->EnemyWaves.size();
  kinds_ =
      known ? KindsOf(spawner->EnemyWaves[static_cast<size_t>(wave)]) : std::vector<KindCount>{};
  // An index outside EnemyWaves is recorded as -1, so LateUpdate tries it again next frame.
  if (!known) shownWave_ = -1;
  SetNodeActive(content, known);
  for (size_t i = 0; i < slots.size(); ++i) {
    const Slot& slot = slots[i];
    const bool used = i < kinds_.size();
    SetNodeActive(slot.node, used);
    if (!used) continue;
    if (Image* icon = slot.icon.Get(); icon && kindIcon) {
      const Sprite picture = kindIcon(*kinds_[i].kind);
      if (picture.IsValid()) icon->sprite = picture;
    }
    if (Text* count = slot.count.Get()) count->text = "x" + std::to_string(kinds_[i].count);
  }
}

void NextWavePreview::ShowSeconds(int seconds) {
  shownSeconds_ = seconds;
  if (Text* label = countdownTxt.Get()) label->text = std::to_string(seconds) + "s";
}

}  // namespace rampart
