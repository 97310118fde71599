/*
 * Drives the battle's bars and counters. The Update methods for health and waves only store a
 * clamped target, and for health write the number at once; the per-frame Update then moves each
 * slider towards its target. Coins and mana are instead polled every frame from GlobalValue and
 * LevelManager.
 */
#include "battle/ui_ui.h"

#include "battle/global_value.h"
#include "battle/level_manager.h"
#include "frontend/pelmo_localized_text.h"
#include "platform/base/math.h"
#include "platform/core/time.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace rampart {

void UI_UI::Start() {
  healthValue_ = 1.0f;
  if (Slider* s = healthSlider.Get()) s->SetValue(1.0f);
  enemyWaveValue_ = 0.0f;
  if (Slider* s = enemyWavePercentSlider.Get()) s->SetValue(0.0f);
  if (Text* t = levelName.Get()) {
    t->text = PelmoLocalizedText::GetLocalizedValue("Level") + " " +
              std::to_string(GlobalValue::levelPlaying);
  }
}

void UI_UI::Update() {
  // Scaled time: the bars stand still while the game is paused.
  float t = math::Clamp01(lerpSpeed * Time::DeltaTime());
  Glide(healthSlider.Get(), healthValue_, t);
  Glide(enemyHealthSlider.Get(), enemyHealthValue_, t);
  Glide(enemyWavePercentSlider.Get(), enemyWaveValue_, t);

  SetNumber(coinTxt.Get(), GlobalValue::SavedCoins(), coinsShown_);
  SetNumber(manaTxt.Get(), LevelManager::Instance ? LevelManager::Instance->mana : 0, manaShown_);
  countersFilled_ = true;
}

// Moves the slider by the share t of the remaining gap: from 0 towards 1 with t = 0.1 it reaches
// 0.1, then 0.19. The caller clamps t to 1, so a long frame lands on the target instead of
// overshooting.
void UI_UI::Glide(Slider* slider, float target, float t) {
  if (slider == nullptr) return;
  float value = slider->Value();
  slider->SetValue(value + (target - value) * t);
}

void UI_UI::SetNumber(Text* label, int value, int& shown) {
  // The first pass writes regardless, since a starting value of 0 would equal the initial shown
  // value and leave the label unfilled.
  if (label == nullptr || (countersFilled_ && value == shown)) return;
  shown = value;
  label->text = std::to_string(value);
}

void UI_UI::UpdateHealthbar(float currentHealth, float maxHealth, HEALTH_CHARACTER healthBarType) {
  // Only the bar's ratio is clamped; the text gets the raw values, so 120 of 100 gives a full bar
  // and "120/100".
  float ratio = math::Clamp01(currentHealth / maxHealth);
  switch (healthBarType) {
    case HEALTH_CHARACTER::ENEMY:
      enemyHealthValue_ = ratio;
      if (Text* t = enemyHealth.Get()) t->text = HealthText(currentHealth, maxHealth);
      break;
    case HEALTH_CHARACTER::PLAYER:
      healthValue_ = ratio;
      if (Text* t = health.Get()) t->text = HealthText(currentHealth, maxHealth);
      break;
    default:
      break;
  }
}

void UI_UI::UpdateEnemyWavePercent(float currentSpawn, float maxValue) {
  enemyWaveValue_ = math::Clamp01(currentSpawn / maxValue);
}

// Truncation means 99.9 of 100 reads "99/100", and 0.5 reads "0/100" although the bar's target is
// still above zero.
std::string UI_UI::HealthText(float currentHealth, float maxHealth) {
  return std::to_string(math::SaturatingTruncate(currentHealth)) + "/" +
         std::to_string(math::SaturatingTruncate(maxHealth));
}

}  // namespace rampart
