// A small synthesiser for sounds made in code: each sound is a recipe of voices (oscillator,
// pitch sweep, vibrato, ADSR envelope, low- and high-pass filters) mixed into one mono clip.
// Rendering is deterministic: the same recipe always gives the same samples (noise comes from a
// seeded generator), so generated sounds can be tested and cached.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace rampart {

enum class Waveform : uint8_t { Sine, Square, Saw, Triangle, Noise };

/// Attack, decay and release in seconds; sustain is a level 0 … 1. The gate opens at the
/// voice's start and closes after its duration; the release follows the gate.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.8f;
  float release = 0.05f;

  /// Level at time t after the gate opened, for a gate of the given length.
  float Level(float t, float gate) const;
};

struct SynthVoice {
  Waveform wave = Waveform::Sine;
  float start = 0.0f;     // seconds from the start of the sound
  float duration = 0.1f;  // gate length in seconds (the release comes after it)
  float frequency = 440.0f;
  /// Frequency at the end of the gate; 0 keeps the pitch. The sweep is exponential (even in
  /// musical steps). For noise the frequency is the rate at which new random values are drawn.
  float frequencyEnd = 0.0f;
  float volume = 0.5f;
  Envelope envelope;
  float duty = 0.5f;          // square wave: fraction of the period spent high
  float vibratoRate = 0.0f;   // Hz
  float vibratoDepth = 0.0f;  // semitones
  float lowPass = 0.0f;       // cutoff in Hz; 0 = off
  float lowPassEnd = 0.0f;    // cutoff at the end of the voice; 0 keeps it
  float highPass = 0.0f;      // cutoff in Hz; 0 = off
  float detune = 0.0f;        // cents; a second oscillator this far above thickens the tone
  uint32_t seed = 1;          // noise generator seed
};

struct SoundRecipe {
  std::vector<SynthVoice> voices;
  /// Scales the mix; a mix that would exceed kPeakLimit is scaled down to it.
  float gain = 1.0f;
  /// 0: the clip lasts until the last voice has faded. Otherwise the clip is exactly this long
  /// and, if loop is set, sound past the end wraps around to the start, so the clip repeats
  /// without a seam.
  float length = 0.0f;
  bool loop = false;

  SynthVoice& Add(const SynthVoice& voice) { return voices.emplace_back(voice); }
};

inline constexpr float kPeakLimit = 0.9f;

/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteFrequency(float midiNote);

/// Renders the recipe into mono samples at the rate.
std::vector<float> RenderRecipe(const SoundRecipe& recipe, int sampleRate = kAudioSampleRate);

/// Renders the recipe into a named clip.
AudioClip Synthesize(std::string name, const SoundRecipe& recipe,
                     int sampleRate = kAudioSampleRate);

}  // namespace rampart
