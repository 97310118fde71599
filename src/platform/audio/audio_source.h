// AudioSource: a sound output on a node. A looping source plays through the device's music
// channel (one at a time: starting another looping source replaces it); every other play is a
// one-shot effect that may overlap others. Volume and mute apply to what the source plays;
// changing them on the looping source that owns the music channel changes the channel at once.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/script.h"

namespace rampart {

class AudioSource : public Script {
 public:
  AudioClip clip;
  bool loop = false;
  bool playOnAwake = false;

  void Awake() override;
  void OnDisable() override;

  /// Starts `clip` from the beginning: on the music channel when looping, else as one shot.
  void Play();
  void Stop();
  /// Plays a one-shot effect at volume × volumeScale, unless muted.
  void PlayOneShot(const AudioClip& effect, float volumeScale = 1.0f);
  bool IsPlaying() const;

  float Volume() const { return volume_; }
  /// Clamped to 0 … 1.
  void SetVolume(float volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

 private:
  bool OwnsMusicChannel() const;

  float volume_ = 1.0f;
  bool mute_ = false;
  uint64_t playingMusicId_ = 0;
};

}  // namespace rampart
