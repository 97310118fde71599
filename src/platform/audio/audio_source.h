// AudioSource: a sound output on a node. A looping source plays through the device's music
// channel (one at a time: starting another looping source replaces it); every other play is a
// one-shot effect that may overlap others. Volume and mute apply to what the source plays;
// changing them on the looping source that owns the music channel changes the channel at once.
// Two player volumes (music and effects, 0 … 1, 1 by default) scale everything the sources
// play on top of that: the music channel gets the music source's volume × the music volume.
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

  /// The player's music volume (0 … 1). Setting it changes the music channel at once.
  static float MusicGain() { return musicGain_; }
  static void SetMusicGain(float gain);
  /// The player's effects volume (0 … 1), applied to every later one-shot effect.
  static float EffectsGain() { return effectsGain_; }
  static void SetEffectsGain(float gain);

 private:
  bool OwnsMusicChannel() const;
  void SetChannelVolume() const;

  static inline float musicGain_ = 1.0f;
  static inline float effectsGain_ = 1.0f;
  /// The volume of the source that last set the music channel, before the music volume.
  static inline float channelVolume_ = 1.0f;

  float volume_ = 1.0f;
  bool mute_ = false;
  uint64_t playingMusicId_ = 0;
};

}  // namespace rampart
