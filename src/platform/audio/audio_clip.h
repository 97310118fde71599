// A sound as mono PCM samples (float, −1 … 1) at a fixed rate, 44100 Hz unless made otherwise.
// Clips are values that share their immutable samples: copying one is cheap and the copy keeps
// the same Id(), which audio backends use to cache their converted copy. A default-constructed
// clip is "no clip": it plays nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rampart {

inline constexpr int kAudioSampleRate = 44100;

class AudioClip {
 public:
  AudioClip() = default;
  /// Takes the samples; values outside −1 … 1 are clamped and NaN becomes 0. A non-positive
  /// rate gives an empty clip.
  AudioClip(std::string name, std::vector<float> samples, int sampleRate = kAudioSampleRate);
  /// From signed 16-bit samples.
  AudioClip(std::string name, std::span<const int16_t> samples, int sampleRate = kAudioSampleRate);

  /// False for "no clip" and for a clip without samples.
  bool IsValid() const { return data_ != nullptr && !data_->samples.empty(); }
  explicit operator bool() const { return IsValid(); }

  const std::string& Name() const;
  /// Unique per constructed clip (shared by copies); 0 for "no clip".
  uint64_t Id() const { return data_ ? data_->id : 0; }
  int SampleRate() const { return data_ ? data_->sampleRate : kAudioSampleRate; }
  std::span<const float> Samples() const;
  int SampleCount() const { return data_ ? static_cast<int>(data_->samples.size()) : 0; }
  /// Length in seconds (the `length` of an engine's audio clip).
  float Length() const;

 private:
  struct Data {
    uint64_t id = 0;
    std::string name;
    int sampleRate = kAudioSampleRate;
    std::vector<float> samples;
  };
  static std::shared_ptr<const Data> Make(std::string name, std::vector<float> samples,
                                          int sampleRate);

  std::shared_ptr<const Data> data_;
};

}  // namespace rampart
