/*
 * Plays clips through SDL_mixer, with one channel for music and a group of others for effects.
 * ChunkFor converts a clip on first use and keeps the result in chunks_, which playing channels
 * read from, so entries stay until the destructor has halted the channels. The music calls record
 * their state before they look at open_, so the queries have an answer without a device too. While
 * suspended, new effects are dropped, but new music is started and then paused.
 */
#include "platform/sdl/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/base/log.h"

namespace rampart {
namespace {

constexpr int kMusicChannel = 0;
constexpr int kEffectGroup = 1;

// Volume 0.5 becomes 64 on SDL_mixer's scale of 128; one below about 0.004 rounds to 0, which
// PlayOneShot treats as nothing to play.
int MixVolume(float volume) {
  return static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME));
}

void WarnSilent(const std::string& why) {
  static bool said = false;
  if (said) return;
  said = true;
  Log::Warning("Audio: no sound device (" + why + "); the game runs silent");
}

}  // namespace

SdlAudioBackend::SdlAudioBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    WarnSilent(SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(kAudioSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    WarnSilent(Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // The device may open with another rate or channel count than asked for, so clips are converted
  // to what the mixer reports here.
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
    WarnSilent(Mix_GetError());
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  frequency_ = frequency;
  format_ = format;
  channels_ = channels;
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(1);  // channel 0 never takes one-shots
  Mix_GroupChannels(1, kChannels - 1, kEffectGroup);
  Log::Info("Audio: " + std::to_string(frequency) + " Hz, " + std::to_string(channels) +
            " channels on " + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?"));
}

SdlAudioBackend::~SdlAudioBackend() {
  if (!open_) return;
  // Channels read straight from the pcm buffers, so they stop before chunks and buffers go.
  // Entries from failed conversions hold a null chunk, which Mix_FreeChunk ignores.
  Mix_HaltChannel(-1);
  for (auto& [id, c] : chunks_)
    Mix_FreeChunk(c.chunk);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip) {
  auto it = chunks_.find(clip.Id());
  if (it != chunks_.end()) return it->second.chunk;
  // SDL converts rate, sample format and channel count in one pass.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.SampleRate(), format_,
                        static_cast<Uint8>(channels_), frequency_) < 0) {
    Log::Warning("Audio: cannot convert clip " + clip.Name() + " (" + SDL_GetError() + ")");
    // The empty entry makes later calls return null at the lookup, so a failed clip is warned
    // about once and not tried again.
    chunks_.emplace(clip.Id(), Converted{});
    return nullptr;
  }
  Converted converted;
  const size_t bytes = static_cast<size_t>(clip.SampleCount()) * sizeof(float);
  // SDL converts in place and the data can grow on the way, so the buffer is len_mult times the
  // input. 1000 mono floats are 4000 bytes; as 16-bit stereo at twice the rate they end up near
  // 8000.
  converted.pcm.resize(bytes * static_cast<size_t>(cvt.len_mult));
  std::memcpy(converted.pcm.data(), clip.Samples().data(), bytes);
  cvt.buf = converted.pcm.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Warning("Audio: cannot convert clip " + clip.Name() + " (" + SDL_GetError() + ")");
    chunks_.emplace(clip.Id(), Converted{});
    return nullptr;
  }
  converted.pcm.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes);
  // Mix_QuickLoad_RAW keeps a pointer to pcm and copies nothing, so the vector must outlive the
  // chunk and not be resized after this.
  converted.chunk =
      Mix_QuickLoad_RAW(converted.pcm.data(), static_cast<Uint32>(converted.pcm.size()));
  Mix_Chunk* chunk = converted.chunk;
  chunks_.emplace(clip.Id(), std::move(converted));  // moving keeps the vector's buffer
  return chunk;
}

void SdlAudioBackend::PlayOneShot(const AudioClip& clip, float volume) {
  if (!open_ || !clip || suspended_) return;
  const int mixVolume = MixVolume(volume);
  if (mixVolume == 0) return;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (chunk == nullptr) return;
  int channel = Mix_GroupAvailable(kEffectGroup);
  if (channel < 0) channel = Mix_GroupOldest(kEffectGroup);
  if (channel < 0) return;
  // Volume first, so the sound never starts at the channel's previous volume.
  Mix_Volume(channel, mixVolume);
  Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudioBackend::ApplyMusicVolume() {
  if (open_) Mix_Volume(kMusicChannel, muted_ ? 0 : MixVolume(musicVolume_));
}

void SdlAudioBackend::PlayMusic(const AudioClip& clip, bool loop) {
  if (!clip) return;
  music_ = clip;
  playing_ = true;
  loop_ = loop;
  musicStartTicks_ = SDL_GetTicks64();
  if (!open_) return;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (chunk == nullptr) return;
  ApplyMusicVolume();
  Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0);
  // Starting a channel unpauses it; music begun in the background waits for the return.
  if (suspended_) Mix_Pause(kMusicChannel);
}

void SdlAudioBackend::SetSuspended(bool suspended) {
  if (suspended == suspended_) return;
  suspended_ = suspended;
  if (!open_) return;
  if (suspended) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

void SdlAudioBackend::StopMusic() {
  music_ = {};
  playing_ = false;
  if (open_) Mix_HaltChannel(kMusicChannel);
}

void SdlAudioBackend::SetMusicVolume(float volume) {
  musicVolume_ = ClampVolume(volume);
  ApplyMusicVolume();
}

void SdlAudioBackend::SetMusicMuted(bool muted) {
  muted_ = muted;
  ApplyMusicVolume();
}

// A loop counts as playing until StopMusic. A single run asks the mixer, which counts a paused
// channel as playing; without a device the clock stands in, so a 2.5-second clip ends after 2500
// ms.
bool SdlAudioBackend::IsMusicPlaying() const {
  if (!playing_) return false;
  if (loop_) return true;
  if (open_) return Mix_Playing(kMusicChannel) != 0;
  return SDL_GetTicks64() - musicStartTicks_ < static_cast<uint64_t>(music_.Length() * 1000.0f);
}

}  // namespace rampart
