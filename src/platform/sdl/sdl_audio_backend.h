// AudioBackend on SDL_mixer. Channel 0 is kept for the music; the others play one-shots, the
// oldest giving way when all are busy. Clips are converted to the device's format once and
// kept by clip identity. Without a sound device (no sound card, as on CI) the backend runs
// silent after one warning and keeps the music state as if it played.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace rampart {

class SdlAudioBackend : public AudioBackend {
 public:
  /// Opens the default device at 44100 Hz stereo.
  SdlAudioBackend();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  void PlayOneShot(const AudioClip& clip, float volume) override;
  void PlayMusic(const AudioClip& clip, bool loop = true) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  float MusicVolume() const override { return musicVolume_; }
  void SetMusicMuted(bool muted) override;
  bool MusicMuted() const override { return muted_; }
  bool IsMusicPlaying() const override;
  const AudioClip& MusicClip() const override { return music_; }
  bool IsSilent() const override { return !open_; }
  /// Pauses every channel (the music's too) while suspended, and resumes them all after.
  void SetSuspended(bool suspended) override;
  bool Suspended() const override { return suspended_; }

  /// Clips converted for the device so far.
  int CachedClips() const { return static_cast<int>(chunks_.size()); }

  static constexpr int kChannels = 24;

 private:
  struct Converted {
    std::vector<uint8_t> pcm;
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  void ApplyMusicVolume();

  bool open_ = false;
  int frequency_ = 0;
  uint16_t format_ = 0;
  int channels_ = 0;
  std::unordered_map<uint64_t, Converted> chunks_;
  AudioClip music_;
  float musicVolume_ = 1.0f;
  bool muted_ = false;
  bool playing_ = false;
  bool loop_ = true;
  bool suspended_ = false;
  uint64_t musicStartTicks_ = 0;
};

}  // namespace rampart
