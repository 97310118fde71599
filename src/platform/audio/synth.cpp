/*
 * Renders recipes of voices into sample buffers. RenderRecipe sizes the buffer and lets
 * RenderVoice add each voice to it, then applies gain, peak limiting and, for one-shots, edge
 * fades. Within a voice each sample passes from the oscillator or noise through the low-pass and
 * high-pass filters, and then through the envelope. Phase and filter state are local to one voice,
 * so voices affect each other only through the summed buffer and the common peak scale.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace rampart {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Small deterministic generator for noise voices.
class NoiseSource {
 public:
  // The added constant gives seed 0 a non-zero state; a zero state would stay zero under the
  // shifts and xors in Next().
  explicit NoiseSource(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the 32-bit state onto roughly −1 … 1.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

float Oscillator(Waveform wave, double phase, float duty) {
  double p = phase - std::floor(phase);
  switch (wave) {
    case Waveform::Sine:
      return static_cast<float>(std::sin(kTwoPi * p));
    // With duty 0.25 the levels are 1.5 and −0.5, and 0.25 × 1.5 − 0.75 × 0.5 = 0.
    case Waveform::Square:
      // Centred so that a narrow pulse carries no constant offset.
      return (p < duty ? 1.0f : -1.0f) - (2.0f * duty - 1.0f);
    case Waveform::Saw:
      return static_cast<float>(2.0 * p - 1.0);
    case Waveform::Triangle:
      return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Waveform::Noise:
      return 0.0f;  // handled by the caller
  }
  return 0.0f;
}

float VoiceLength(const SynthVoice& v) {
  return std::max(0.0f, v.duration) + std::max(0.0f, v.envelope.release);
}

// One-pole filter coefficient for a cutoff.
float OnePole(float cutoff, int rate) {
  // The result is the share of the remaining difference covered per sample: a 1000 Hz cutoff at
  // 44100 Hz gives about 0.13.
  return 1.0f - std::exp(static_cast<float>(-kTwoPi) * cutoff / static_cast<float>(rate));
}

// Mixes one voice into out; past the end the sound wraps around when wrap is set.
void RenderVoice(const SynthVoice& v, int rate, bool wrap, std::vector<float>& out) {
  const int n = static_cast<int>(out.size());
  // The negated comparisons also reject NaN. The n == 0 test protects the modulo below.
  if (n == 0 || !(v.frequency > 0.0f) || !(v.duration > 0.0f)) return;
  const int first = static_cast<int>(std::lround(std::max(0.0f, v.start) * rate));
  const int count = static_cast<int>(std::ceil(VoiceLength(v) * rate));
  const float gate = v.duration;
  const bool sweep = v.frequencyEnd > 0.0f;
  const float ratio = sweep ? v.frequencyEnd / v.frequency : 1.0f;
  const bool filterSweep = v.lowPass > 0.0f && v.lowPassEnd > 0.0f;
  NoiseSource noise(v.seed);
  double phase = 0.0;
  double phase2 = 0.0;
  double holdPhase = 0.0;
  float held = noise.Next();
  float lp1 = 0.0f, lp2 = 0.0f, hpIn = 0.0f, hpOut = 0.0f;
  const float hpA =
      v.highPass > 0.0f ? std::exp(-static_cast<float>(kTwoPi) * v.highPass / rate) : 0.0f;
  float lpA = v.lowPass > 0.0f ? OnePole(v.lowPass, rate) : 1.0f;
  // 1200 cents make an octave, so a detune of 1200 doubles the frequency.
  const float detuneRatio = std::pow(2.0f, v.detune / 1200.0f);
  for (int i = 0; i < count; ++i) {
    int index = first + i;
    if (index >= n) {
      if (!wrap) break;
      // In a 1000-sample loop, a voice starting at 900 writes its sample 150 to index 50.
      index %= n;
    }
    const float t = static_cast<float>(i) / rate;
    const float progress = std::min(t / gate, 1.0f);
    // Halfway through a 440 to 880 Hz sweep this gives about 622 Hz. Progress stops at 1, so the
    // release keeps the final pitch.
    float freq = sweep ? v.frequency * std::pow(ratio, progress) : v.frequency;
    if (v.vibratoRate > 0.0f && v.vibratoDepth != 0.0f) {
      freq *= std::pow(
          2.0f, v.vibratoDepth / 12.0f * static_cast<float>(std::sin(kTwoPi * v.vibratoRate * t)));
    }
    float s;
    if (v.wave == Waveform::Noise) {
      // At 11025 Hz and a 44100 Hz rate the phase grows by 0.25 per sample, so each random value
      // is held for four samples.
      holdPhase += freq / rate;
      if (holdPhase >= 1.0) {
        holdPhase -= std::floor(holdPhase);
        held = noise.Next();
      }
      s = held;
    } else {
      s = Oscillator(v.wave, phase, v.duty);
      if (v.detune != 0.0f) {
        // Averaging the two oscillators keeps the level within that of a single one.
        s = 0.5f * (s + Oscillator(v.wave, phase2, v.duty));
        phase2 += freq * detuneRatio / rate;
      }
      phase += freq / rate;
    }
    if (v.lowPass > 0.0f) {
      // The cutoff is refreshed every 32 samples to save a pow and an exp per sample. Unlike the
      // pitch sweep, it runs through the release too.
      if (filterSweep && (i & 31) == 0) {
        float cutoff = v.lowPass * std::pow(v.lowPassEnd / v.lowPass, t / VoiceLength(v));
        lpA = OnePole(cutoff, rate);
      }
      // Two one-pole stages in series cut high frequencies more steeply than one.
      lp1 += lpA * (s - lp1);
      lp2 += lpA * (lp1 - lp2);
      s = lp2;
    }
    if (v.highPass > 0.0f) {
      hpOut = hpA * (hpOut + s - hpIn);
      hpIn = s;
      s = hpOut;
    }
    // The envelope comes after the filters, so it also fades whatever they still ring with.
    out[index] += s * v.volume * v.envelope.Level(t, gate);
  }
}

}  // namespace

// The release starts from the level reached when the gate closes, even in mid-attack. With attack
// 0.1 and gate 0.05 that level is 0.5, and halfway through the release it is 0.5 × 0.25 = 0.125.
float Envelope::Level(float t, float gate) const {
  if (t < 0.0f) return 0.0f;
  auto held = [this](float time) {
    if (time < attack) return attack > 0.0f ? time / attack : 1.0f;
    float d = time - attack;
    if (d < decay) return 1.0f + (sustain - 1.0f) * (d / decay);
    return sustain;
  };
  if (t < gate) return held(t);
  if (!(release > 0.0f)) return 0.0f;
  float r = (t - gate) / release;
  if (r >= 1.0f) return 0.0f;
  // Exponential-looking fade that still reaches zero exactly at the end of the release.
  float level = held(gate);
  return level * (1.0f - r) * (1.0f - r);
}

float NoteFrequency(float midiNote) {
  // Twelve notes double the frequency: note 81 gives 880 Hz.
  return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f);
}

std::vector<float> RenderRecipe(const SoundRecipe& recipe, int sampleRate) {
  if (sampleRate <= 0) return {};
  float length = recipe.length;
  if (!(length > 0.0f)) {
    length = 0.0f;
    for (const SynthVoice& v : recipe.voices) {
      length = std::max(length, std::max(0.0f, v.start) + VoiceLength(v));
    }
  }
  std::vector<float> out(static_cast<size_t>(std::ceil(length * sampleRate)), 0.0f);
  for (const SynthVoice& v : recipe.voices)
    RenderVoice(v, sampleRate, recipe.loop, out);
  float peak = 0.0f;
  for (float s : out)
    peak = std::max(peak, std::fabs(s * recipe.gain));
  float scale = recipe.gain;
  // The peak already includes the gain, so a peak of 1.8 halves the scale. Quieter mixes are not
  // raised.
  if (peak > kPeakLimit) scale *= kPeakLimit / peak;
  for (float& s : out)
    s *= scale;
  // A short fade at both ends of one-shot sounds keeps the first and last samples at zero.
  if (!recipe.loop) {
    // 88 samples at 44100 Hz; the limit of half the buffer keeps the two fades from overlapping in
    // very short sounds.
    const size_t fade = std::min(out.size() / 2, static_cast<size_t>(sampleRate / 500));
    for (size_t i = 0; i < fade; ++i) {
      float k = static_cast<float>(i) / static_cast<float>(fade);
      out[i] *= k;
      out[out.size() - 1 - i] *= k;
    }
  }
  return out;
}

AudioClip Synthesize(std::string name, const SoundRecipe& recipe, int sampleRate) {
  return AudioClip(std::move(name), RenderRecipe(recipe, sampleRate), sampleRate);
}

}  // namespace rampart
