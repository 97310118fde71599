// Sound output for tests and headless runs: plays nothing and records the calls, in order, with
// the clip's name and the volume asked for. Music state behaves as on a real device; time for
// non-looping music is advanced by hand with Advance().
//
// The history is bounded, so that a long headless run stays flat: it keeps the last
// HistoryCapacity() events in a ring (the slots are reused, so a full ring records without
// allocating), and counts every event since the last clear, the one-shots per clip and the last
// event of each kind exactly, however many the ring has let go.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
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
  /// Events the history keeps by default: minutes of a busy battle.
  static constexpr size_t kDefaultHistory = 2048;

  /// `historyCapacity` events are kept (at least one).
  explicit RecordingAudioBackend(size_t historyCapacity = kDefaultHistory);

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
  /// While suspended, one-shots are not recorded and Advance moves no music.
  void SetSuspended(bool suspended) override { suspended_ = suspended; }
  bool Suspended() const override { return suspended_; }

  /// Lets time pass for the music: a non-looping clip stops once its length has gone by.
  void Advance(float seconds);

  /// The events kept, oldest first (the last HistoryCapacity() of them at most).
  std::vector<AudioEvent> Events() const;
  /// Forgets the events and every count.
  void ClearEvents();
  size_t HistoryCapacity() const { return capacity_; }
  /// Events recorded since the last clear, kept or not.
  uint64_t EventCount() const { return recorded_; }
  /// One-shots of the clip since the last clear.
  int CountOneShots(std::string_view clipName) const;
  /// The last event of that kind since the last clear, or nullptr.
  const AudioEvent* Last(AudioCall call) const;

 private:
  void Record(AudioCall call, std::string_view clip, uint64_t clipId, float volume, bool flag);

  static constexpr size_t kCalls = 5;

  size_t capacity_;
  std::vector<AudioEvent> ring_;
  size_t next_ = 0;  // the slot the next event takes once the ring is full
  uint64_t recorded_ = 0;
  std::array<AudioEvent, kCalls> last_{};
  std::array<bool, kCalls> hasLast_{};
  std::map<std::string, int, std::less<>> oneShots_;

  AudioClip music_;
  float musicVolume_ = 1.0f;
  bool muted_ = false;
  bool playing_ = false;
  bool loop_ = true;
  bool suspended_ = false;
  float position_ = 0.0f;
};

}  // namespace rampart
