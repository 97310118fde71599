/*
 * Plays looping music and one-shot effects through two audio sources that Awake adds to the
 * manager's own node. Static calls reach the live manager through Instance: effect calls silently
 * do nothing without one, while music and volume calls go through MusicManager, which also logs
 * the skipped operation. The play methods use both sources unchecked, so Awake must have run
 * before them.
 */
#include "battle/sound_manager.h"

#include <string>

#include "battle/global_value.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/scene_node.h"

namespace rampart {

void SoundManager::Awake() {
  Instance = this;
  musicAudio_ = Node().AddScript<AudioSource>();
  musicAudio_->loop = true;
  musicAudio_->SetVolume(0.5f);
  soundFx_ = Node().AddScript<AudioSource>();
  soundFx_->SetVolume(1.0f);
}

void SoundManager::Start() {
  PlayMusic(musicsGame, musicsGameVolume);
}

void SoundManager::OnDestroy() {
  // A manager that woke later may already have taken over Instance; the check keeps that newer
  // registration.
  if (Instance == this) Instance = nullptr;
}

// --- Volumes -----------------------------------------------------------------------------

float SoundManager::MusicVolume() {
  SoundManager* m = MusicManager("MusicVolume");
  return m ? m->musicAudio_->Volume() : 0.0f;
}

void SoundManager::MusicVolume(float volume) {
  if (SoundManager* m = MusicManager("MusicVolume")) m->musicAudio_->SetVolume(volume);
}

float SoundManager::SoundVolume() {
  SoundManager* m = MusicManager("SoundVolume");
  return m ? m->soundFx_->Volume() : 0.0f;
}

void SoundManager::SoundVolume(float volume) {
  if (SoundManager* m = MusicManager("SoundVolume")) m->soundFx_->SetVolume(volume);
}

// --- Effects -----------------------------------------------------------------------------

void SoundManager::PlaySfx(const AudioClip& clip) {
  if (Instance) Instance->PlayEffect(clip);
}

void SoundManager::PlaySfx(const AudioClip& clip, float volume) {
  if (Instance) Instance->PlayEffect(clip, volume);
}

void SoundManager::PlaySfx(std::span<const AudioClip> clips) {
  // An empty list has no valid index, so it must be turned away before the random pick.
  if (!Instance || clips.empty()) return;
  PlaySfx(clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))]);
}

void SoundManager::PlaySfx(std::span<const AudioClip> clips, float volume) {
  if (!Instance || clips.empty()) return;
  PlaySfx(clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))], volume);
}

void SoundManager::Click() {
  // The check must come first because the clip itself is read through Instance.
  if (Instance) PlaySfx(Instance->soundClick);
}

void SoundManager::ClickBut() {
  PlayEffect(soundClick);
}

void SoundManager::PlayEffect(const AudioClip& clip) {
  if (!clip) return;
  soundFx_->PlayOneShot(clip);
}

void SoundManager::PlayEffect(const AudioClip& clip, float volume) {
  // The switch is read at each call, so turning it off affects later calls and stops nothing
  // already started here.
  if (!clip || !GlobalValue::isSound) return;
  soundFx_->PlayOneShot(clip, volume);
}

// --- Music -------------------------------------------------------------------------------

void SoundManager::PlayMusic(const AudioClip& clip) {
  if (SoundManager* m = MusicManager("PlayMusic")) m->PlayOnMusic(clip);
}

void SoundManager::PlayMusic(const AudioClip& clip, float volume) {
  if (SoundManager* m = MusicManager("PlayMusic")) m->PlayOnMusic(clip, volume);
}

void SoundManager::PauseMusic(bool isPause) {
  // Muting instead of setting volume 0 means no earlier volume has to be remembered for unmuting.
  if (SoundManager* m = MusicManager("PauseMusic")) m->musicAudio_->SetMute(isPause);
}

void SoundManager::PlayOnMusic(const AudioClip& clip) {
  if (!clip) return;
  musicAudio_->clip = clip;
  musicAudio_->Play();
}

void SoundManager::PlayOnMusic(const AudioClip& clip, float volume) {
  if (!clip) return;
  // Set before Play so the clip does not start at the previous volume. With isMusic off the clip
  // still starts, but at 0, and the requested volume is not kept: a call with 0.5 stores only 0.
  musicAudio_->SetVolume(GlobalValue::isMusic ? volume : 0.0f);
  PlayOnMusic(clip);
}

SoundManager* SoundManager::MusicManager(const char* operation) {
  if (!Instance) {
    // The music operations need a sound manager; without one they are skipped.
    Log::Info(std::string("SoundManager.") + operation + ": no sound manager in the scene");
  }
  return Instance;
}

}  // namespace rampart
