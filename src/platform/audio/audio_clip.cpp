/*
 * Builds clips whose sample data is fixed once made: both constructors go through Make, and the
 * accessors return empty or zero results for a clip without data.
 */
#include "platform/audio/audio_clip.h"

#include <cmath>

namespace rampart {

namespace {
uint64_t NextClipId() {
  static uint64_t next = 1;
  return next++;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : data_(Make(std::move(name), std::move(samples), sampleRate)) {}

AudioClip::AudioClip(std::string name, std::span<const int16_t> samples, int sampleRate) {
  std::vector<float> converted(samples.size());
  // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
  for (size_t i = 0; i < samples.size(); ++i)
    converted[i] = samples[i] / 32768.0f;
  data_ = Make(std::move(name), std::move(converted), sampleRate);
}

std::shared_ptr<const AudioClip::Data> AudioClip::Make(std::string name, std::vector<float> samples,
                                                       int sampleRate) {
  auto data = std::make_shared<Data>();
  data->id = NextClipId();
  data->name = std::move(name);
  // A rate of zero or less still yields data with an id and name, but no samples.
  if (sampleRate <= 0) return data;
  data->sampleRate = sampleRate;
  for (float& s : samples) {
    // NaN would pass both comparisons of the clamp unchanged, so it is replaced first; infinities
    // also become 0, not ±1.
    if (!std::isfinite(s)) s = 0.0f;
    s = s < -1.0f ? -1.0f : (s > 1.0f ? 1.0f : s);
  }
  data->samples = std::move(samples);
  return data;
}

const std::string& AudioClip::Name() const {
  static const std::string kEmpty;
  return data_ ? data_->name : kEmpty;
}

std::span<const float> AudioClip::Samples() const {
  if (!data_) return {};
  return data_->samples;
}

float AudioClip::Length() const {
  if (!data_) return 0.0f;
  return static_cast<float>(data_->samples.size()) / static_cast<float>(data_->sampleRate);
}

}  // namespace rampart
