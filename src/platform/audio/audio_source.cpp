/*
 * Turns per-source settings into calls on the shared audio backend. Looping clips go to its single
 * music channel and others become one-shots. A source remembers the id of the clip it started and
 * compares it with the channel before touching it, so a replaced source can't disturb its
 * successor.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_backend.h"
#include "platform/engine/services.h"

namespace rampart {

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  if (OwnsMusicChannel()) Stop();
}

bool AudioSource::OwnsMusicChannel() const {
  AudioBackend& audio = Services::Audio();
  return playingMusicId_ != 0 && audio.IsMusicPlaying() &&
         audio.MusicClip().Id() == playingMusicId_;
}

// Volume and mute are set before PlayMusic, so the loop starts at the right level. A muted loop
// still starts, while a muted one-shot is dropped.
void AudioSource::Play() {
  if (!clip) return;
  AudioBackend& audio = Services::Audio();
  if (loop) {
    SetChannelVolume();
    audio.SetMusicMuted(mute_);
    audio.PlayMusic(clip, true);
    playingMusicId_ = clip.Id();
  } else if (!mute_) {
    audio.PlayOneShot(clip, ClampVolume(volume_ * effectsGain_));
  }
}

void AudioSource::Stop() {
  if (OwnsMusicChannel()) Services::Audio().StopMusic();
  playingMusicId_ = 0;
}

void AudioSource::PlayOneShot(const AudioClip& effect, float volumeScale) {
  if (!effect || mute_) return;
  // Clamping comes before the effects gain: volume 0.5 × scale 3 gives 1, then gain 0.5 yields
  // 0.5.
  Services::Audio().PlayOneShot(effect,
                                std::clamp(volume_ * volumeScale, 0.0f, 1.0f) * effectsGain_);
}

bool AudioSource::IsPlaying() const {
  return OwnsMusicChannel();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (OwnsMusicChannel()) SetChannelVolume();
}

void AudioSource::SetChannelVolume() const {
  channelVolume_ = volume_;
  Services::Audio().SetMusicVolume(volume_ * musicGain_);
}

void AudioSource::SetMusicGain(float gain) {
  gain = ClampVolume(gain);
  // Applying the same volume again leaves the channel alone.
  if (gain == musicGain_) return;
  musicGain_ = gain;
  // Uses the remembered channel volume, since this static method has no source to ask.
  Services::Audio().SetMusicVolume(channelVolume_ * musicGain_);
}

void AudioSource::SetEffectsGain(float gain) {
  effectsGain_ = ClampVolume(gain);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (OwnsMusicChannel()) Services::Audio().SetMusicMuted(mute_);
}

}  // namespace rampart
