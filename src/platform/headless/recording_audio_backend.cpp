#include "platform/headless/recording_audio_backend.h"

#include <algorithm>

namespace rampart {

RecordingAudioBackend::RecordingAudioBackend(size_t historyCapacity)
    : capacity_(std::max<size_t>(1, historyCapacity)) {
  // Room for the usual history at once, so that filling the ring does not reallocate it in the
  // middle of a battle either.
  ring_.reserve(std::min(capacity_, kDefaultHistory));
}

void RecordingAudioBackend::Record(AudioCall call, std::string_view clip, uint64_t clipId,
                                   float volume, bool flag) {
  // Fill the ring, then overwrite its oldest slot; assigning into a used slot keeps its text's
  // storage, so a full ring records without allocating.
  if (ring_.size() < capacity_) {
    ring_.emplace_back();
    next_ = ring_.size() - 1;
  }
  AudioEvent& slot = ring_[next_];
  slot.call = call;
  slot.clip.assign(clip);
  slot.clipId = clipId;
  slot.volume = volume;
  slot.flag = flag;
  next_ = (next_ + 1) % capacity_;
  ++recorded_;

  const size_t kind = static_cast<size_t>(call);
  last_[kind].call = call;
  last_[kind].clip.assign(clip);
  last_[kind].clipId = clipId;
  last_[kind].volume = volume;
  last_[kind].flag = flag;
  hasLast_[kind] = true;
  if (call == AudioCall::OneShot) {
    auto it = oneShots_.find(clip);
    if (it == oneShots_.end()) it = oneShots_.emplace(std::string(clip), 0).first;
    ++it->second;
  }
}

void RecordingAudioBackend::PlayOneShot(const AudioClip& clip, float volume) {
  if (!clip || suspended_) return;
  Record(AudioCall::OneShot, clip.Name(), clip.Id(), ClampVolume(volume), false);
}

void RecordingAudioBackend::PlayMusic(const AudioClip& clip, bool loop) {
  if (!clip) return;
  Record(AudioCall::PlayMusic, clip.Name(), clip.Id(), musicVolume_, loop);
  music_ = clip;
  playing_ = true;
  loop_ = loop;
  position_ = 0.0f;
}

void RecordingAudioBackend::StopMusic() {
  Record(AudioCall::StopMusic, {}, 0, musicVolume_, false);
  music_ = {};
  playing_ = false;
}

void RecordingAudioBackend::SetMusicVolume(float volume) {
  musicVolume_ = ClampVolume(volume);
  Record(AudioCall::MusicVolume, {}, 0, musicVolume_, false);
}

void RecordingAudioBackend::SetMusicMuted(bool muted) {
  muted_ = muted;
  Record(AudioCall::MusicMute, {}, 0, musicVolume_, muted);
}

void RecordingAudioBackend::Advance(float seconds) {
  if (!playing_ || loop_ || suspended_ || !(seconds > 0.0f)) return;
  position_ += seconds;
  if (position_ >= music_.Length()) playing_ = false;
}

std::vector<AudioEvent> RecordingAudioBackend::Events() const {
  // Until the ring is full the oldest event is the first slot; after, the one next in turn.
  std::vector<AudioEvent> events;
  events.reserve(ring_.size());
  const size_t start = ring_.size() < capacity_ ? 0 : next_;
  for (size_t i = 0; i < ring_.size(); ++i)
    events.push_back(ring_[(start + i) % ring_.size()]);
  return events;
}

void RecordingAudioBackend::ClearEvents() {
  ring_.clear();
  next_ = 0;
  recorded_ = 0;
  hasLast_.fill(false);
  oneShots_.clear();
}

int RecordingAudioBackend::CountOneShots(std::string_view clipName) const {
  const auto it = oneShots_.find(clipName);
  return it == oneShots_.end() ? 0 : it->second;
}

const AudioEvent* RecordingAudioBackend::Last(AudioCall call) const {
  const size_t kind = static_cast<size_t>(call);
  return hasLast_[kind] ? &last_[kind] : nullptr;
}

}  // namespace rampart
