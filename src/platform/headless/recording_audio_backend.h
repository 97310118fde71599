// Sound output for tests and headless runs: plays nothing and records every call, in order, with
// the clip's name and the volume asked for. Music state behaves as on a real device; time for
// non-looping music is advanced by hand with Advance().
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace rampart {

enum class AudioCall { OneShot, PlayMusic, StopMusic, MusicVolume, MusicMute };

struct AudioEvent {
  AudioCall call = AudioCall::OneShot;
  std::string clip;     // clip name (OneShot, PlayMusic)
  uint64_t clipId = 0;  // clip identity (OneShot, PlayMusic)
  float volume = 0.0f;  // OneShot: the clamped volume; MusicVolume: the new volume
  bool flag = false;    // PlayMusic: loop; MusicMute: muted
};

class RecordingAudioBackend : public AudioBackend {
 public:
  void PlayOneShot(const AudioClip& clip, float volume) override;
  void PlayMusic(const AudioClip& clip, bool loop = true) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  float MusicVolume() const override { return musicVolume_; }
  void SetMusicMuted(bool muted) override;
  bool MusicMuted() const override { return muted_; }
  bool IsMusicPlaying() const override { return playing_; }
  const AudioClip& MusicClip() const override { return music_; }
  bool IsSilent() const override { return true; }

  /// Lets time pass for the music: a non-looping clip stops once its length has gone by.
  void Advance(float seconds);

  const std::vector<AudioEvent>& Events() const { return events_; }
  void ClearEvents() { events_.clear(); }
  /// One-shots of the clip so far.
  int CountOneShots(std::string_view clipName) const;
  /// The last event of that kind, or nullptr.
  const AudioEvent* Last(AudioCall call) const;

 private:
  std::vector<AudioEvent> events_;
  AudioClip music_;
  float musicVolume_ = 1.0f;
  bool muted_ = false;
  bool playing_ = false;
  bool loop_ = true;
  float position_ = 0.0f;
};

}  // namespace rampart
