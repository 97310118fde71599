// The sound output every audio implementation offers (SDL_mixer, recording): overlapping
// one-shot effects and one music channel that plays a clip, usually looping. Volumes are
// 0 … 1 (clamped; NaN counts as 0). A backend without a sound device accepts every call and
// keeps the same music state, so game logic never depends on having sound.
#pragma once

#include "platform/audio/audio_clip.h"

namespace rampart {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  /// Plays the clip once at the volume, overlapping whatever else plays. "No clip" is ignored.
  virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;

  /// Makes the clip the music and starts it from the beginning, replacing the current music;
  /// the music volume and mute stay as they are. "No clip" is ignored.
  virtual void PlayMusic(const AudioClip& clip, bool loop = true) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual float MusicVolume() const = 0;
  /// Muted music keeps running silently (and keeps its place).
  virtual void SetMusicMuted(bool muted) = 0;
  virtual bool MusicMuted() const = 0;
  /// True from PlayMusic until StopMusic, or until a non-looping clip has ended.
  virtual bool IsMusicPlaying() const = 0;
  /// The clip last given to PlayMusic ("no clip" after StopMusic).
  virtual const AudioClip& MusicClip() const = 0;

  /// True when no sound reaches a device (no sound card, or a recording backend).
  virtual bool IsSilent() const = 0;

  /// Holds every sound while the game is in the background (its window lost the focus or was
  /// minimised): the music and the effects under way stop where they are and go on from there
  /// when the suspension ends; one-shots asked for meanwhile are dropped, so nothing bursts out
  /// on return. Music calls keep their state (a clip started meanwhile waits, paused, at its
  /// beginning).
  virtual void SetSuspended(bool suspended) = 0;
  virtual bool Suspended() const = 0;
};

/// Clamps a volume to 0 … 1, NaN to 0.
inline float ClampVolume(float volume) {
  if (!(volume > 0.0f)) return 0.0f;
  return volume > 1.0f ? 1.0f : volume;
}

}  // namespace rampart
