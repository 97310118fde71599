/*
 * Keeps the player's preferences in the settings store and pushes them to the audio gains, the
 * text scale, the localization manager, the window handler and the palette state. Volumes and text
 * sizes are corrected on reading as well as on writing, so a bad stored number is mended before
 * use. The palette flag is a cached copy that follows the store only through the ColourBlind
 * setter and ApplyAll.
 */
#include "frontend/player_settings.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "frontend/localization_manager.h"
#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/engine/services.h"
#include "platform/store/settings_store.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

// A volume brought into range; one that is not a number reads as the default.
float SaneVolume(float volume) {
  // NaN and the infinities are caught before ClampVolume, so even negative infinity becomes 1, not
  // 0.
  return std::isfinite(volume) ? ClampVolume(volume) : 1.0f;
}

float ReadVolume(const char* key) {
  return SaneVolume(Services::Store().GetFloat(key, 1.0f));
}

// Scales every label by a text size in per cent.
void UseTextSize(int percent) {
  Text::SetSizeScale(static_cast<float>(percent) / 100.0f);
}

}  // namespace

float PlayerSettings::MusicVolume() {
  return ReadVolume(kMusicVolumeKey);
}

void PlayerSettings::MusicVolume(float volume) {
  // Corrected before both uses, so the store and the audio gain get the same number.
  volume = SaneVolume(volume);
  Services::Store().SetFloat(kMusicVolumeKey, volume);
  AudioSource::SetMusicGain(volume);
}

float PlayerSettings::EffectsVolume() {
  return ReadVolume(kEffectsVolumeKey);
}

void PlayerSettings::EffectsVolume(float volume) {
  volume = SaneVolume(volume);
  Services::Store().SetFloat(kEffectsVolumeKey, volume);
  AudioSource::SetEffectsGain(volume);
}

bool PlayerSettings::FullScreen() {
  return Services::Store().GetInt(kFullScreenKey, 0) != 0;
}

void PlayerSettings::FullScreen(bool fullScreen) {
  Services::Store().SetInt(kFullScreenKey, fullScreen ? 1 : 0);
  if (fullScreenHandler_) fullScreenHandler_(fullScreen);
}

void PlayerSettings::SetFullScreenHandler(std::function<void(bool)> handler) {
  fullScreenHandler_ = std::move(handler);
}

void PlayerSettings::NoteFullScreen(bool fullScreen) {
  // A missing key reads as false, so without the HasKey test a first report of windowed mode would
  // go unrecorded.
  if (Services::Store().HasKey(kFullScreenKey) && FullScreen() == fullScreen) return;
  Services::Store().SetInt(kFullScreenKey, fullScreen ? 1 : 0);
}

std::string PlayerSettings::Language() {
  return Services::Store().GetString(kLanguageKey);
}

void PlayerSettings::Language(std::string_view column) {
  Services::Store().SetString(kLanguageKey, column);
  if (LocalizationManager* manager = LocalizationManager::Instance()) manager->UseLanguage(column);
}

int PlayerSettings::NearestTextSize(int percent) {
  int best = kTextSizes[0];
  for (int size : kTextSizes) {
    // For 113 the distances are 13 to 100 and 12 to 125, so 125 wins; 112 gives 100.
    if (std::abs(size - percent) < std::abs(best - percent)) best = size;
  }
  return best;
}

int PlayerSettings::TextSize() {
  return NearestTextSize(Services::Store().GetInt(kTextSizeKey, kTextSizes[0]));
}

void PlayerSettings::TextSize(int percent) {
  const int size = NearestTextSize(percent);
  Services::Store().SetInt(kTextSizeKey, size);
  UseTextSize(size);
}

bool PlayerSettings::ColourBlind() {
  return Services::Store().GetInt(kColourBlindKey, 0) != 0;
}

void PlayerSettings::ColourBlind(bool on) {
  Services::Store().SetInt(kColourBlindKey, on ? 1 : 0);
  UsePalette(on);
}

void PlayerSettings::UsePalette(bool on) {
  // Setting the palette already in use must not raise the revision, or looks that watch it would
  // repaint for nothing.
  if (on == colourBlind_) return;
  colourBlind_ = on;
  ++paletteRevision_;
}

void PlayerSettings::ApplyAll() {
  // Each value comes through its getter, so defaults and corrections apply without anything being
  // written back.
  AudioSource::SetMusicGain(MusicVolume());
  AudioSource::SetEffectsGain(EffectsVolume());
  UseTextSize(TextSize());
  UsePalette(ColourBlind());
}

}  // namespace rampart
