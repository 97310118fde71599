// UI_UI: the battle's heads-up display. It shows the player's and the enemy fortress's health
// bars with their numbers, the wave-progress bar, the coin and mana counters and the level
// title. The bars glide towards their targets in scaled time, so they freeze while the game is
// paused. The fortresses and the wave spawner reach it through MenuManager.
#pragma once

#include <string>

#include "combat/combat_enums.h"
#include "platform/core/script.h"

namespace rampart {

class Slider;
class Text;

class UI_UI : public Script {
 public:
  /// Fraction of the remaining distance a bar covers per second of scaled time.
  float lerpSpeed = 1.0f;
  ScriptRef<Slider> healthSlider;
  ScriptRef<Text> health;
  ScriptRef<Slider> enemyHealthSlider;
  ScriptRef<Text> enemyHealth;
  ScriptRef<Slider> enemyWavePercentSlider;
  ScriptRef<Text> coinTxt;
  ScriptRef<Text> manaTxt;
  ScriptRef<Text> levelName;

  /// Player bar full, wave bar empty, and the level title ("Level" localized, a blank and the
  /// level number).
  void Start() override;
  /// Glides the three bars and refreshes the coin and mana counters.
  void Update() override;

  /// Sets the target of the bar of that side to currentHealth / maxHealth (clamped to 0 … 1)
  /// and its number to "current/max", both truncated toward zero.
  void UpdateHealthbar(float currentHealth, float maxHealth, HEALTH_CHARACTER healthBarType);
  /// Sets the wave bar's target to currentSpawn / maxValue, clamped to 0 … 1.
  void UpdateEnemyWavePercent(float currentSpawn, float maxValue);

  /// The bars' targets (for the menus and tests).
  float HealthTarget() const { return healthValue_; }
  float EnemyHealthTarget() const { return enemyHealthValue_; }
  float WaveTarget() const { return enemyWaveValue_; }

  /// "current/max" with both truncated toward zero (saturating at the int range).
  static std::string HealthText(float currentHealth, float maxHealth);

 private:
  void Glide(Slider* slider, float target, float t);
  void SetNumber(Text* label, int value, int& shown);

  float healthValue_ = 0.0f;
  float enemyHealthValue_ = 0.0f;
  float enemyWaveValue_ = 0.0f;
  // What the counters show now, so their labels are written only when the numbers change.
  int coinsShown_ = 0;
  int manaShown_ = 0;
  bool countersFilled_ = false;
};

}  // namespace rampart
