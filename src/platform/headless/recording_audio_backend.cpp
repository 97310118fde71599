#include "platform/headless/recording_audio_backend.h"

namespace rampart {

void RecordingAudioBackend::PlayOneShot(const AudioClip& clip, float volume) {
  if (!clip) return;
  events_.push_back({AudioCall::OneShot, clip.Name(), clip.Id(), ClampVolume(volume), false});
}

void RecordingAudioBackend::PlayMusic(const AudioClip& clip, bool loop) {
  if (!clip) return;
  events_.push_back({AudioCall::PlayMusic, clip.Name(), clip.Id(), musicVolume_, loop});
  music_ = clip;
  playing_ = true;
  loop_ = loop;
  position_ = 0.0f;
}

void RecordingAudioBackend::StopMusic() {
  events_.push_back({AudioCall::StopMusic, {}, 0, musicVolume_, false});
  music_ = {};
  playing_ = false;
}

void RecordingAudioBackend::SetMusicVolume(float volume) {
  musicVolume_ = ClampVolume(volume);
  events_.push_back({AudioCall::MusicVolume, {}, 0, musicVolume_, false});
}

void RecordingAudioBackend::SetMusicMuted(bool muted) {
  muted_ = muted;
  events_.push_back({AudioCall::MusicMute, {}, 0, musicVolume_, muted});
}

void RecordingAudioBackend::Advance(float seconds) {
  if (!playing_ || loop_ || !(seconds > 0.0f)) return;
  position_ += seconds;
  if (position_ >= music_.Length()) playing_ = false;
}

int RecordingAudioBackend::CountOneShots(std::string_view clipName) const {
  int n = 0;
  for (const AudioEvent& e : events_)
    n += e.call == AudioCall::OneShot && e.clip == clipName;
  return n;
}

const AudioEvent* RecordingAudioBackend::Last(AudioCall call) const {
  for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
    if (it->call == call) return &*it;
  }
  return nullptr;
}

}  // namespace rampart
