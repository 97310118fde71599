/*
 * Makes the game's sounds and music in code: a name is looked up in one table, its maker function
 * fills a SoundRecipe with timed synthesizer voices, and Synthesize turns that recipe into an
 * audio clip. The short sounds place their voices directly in seconds, through a few helpers for
 * tones, bells, noise and pitch sweeps. The music is written as notes in beats, which are laid out
 * bar by bar and converted to seconds for the piece's tempo. The makers keep nothing between calls
 * and take their pitches and timings from constants, so the same name gives the same recipe every
 * time.
 */
#include "content/game_sounds.h"

#include <array>
#include <span>
#include <string>

#include "platform/base/log.h"

namespace rampart {
namespace {

using W = Waveform;

// A pitched voice on a MIDI note.
SynthVoice Tone(W wave, float start, float duration, float midi, float volume,
                Envelope env = {0.005f, 0.05f, 0.8f, 0.06f}) {
  // The pitch goes through NoteFrequency, so midi may be fractional, as Bell's overtone needs.
  // Filters, duty, detune and vibrato keep the SynthVoice defaults; callers that want them set
  // them on the returned voice before adding it.
  SynthVoice v;
  v.wave = wave;
  v.start = start;
  v.duration = duration;
  v.frequency = NoteFrequency(midi);
  v.volume = volume;
  v.envelope = env;
  return v;
}

// A struck bell: a sine with quiet overtones, fading from the strike.
void Bell(SoundRecipe& r, float start, float midi, float volume, float ring = 0.6f) {
  // The decay lasts as long as the note and falls to a zero sustain, so the main tone has died
  // away by its end. The overtones share this envelope but have shorter durations: with ring 0.6
  // they stop after 0.36 and 0.18 seconds, which leaves the purer low tone sounding last.
  Envelope strike{0.002f, ring, 0.0f, 0.05f};
  r.Add(Tone(W::Sine, start, ring, midi, volume, strike));
  r.Add(Tone(W::Sine, start, ring * 0.6f, midi + 12.0f, volume * 0.35f, strike));
  // 19.02 semitones is three times the base frequency (12 * log2(3) = 19.02), as 12 semitones is
  // twice. A plain 19 would be slightly flat of the true overtone and beat against it.
  r.Add(Tone(W::Sine, start, ring * 0.3f, midi + 19.02f, volume * 0.15f, strike));
}

// Noise through filters; rate is how often the noise value changes (lower is rumblier).
SynthVoice Noise(float start, float duration, float volume, float rate, float lowPass,
                 float highPass = 0.0f, Envelope env = {0.002f, 0.05f, 0.5f, 0.05f},
                 uint32_t seed = 7) {
  // The frequency field carries the noise rate here, not a pitch. A cut-off of 0 leaves that
  // filter out, which is how the hi-hats pass a high-pass alone. Give layers and variants their
  // own seed where they should not repeat the same noise.
  SynthVoice v;
  v.wave = W::Noise;
  v.start = start;
  v.duration = duration;
  v.frequency = rate;
  v.volume = volume;
  v.lowPass = lowPass;
  v.highPass = highPass;
  v.envelope = env;
  v.seed = seed;
  return v;
}

// A pitch sweep in Hz.
SynthVoice Sweep(W wave, float start, float duration, float fromHz, float toHz, float volume,
                 Envelope env = {0.003f, 0.03f, 0.7f, 0.05f}) {
  // Both ends are in Hz, unlike Tone's MIDI note. Setting frequencyEnd is what makes the voice
  // glide, and it may lie above or below the start.
  SynthVoice v;
  v.wave = wave;
  v.start = start;
  v.duration = duration;
  v.frequency = fromHz;
  v.frequencyEnd = toHz;
  v.volume = volume;
  v.envelope = env;
  return v;
}

// ---- Interface sounds -------------------------------------------------------------------------

SoundRecipe Click() {
  // Two layers: a 30 ms falling blip gives the click its pitch, and 6 ms of bright noise gives it
  // a hard edge at the very start.
  SoundRecipe r;
  r.Add(Sweep(W::Sine, 0, 0.03f, 1500, 900, 0.5f, {0.001f, 0.02f, 0.3f, 0.02f}));
  r.Add(Noise(0, 0.006f, 0.15f, 20000, 6000, 1500, {0.0005f, 0.004f, 0.0f, 0.004f}));
  return r;
}

// Opening rises (520 to 820 Hz) where PanelHide falls (800 to 420 Hz), so the two can be told
// apart by ear. The closing note comes in at 0.07, before the sweep ends at 0.09, so there is no
// gap between them.
SoundRecipe PanelOpen() {
  SoundRecipe r;
  SynthVoice v = Sweep(W::Triangle, 0, 0.09f, 520, 820, 0.45f);
  r.Add(v);
  r.Add(Tone(W::Sine, 0.07f, 0.08f, 79, 0.25f, {0.003f, 0.06f, 0.3f, 0.08f}));
  return r;
}

SoundRecipe PanelHide() {
  SoundRecipe r;
  r.Add(Sweep(W::Triangle, 0, 0.11f, 800, 420, 0.45f));
  return r;
}

SoundRecipe UseBoost() {
  SoundRecipe r;
  // The loop's 5 must follow the length of this list, since a larger count would read past its
  // end. Notes start 55 ms apart and last 70 ms, so they run into one another; the last ends at
  // 0.29, just inside the 0.3 second sweep beneath them.
  const float notes[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) {
    SynthVoice v = Tone(W::Square, i * 0.055f, 0.07f, notes[i], 0.22f);
    v.duty = 0.25f;
    v.lowPass = 3500;
    r.Add(v);
  }
  r.Add(Sweep(W::Sine, 0, 0.3f, 300, 1200, 0.2f, {0.01f, 0.1f, 0.6f, 0.1f}));
  return r;
}

SoundRecipe Pause() {
  // Two notes falling a fifth, 79 to 72, with 10 ms between them. The second has the longer
  // release, so the pair ends softly.
  SoundRecipe r;
  r.Add(Tone(W::Triangle, 0, 0.08f, 79, 0.4f));
  r.Add(Tone(W::Triangle, 0.09f, 0.12f, 72, 0.4f, {0.005f, 0.05f, 0.7f, 0.1f}));
  return r;
}

SoundRecipe ShowStagePanel() {
  SoundRecipe r;
  SynthVoice swoosh = Noise(0, 0.28f, 0.3f, 22000, 600, 300, {0.08f, 0.1f, 0.6f, 0.12f});
  // The low-pass opens from 600 to 5000 Hz during the noise, which makes the swoosh brighten as it
  // moves. The first bell strikes at 0.22, before the noise ends at 0.28, so the two join.
  swoosh.lowPassEnd = 5000;
  r.Add(swoosh);
  Bell(r, 0.22f, 84, 0.25f, 0.5f);
  Bell(r, 0.3f, 91, 0.18f, 0.5f);
  return r;
}

SoundRecipe CoinCollect() {
  SoundRecipe r;
  SynthVoice a = Tone(W::Square, 0, 0.07f, 83, 0.25f, {0.001f, 0.02f, 0.8f, 0.01f});
  a.lowPass = 6000;
  // This note starts exactly where the first ends. Its 0.25 second decay is far from finished when
  // its 0.06 seconds are over, so the 0.2 second release carries the ringing tail.
  SynthVoice b = Tone(W::Square, 0.07f, 0.06f, 88, 0.25f, {0.001f, 0.25f, 0.0f, 0.2f});
  b.lowPass = 6000;
  r.Add(a);
  r.Add(b);
  return r;
}

SoundRecipe Purchased() {
  // Starts from the coin sound itself, so a change to CoinCollect is heard here too. The first
  // bell comes at 0.12, while the second coin note is still sounding.
  SoundRecipe r = CoinCollect();
  Bell(r, 0.12f, 88, 0.3f);
  Bell(r, 0.2f, 91, 0.3f);
  Bell(r, 0.28f, 96, 0.3f, 0.8f);
  return r;
}

SoundRecipe Upgrade() {
  SoundRecipe r;
  const float notes[] = {72, 76, 79, 84, 88, 91};
  // Each step is a triangle note with a faint square an octave above it for sparkle. The steps are
  // 0.06 apart, and the bell after the loop, at 0.36, takes the place of a seventh step; move it
  // when the number of notes or their spacing changes.
  for (int i = 0; i < 6; ++i) {
    r.Add(Tone(W::Triangle, i * 0.06f, 0.1f, notes[i], 0.3f));
    SynthVoice s = Tone(W::Square, i * 0.06f, 0.05f, notes[i] + 12, 0.06f);
    s.lowPass = 5000;
    r.Add(s);
  }
  Bell(r, 0.36f, 96, 0.25f, 0.7f);
  return r;
}

SoundRecipe NotEnoughCoin() {
  SoundRecipe r;
  for (int i = 0; i < 2; ++i) {
    // Two low buzzes, the second four semitones lower, with 30 ms of silence between them. The
    // detune roughens the tone and the low-pass keeps the square wave from being shrill.
    SynthVoice v =
        Tone(W::Square, i * 0.15f, 0.12f, i == 0 ? 57 : 53, 0.3f, {0.003f, 0.03f, 0.8f, 0.04f});
    v.lowPass = 1800;
    v.detune = 18;
    r.Add(v);
  }
  return r;
}

// A short brass-like chord: detuned saws through a softening filter.
void Brass(SoundRecipe& r, float start, float duration, float midi, float volume) {
  // One call adds one voice, so a chord takes a call for each of its notes.
  SynthVoice v = Tone(W::Saw, start, duration, midi, volume, {0.02f, 0.1f, 0.75f, 0.15f});
  v.detune = 9;
  v.lowPass = 2600;
  v.vibratoRate = 5.5f;
  // Vibrato is for held notes: the 0.13 second notes of Victory stay straight, while its 0.9
  // second chord gets a depth of 0.12.
  v.vibratoDepth = duration > 0.4f ? 0.12f : 0.0f;
  r.Add(v);
}

SoundRecipe Victory() {
  SoundRecipe r;
  // Three short notes climb the C major chord, and at 0.45 the top note enters with everything
  // else: the two lower chord notes, quieter so that 84 leads, a bass note and a bell. These share
  // one start time and have to be moved together.
  Brass(r, 0.0f, 0.13f, 72, 0.3f);
  Brass(r, 0.15f, 0.13f, 76, 0.3f);
  Brass(r, 0.3f, 0.13f, 79, 0.3f);
  Brass(r, 0.45f, 0.9f, 84, 0.32f);
  Brass(r, 0.45f, 0.9f, 76, 0.18f);
  Brass(r, 0.45f, 0.9f, 79, 0.18f);
  r.Add(Tone(W::Triangle, 0.45f, 0.9f, 48, 0.35f, {0.01f, 0.2f, 0.6f, 0.2f}));
  Bell(r, 0.45f, 96, 0.15f, 1.0f);
  return r;
}

SoundRecipe Fail() {
  SoundRecipe r;
  // The tune sinks by semitones, 67, 66, 65, and settles on 64 at 0.9, where a fourth 0.3 second
  // step would fall. That last note is the one long enough for Brass to add vibrato.
  const float notes[] = {67, 66, 65};
  for (int i = 0; i < 3; ++i)
    Brass(r, i * 0.3f, 0.26f, notes[i], 0.28f);
  Brass(r, 0.9f, 0.9f, 64, 0.3f);
  r.Add(Tone(W::Triangle, 0.9f, 0.9f, 40, 0.35f, {0.01f, 0.3f, 0.5f, 0.3f}));
  return r;
}

// A tune of triangle notes {start, length, MIDI note} at `volume`, each decaying for `decay`
// seconds and the long ones (over half a second) with a vibrato, over sine bass notes of the
// same form at `bassVolume`.
void TuneOverBass(SoundRecipe& r, std::span<const float[3]> tune, float volume, float decay,
                  std::span<const float[3]> bass, float bassVolume) {
  // Starts and lengths are in seconds here, not in beats as AddNotes takes them. The vibrato rate
  // is set on every tune note, but a depth of zero leaves the short ones steady. The bass uses
  // Tone's default envelope, so decay does not affect it.
  for (const auto& n : tune) {
    SynthVoice v = Tone(W::Triangle, n[0], n[1], n[2], volume, {0.005f, decay, 0.7f, 0.12f});
    v.vibratoRate = 5;
    v.vibratoDepth = n[1] > 0.5f ? 0.1f : 0.0f;
    r.Add(v);
  }
  for (const auto& n : bass)
    r.Add(Tone(W::Sine, n[0], n[1], n[2], bassVolume));
}

// The victory panel's sting: a sparkle of bells as it opens, then a short bright tune over a
// bass line, ending on the tonic while the stars come in.
SoundRecipe VictoryPanel() {
  SoundRecipe r;
  const float notes[] = {84, 88, 91, 96};
  // The bells are 0.07 apart, so the last strikes at 0.21, ahead of the tune's first note at 0.40.
  for (int i = 0; i < 4; ++i)
    Bell(r, i * 0.07f, notes[i], 0.28f, 0.7f);
  SynthVoice shimmer = Noise(0, 0.4f, 0.06f, 22000, 12000, 6000, {0.05f, 0.2f, 0.3f, 0.2f});
  r.Add(shimmer);
  const float tune[][3] = {{0.40f, 0.14f, 79}, {0.56f, 0.14f, 84}, {0.72f, 0.28f, 88},
                           {1.02f, 0.14f, 86}, {1.18f, 0.14f, 88}, {1.34f, 0.70f, 91}};
  // The bass changes with the tune's phrases: its first note runs from 0.40 to 1.00, under the
  // first three tune notes, and the last starts at 1.34 with the final tune note and the bell
  // added below. Retiming the tune means retiming these too.
  const float bass[][3] = {{0.40f, 0.60f, 48}, {1.02f, 0.30f, 43}, {1.34f, 0.70f, 48}};
  TuneOverBass(r, tune, 0.26f, 0.06f, bass, 0.3f);
  Bell(r, 1.34f, 96, 0.14f, 0.9f);
  return r;
}

SoundRecipe Star(int which) {
  SoundRecipe r;
  // which indexes this list unchecked and must be 0, 1 or 2, as the sound table passes it. Later
  // stars sound higher: star 0 rings 88 with a sweep from 600 to 1800 Hz, star 2 rings 96 with one
  // from 1000 to 2400 Hz and two more bells.
  const float base[] = {88, 91, 96};
  Bell(r, 0, base[which], 0.4f, 0.7f);
  r.Add(Sweep(W::Sine, 0, 0.12f, 600.0f + which * 200.0f, 1800.0f + which * 300.0f, 0.12f));
  if (which == 2) {
    Bell(r, 0.1f, 100, 0.2f, 0.6f);
    Bell(r, 0.18f, 103, 0.15f, 0.6f);
  }
  return r;
}

SoundRecipe TimeSweep(bool up) {
  SoundRecipe r;
  // The direction just swaps the two ends, 400 and 1200 Hz. The quieter sine added below follows
  // the same path an octave higher and 20 ms later.
  SynthVoice v = Sweep(W::Square, 0, 0.2f, up ? 400.0f : 1200.0f, up ? 1200.0f : 400.0f, 0.22f);
  v.duty = 0.3f;
  v.lowPass = 3000;
  r.Add(v);
  r.Add(Sweep(W::Sine, 0.02f, 0.2f, up ? 800.0f : 2400.0f, up ? 2400.0f : 800.0f, 0.12f));
  return r;
}

SoundRecipe BuyCharacter() {
  SoundRecipe r;
  Brass(r, 0.0f, 0.1f, 67, 0.28f);
  Brass(r, 0.12f, 0.1f, 72, 0.28f);
  // The last pair lasts 0.45 seconds, just over Brass's vibrato limit of 0.4, so it swells while
  // the two lead-in notes stay plain.
  Brass(r, 0.24f, 0.45f, 76, 0.3f);
  Brass(r, 0.24f, 0.45f, 72, 0.16f);
  Bell(r, 0.24f, 88, 0.2f, 0.6f);
  return r;
}

SoundRecipe MenuJingle() {
  SoundRecipe r;
  // Times are in seconds. The last tune note, the last bass note and the bell all fall on 1.4, and
  // that tune note is the one over half a second, so it alone gets vibrato.
  const float melody[][3] = {{0.0f, 0.18f, 72}, {0.2f, 0.18f, 74}, {0.4f, 0.18f, 76},
                             {0.6f, 0.38f, 79}, {1.0f, 0.18f, 76}, {1.2f, 0.18f, 79},
                             {1.4f, 0.8f, 84}};
  const float bass[][3] = {{0.0f, 0.9f, 48}, {1.0f, 0.35f, 43}, {1.4f, 0.8f, 48}};
  TuneOverBass(r, melody, 0.35f, 0.08f, bass, 0.35f);
  Bell(r, 1.4f, 96, 0.18f, 1.0f);
  return r;
}

// ---- Battle sounds ----------------------------------------------------------------------------

SoundRecipe BowShoot(int variant) {
  SoundRecipe r;
  // Variants 0, 1 and 2 start at 330, 356.4 and 382.8 Hz, and each takes its own noise seed below,
  // so repeated shots do not sound identical.
  float pitch = 330.0f * (1.0f + 0.08f * variant);
  SynthVoice twang =
      Sweep(W::Triangle, 0, 0.09f, pitch, pitch * 0.72f, 0.45f, {0.001f, 0.08f, 0.0f, 0.05f});
  r.Add(twang);
  SynthVoice whoosh =
      Noise(0.01f, 0.12f, 0.22f, 22000, 2500, 700, {0.02f, 0.08f, 0.3f, 0.06f}, 11 + variant);
  whoosh.lowPassEnd = 6000;
  r.Add(whoosh);
  return r;
}

SoundRecipe ArrowHitEnemy() {
  SoundRecipe r;
  r.Add(Sweep(W::Sine, 0, 0.08f, 190, 60, 0.6f, {0.001f, 0.06f, 0.2f, 0.04f}));
  r.Add(Noise(0, 0.05f, 0.35f, 9000, 1600, 0, {0.001f, 0.04f, 0.1f, 0.03f}, 21));
  return r;
}

SoundRecipe ArrowHitNothing() {
  SoundRecipe r;
  r.Add(Sweep(W::Triangle, 0, 0.06f, 420, 260, 0.45f, {0.001f, 0.05f, 0.0f, 0.03f}));
  r.Add(Noise(0, 0.015f, 0.3f, 22000, 8000, 2000, {0.0005f, 0.01f, 0.0f, 0.01f}, 23));
  // The pitch hardly moves, 170 to 150 Hz, but a fast, deep vibrato shakes it, like a shaft
  // quivering after it sticks.
  SynthVoice wobble = Sweep(W::Sine, 0.01f, 0.14f, 170, 150, 0.15f, {0.002f, 0.1f, 0.0f, 0.05f});
  wobble.vibratoRate = 30;
  wobble.vibratoDepth = 0.6f;
  r.Add(wobble);
  return r;
}

SoundRecipe GunShoot() {
  SoundRecipe r;
  SynthVoice crack = Noise(0, 0.1f, 0.55f, 22000, 7000, 0, {0.0005f, 0.07f, 0.1f, 0.06f}, 31);
  // The filter closes from 7000 to 700 Hz over the shot, so it begins as a sharp crack and ends as
  // a dull boom above the falling sine.
  crack.lowPassEnd = 700;
  r.Add(crack);
  r.Add(Sweep(W::Sine, 0, 0.1f, 160, 45, 0.5f, {0.001f, 0.08f, 0.1f, 0.04f}));
  return r;
}

SoundRecipe BulletHit() {
  SoundRecipe r;
  r.Add(Noise(0, 0.04f, 0.4f, 16000, 5000, 900, {0.0005f, 0.03f, 0.0f, 0.02f}, 33));
  r.Add(Sweep(W::Square, 0, 0.04f, 900, 300, 0.12f, {0.001f, 0.03f, 0.0f, 0.02f}));
  return r;
}

SoundRecipe MeleeSwing(int variant) {
  SoundRecipe r;
  // Variant 0 lasts 0.14 seconds and opens its filter to 3500 Hz; variant 1 lasts 0.17 and opens
  // to 2500 Hz, a slower and duller swing.
  SynthVoice v = Noise(0, 0.14f + 0.03f * variant, 0.75f, 22000, 700, 250,
                       {0.05f, 0.05f, 0.6f, 0.06f}, 41 + variant);
  v.lowPassEnd = variant == 0 ? 3500.0f : 2500.0f;
  r.Add(v);
  return r;
}

SoundRecipe MeleeHit() {
  SoundRecipe r;
  r.Add(Sweep(W::Sine, 0, 0.1f, 130, 50, 0.65f, {0.001f, 0.08f, 0.1f, 0.05f}));
  r.Add(Noise(0, 0.06f, 0.4f, 6000, 2200, 0, {0.001f, 0.05f, 0.0f, 0.03f}, 43));
  return r;
}

SoundRecipe EnemyHit(int variant) {
  SoundRecipe r;
  // Variant 0 falls from 240 to 168 Hz, any other from 190 to 133 Hz. The vibrato added below is
  // so quick that it is heard as a rasp rather than as a wavering note.
  float pitch = variant == 0 ? 240.0f : 190.0f;
  SynthVoice grunt =
      Sweep(W::Saw, 0, 0.1f, pitch, pitch * 0.7f, 0.3f, {0.005f, 0.05f, 0.5f, 0.05f});
  grunt.lowPass = 1400;
  grunt.vibratoRate = 40;
  grunt.vibratoDepth = 0.8f;
  r.Add(grunt);
  r.Add(Noise(0, 0.04f, 0.3f, 8000, 2500, 0, {0.001f, 0.03f, 0.0f, 0.02f}, 51 + variant));
  return r;
}

SoundRecipe EnemyDie(int variant) {
  SoundRecipe r;
  float from = variant == 0 ? 520.0f : 440.0f;
  SynthVoice fall = Sweep(W::Square, 0, 0.42f, from, 70, 0.25f, {0.005f, 0.1f, 0.8f, 0.1f});
  fall.duty = 0.35f;
  fall.lowPass = 2200;
  fall.vibratoRate = 12;
  fall.vibratoDepth = 0.5f;
  r.Add(fall);
  // The noise is the body landing: it starts at 0.3, before the falling voice ends at 0.42, so the
  // fall runs into it.
  r.Add(Noise(0.3f, 0.15f, 0.18f, 3000, 900, 0, {0.01f, 0.1f, 0.2f, 0.08f}, 61 + variant));
  return r;
}

SoundRecipe Explosion() {
  SoundRecipe r;
  // The 0.9 second release is much longer than the 0.25 second note and makes up most of the
  // blast's tail. Meanwhile the noise rate drops from 6000 to 900 and the low-pass from 3000 to
  // 180 Hz, so the blast sinks into a rumble.
  SynthVoice blast = Noise(0, 0.25f, 0.7f, 6000, 3000, 0, {0.001f, 0.25f, 0.4f, 0.9f}, 71);
  blast.frequencyEnd = 900;
  blast.lowPassEnd = 180;
  r.Add(blast);
  r.Add(Sweep(W::Sine, 0, 0.35f, 90, 28, 0.7f, {0.001f, 0.2f, 0.5f, 0.3f}));
  SynthVoice debris = Noise(0.15f, 0.4f, 0.15f, 2500, 1200, 200, {0.05f, 0.2f, 0.3f, 0.3f}, 73);
  r.Add(debris);
  return r;
}

SoundRecipe BurrowSpawn() {
  SoundRecipe r;
  SynthVoice rumble = Noise(0, 0.5f, 0.5f, 1500, 350, 0, {0.08f, 0.2f, 0.7f, 0.2f}, 81);
  r.Add(rumble);
  // The rising voice starts 0.1 seconds into the rumble and both end at 0.5, so the ground is
  // heard before whatever comes up through it.
  r.Add(Sweep(W::Triangle, 0.1f, 0.4f, 90, 240, 0.3f, {0.05f, 0.1f, 0.7f, 0.1f}));
  return r;
}

SoundRecipe GrenadeThrow() {
  SoundRecipe r;
  SynthVoice v = Noise(0, 0.2f, 0.55f, 22000, 900, 300, {0.06f, 0.06f, 0.5f, 0.06f}, 91);
  v.lowPassEnd = 2200;
  r.Add(v);
  r.Add(Sweep(W::Sine, 0, 0.18f, 300, 600, 0.08f));
  return r;
}

SoundRecipe AllySummon() {
  SoundRecipe r;
  const float notes[] = {79, 83, 86, 91, 95};
  // The bells start 0.05 apart but ring for 0.45, so the last one joins at 0.2 while the first
  // still sounds and the run builds into a full chord.
  for (int i = 0; i < 5; ++i)
    Bell(r, i * 0.05f, notes[i], 0.22f, 0.45f);
  r.Add(Sweep(W::Sine, 0, 0.35f, 250, 900, 0.2f, {0.05f, 0.1f, 0.6f, 0.15f}));
  r.Add(Noise(0, 0.4f, 0.07f, 22000, 14000, 7000, {0.05f, 0.15f, 0.4f, 0.15f}, 93));
  return r;
}

SoundRecipe FortressHit() {
  SoundRecipe r;
  r.Add(Sweep(W::Sine, 0, 0.15f, 110, 40, 0.7f, {0.001f, 0.1f, 0.3f, 0.1f}));
  SynthVoice crumble = Noise(0.02f, 0.25f, 0.3f, 3500, 1500, 150, {0.01f, 0.1f, 0.4f, 0.15f}, 95);
  // The closing low-pass, 1500 to 400 Hz, dulls the rubble noise as it settles after the thump.
  crumble.lowPassEnd = 400;
  r.Add(crumble);
  return r;
}

// ---- Music ------------------------------------------------------------------------------------

struct Note {
  // Where the note starts, in beats: counted from its own bar in the lists given to Bars, and from
  // the start of the piece once AddNotes gets it.
  float beat;
  float beats;
  float midi;
};

// How one instrument of a piece plays its notes. Parts are filled in by position, so a field added
// or moved here changes the meaning of the brace lists in the music makers. A zero lowPass or
// vibratoDepth means none; transpose is in semitones.
struct Part {
  W wave;
  float volume;
  Envelope envelope;
  float lowPass = 0.0f;
  float duty = 0.5f;
  float vibratoDepth = 0.0f;
  float transpose = 0.0f;
};

void AddNotes(SoundRecipe& r, std::span<const Note> notes, float bpm, const Part& part,
              float offsetBeats = 0.0f) {
  const float beat = 60.0f / bpm;
  for (const Note& n : notes) {
    // Notes sound for 92 percent of their written length, which leaves a small gap so that
    // repeated pitches are heard as separate notes. At 132 bpm a beat is 0.455 seconds and a
    // one-beat note lasts about 0.418.
    SynthVoice v = Tone(part.wave, (n.beat + offsetBeats) * beat, n.beats * beat * 0.92f,
                        n.midi + part.transpose, part.volume, part.envelope);
    v.lowPass = part.lowPass;
    v.duty = part.duty;
    // Notes shorter than one beat stay steady even in a part with vibrato.
    if (part.vibratoDepth > 0.0f && n.beats >= 1.0f) {
      v.vibratoRate = 5.0f;
      v.vibratoDepth = part.vibratoDepth;
    }
    r.Add(v);
  }
}

// Lays out bars of notes given as (beat-in-bar, length, note) one after the other.
std::vector<Note> Bars(std::initializer_list<std::initializer_list<Note>> bars) {
  std::vector<Note> out;
  float start = 0.0f;
  for (const auto& bar : bars) {
    for (Note n : bar) {
      n.beat += start;
      out.push_back(n);
    }
    // The next bar starts four beats on, whatever the lengths in this one add up to, so a bar may
    // end in a rest. A note written at beat 2 of the second bar comes out at beat 6.
    start += 4.0f;
  }
  return out;
}

// An empty looping piece of `bars` bars of four beats at `bpm`, mixed a little below full.
SoundRecipe MusicLoop(float bpm, int bars) {
  SoundRecipe r;
  r.loop = true;
  // The length is set from the bar count so that the repeat falls exactly on a bar line, whatever
  // the last notes do: 8 bars at 132 bpm give 8 * 4 * 60 / 132 = 14.55 seconds.
  r.length = bars * 4 * 60.0f / bpm;
  r.gain = 0.8f;
  return r;
}

void Drums(SoundRecipe& r, float bpm, int bars) {
  const float beat = 60.0f / bpm;
  for (int b = 0; b < bars * 4; ++b) {
    float t = b * beat;
    // Even beats, the first and third of a bar, get a kick; the second and fourth get a snare made
    // of noise and a short low tone. A hi-hat follows half a beat after each.
    if (b % 2 == 0) {
      r.Add(Sweep(W::Sine, t, 0.12f, 150, 45, 0.55f, {0.001f, 0.1f, 0.2f, 0.05f}));
    } else {
      // The seed follows the beat, so no two snare hits share their noise. The hats count from
      // 200, clear of the snares' 100 to 131 in an eight-bar piece.
      r.Add(Noise(t, 0.08f, 0.22f, 22000, 6000, 900, {0.001f, 0.06f, 0.1f, 0.06f}, 100 + b));
      r.Add(Tone(W::Triangle, t, 0.05f, 55, 0.12f, {0.001f, 0.04f, 0.0f, 0.03f}));
    }
    r.Add(Noise(t + beat * 0.5f, 0.02f, 0.08f, 22000, 0, 7000, {0.001f, 0.02f, 0.0f, 0.02f},
                200 + b));
  }
}

SoundRecipe MusicBattle() {
  constexpr float kBpm = 132.0f;
  constexpr int kBars = 8;
  SoundRecipe r = MusicLoop(kBpm, kBars);
  const std::vector<Note> lead = Bars({
      {{0, 1, 69}, {1, 0.5f, 72}, {1.5f, 0.5f, 76}, {2, 1, 74}, {3, 1, 72}},
      {{0, 0.5f, 72}, {0.5f, 0.5f, 69}, {1, 1, 65}, {2, 1, 69}, {3, 1, 72}},
      {{0, 1, 67}, {1, 0.5f, 72}, {1.5f, 0.5f, 76}, {2, 1.5f, 79}, {3.5f, 0.5f, 76}},
      {{0, 1, 74}, {1, 1, 71}, {2, 2, 67}},
      {{0, 0.5f, 76}, {0.5f, 0.5f, 76}, {1, 1, 81}, {2, 0.5f, 79}, {2.5f, 0.5f, 76}, {3, 1, 72}},
      {{0, 1, 77}, {1, 0.5f, 76}, {1.5f, 0.5f, 74}, {2, 1, 72}, {3, 1, 69}},
      {{0, 1, 71}, {1, 1, 74}, {2, 1, 79}, {3, 1, 77}},
      {{0, 1.5f, 76}, {1.5f, 0.5f, 74}, {2, 1, 71}, {3, 1, 68}},
  });
  AddNotes(r, lead, kBpm, {W::Square, 0.16f, {0.005f, 0.08f, 0.6f, 0.08f}, 3200, 0.25f, 0.15f});
  // One chord per bar, as a root and the semitones up to its third (3 minor, 4 major): Am, F, C,
  // G, Am, F, G, E. The closing E major, with the lead ending on its third, 68, pulls back to the
  // A minor and the 69 that open the loop. Both lists need kBars values, as a missing one would
  // silently become 0.
  const float roots[kBars] = {45, 41, 48, 43, 45, 41, 43, 40};
  const float thirds[kBars] = {3, 4, 4, 4, 3, 4, 4, 4};
  std::vector<Note> bass;
  std::vector<Note> chords;
  for (int bar = 0; bar < kBars; ++bar) {
    for (int e = 0; e < 8; ++e) {
      // Eight half-beat notes to a bar; the fourth and eighth (e of 3 and 7) jump up an octave to
      // give the line its bounce.
      bass.push_back({bar * 4 + e * 0.5f, 0.45f, roots[bar] + (e % 4 == 3 ? 12.0f : 0.0f)});
    }
    for (int off = 0; off < 4; ++off) {
      // Chords fall halfway between the beats, at 0.5, 1.5, 2.5 and 3.5, against the kick and
      // snare.
      float at = bar * 4 + off + 0.5f;
      for (float interval : {12.0f + 0.0f, 12.0f + thirds[bar], 12.0f + 7.0f}) {
        // The intervals already hold one octave and this adds a second, which lifts the chord
        // clear of the bass: root 45 in the first bar gives 69, 72 and 76.
        chords.push_back({at, 0.3f, roots[bar] + 12.0f + interval});
      }
    }
  }
  AddNotes(r, bass, kBpm, {W::Triangle, 0.4f, {0.003f, 0.05f, 0.7f, 0.04f}});
  AddNotes(r, chords, kBpm, {W::Saw, 0.045f, {0.003f, 0.06f, 0.3f, 0.05f}, 1800});
  Drums(r, kBpm, kBars);
  return r;
}

// Written without transposition; MusicGentle shifts it. It has to keep the eight bars that
// MusicGentle lays chords and loop length for, and the rest in its last bar gives a breath before
// the repeat.
std::vector<Note> MenuMelody() {
  return Bars({
      {{0, 1, 76}, {1, 1, 79}, {2, 1.5f, 84}, {3.5f, 0.5f, 83}},
      {{0, 2, 81}, {2, 1, 76}, {3, 1, 72}},
      {{0, 1, 77}, {1, 1, 81}, {2, 1, 84}, {3, 1, 81}},
      {{0, 3, 79}, {3, 1, 74}},
      {{0, 0.5f, 76}, {0.5f, 0.5f, 77}, {1, 1, 79}, {2, 1, 76}, {3, 1, 72}},
      {{0, 1, 72}, {1, 1, 76}, {2, 2, 81}},
      {{0, 1, 81}, {1, 1, 77}, {2, 1, 79}, {3, 1, 83}},
      {{0, 3, 84}},
  });
}

// Calm arrangement of the menu tune: lead, bass on each beat and a bell arpeggio.
SoundRecipe MusicGentle(float bpm, float transpose, W leadWave, float arpVolume) {
  constexpr int kBars = 8;
  SoundRecipe r = MusicLoop(bpm, kBars);
  // The same transpose goes into the lead, bass and arpeggio parts, so the arrangement moves as a
  // whole and the chord lists can stay in C.
  Part lead{leadWave, 0.3f, {0.01f, 0.1f, 0.7f, 0.15f}, 4000, 0.5f, 0.12f, transpose};
  AddNotes(r, MenuMelody(), bpm, lead);
  // Chords per half bar: C | Am | F | G | C | Am | F G | C
  const float roots[kBars * 2] = {48, 48, 45, 45, 41, 41, 43, 43, 48, 48, 45, 45, 41, 43, 48, 48};
  const float thirds[kBars * 2] = {4, 4, 3, 3, 4, 4, 4, 4, 4, 4, 3, 3, 4, 4, 4, 4};
  std::vector<Note> bass;
  std::vector<Note> arp;
  for (int half = 0; half < kBars * 2; ++half) {
    float root = roots[half];
    // The bass plays the root an octave down on the first beat of the half bar and the fifth above
    // it on the second: root 48 gives 36 and 43.
    bass.push_back({half * 2.0f, 0.9f, root - 12.0f});
    bass.push_back({half * 2.0f + 1.0f, 0.9f, root - 5.0f});
    // The chord as steps above the root, played upwards in half beats one octave higher: the A
    // minor half bar, root 45, gives 57, 60, 64 and 69.
    const float shape[4] = {0, thirds[half], 7, 12};
    for (int e = 0; e < 4; ++e)
      arp.push_back({half * 2.0f + e * 0.5f, 0.5f, root + 12 + shape[e]});
  }
  AddNotes(r, bass, bpm, {W::Sine, 0.4f, {0.01f, 0.2f, 0.6f, 0.1f}, 0, 0.5f, 0, transpose});
  AddNotes(r, arp, bpm, {W::Sine, arpVolume, {0.002f, 0.25f, 0.0f, 0.1f}, 0, 0.5f, 0, transpose});
  return r;
}

// The world map's travelling tune in G major: a plucked lead over a walking bass, a soft
// arpeggio and light percussion (a quiet kick on the strong beats, a shaker between them).
SoundRecipe MusicMap() {
  constexpr float kBpm = 118.0f;
  constexpr int kBars = 8;
  SoundRecipe r = MusicLoop(kBpm, kBars);
  // The tune ends on the home note 67 and then steps down to 62, which leads back up to the 67
  // that opens the repeat.
  const std::vector<Note> lead = Bars({
      {{0, 0.5f, 67}, {0.5f, 0.5f, 71}, {1, 1, 74}, {2, 0.5f, 76}, {2.5f, 0.5f, 74}, {3, 1, 71}},
      {{0, 1.5f, 76}, {1.5f, 0.5f, 74}, {2, 1, 71}, {3, 1, 67}},
      {{0, 0.5f, 72}, {0.5f, 0.5f, 76}, {1, 1, 79}, {2, 0.5f, 76}, {2.5f, 0.5f, 72}, {3, 1, 69}},
      {{0, 1, 74}, {1, 0.5f, 78}, {1.5f, 0.5f, 76}, {2, 2, 74}},
      {{0, 0.5f, 79}, {0.5f, 0.5f, 78}, {1, 1, 76}, {2, 0.5f, 74}, {2.5f, 0.5f, 71}, {3, 1, 74}},
      {{0, 1, 71}, {1, 0.5f, 67}, {1.5f, 0.5f, 71}, {2, 2, 76}},
      {{0, 1, 72}, {1, 1, 76}, {2, 1, 74}, {3, 0.5f, 72}, {3.5f, 0.5f, 69}},
      {{0, 3, 67}, {3, 1, 62}},
  });
  AddNotes(r, lead, kBpm, {W::Triangle, 0.3f, {0.004f, 0.12f, 0.45f, 0.12f}, 5000, 0.5f, 0.1f});
  // Chords per half bar: G | Em | C | D | G | Em | Am D | G
  const float roots[kBars * 2] = {43, 43, 40, 40, 36, 36, 38, 38, 43, 43, 40, 40, 45, 38, 43, 43};
  const float thirds[kBars * 2] = {4, 4, 3, 3, 4, 4, 4, 4, 4, 4, 3, 3, 3, 4, 4, 4};
  std::vector<Note> bass;
  std::vector<Note> arp;
  for (int half = 0; half < kBars * 2; ++half) {
    const float root = roots[half];
    // Each half bar walks up through root, fifth and octave at beats 0, 1 and 1.5, so root 43
    // gives 43, 50 and 55.
    bass.push_back({half * 2.0f, 0.9f, root});
    bass.push_back({half * 2.0f + 1.0f, 0.45f, root + 7.0f});
    bass.push_back({half * 2.0f + 1.5f, 0.45f, root + 12.0f});
    // These steps start an octave up and the loop adds another, so the arpeggio lies two octaves
    // above the root, over the bass: root 43 gives 67, 71, 74 and 79.
    const float shape[4] = {12, 12 + thirds[half], 19, 24};
    for (int e = 0; e < 4; ++e)
      arp.push_back({half * 2.0f + e * 0.5f, 0.45f, root + 12 + shape[e]});
  }
  AddNotes(r, bass, kBpm, {W::Sine, 0.42f, {0.005f, 0.15f, 0.5f, 0.08f}});
  AddNotes(r, arp, kBpm, {W::Sine, 0.07f, {0.002f, 0.2f, 0.0f, 0.08f}});
  const float beat = 60.0f / kBpm;
  for (int b = 0; b < kBars * 4; ++b) {
    const float t = b * beat;
    // The kick sounds on the first and third beats of a bar, softer than the one in Drums, and
    // nothing answers it on the other two, which keeps the percussion light.
    if (b % 2 == 0) r.Add(Sweep(W::Sine, t, 0.1f, 120, 50, 0.3f, {0.001f, 0.08f, 0.1f, 0.04f}));
    r.Add(Noise(t + beat * 0.5f, 0.03f, 0.06f, 22000, 0, 6000, {0.004f, 0.02f, 0.0f, 0.02f},
                300 + b));
  }
  return r;
}

// A sound's name and its maker. The maker is a plain function pointer without arguments, so
// variants are bound by lambdas that capture nothing, and a recipe is built when asked for, not at
// start-up.
struct Entry {
  std::string_view name;
  SoundRecipe (*make)();
};

// The size must match the list: spare entries would have an empty name and a null maker, which a
// lookup of an empty name would call. A name that begins with "music" also makes IsGameMusic true,
// so keep that prefix for looping pieces.
const std::array<Entry, 42> kSounds = {{
    {"beginSoundInMainMenu", MenuJingle},
    {"soundClick", Click},
    {"coinCollect", CoinCollect},
    {"soundVictory", Victory},
    {"soundFail", Fail},
    {"soundPause", Pause},
    {"soundShowStagePanel", ShowStagePanel},
    {"soundPurchased", Purchased},
    {"soundUpgrade", Upgrade},
    {"soundNotEnoughCoin", NotEnoughCoin},
    {"soundVictoryPanel", VictoryPanel},
    {"soundStar1", [] { return Star(0); }},
    {"soundStar2", [] { return Star(1); }},
    {"soundStar3", [] { return Star(2); }},
    {"BTsoundOpen", PanelOpen},
    {"BTsoundHide", PanelHide},
    {"BTsoundUseBoost", UseBoost},
    {"soundTimeUp", [] { return TimeSweep(true); }},
    {"soundTimeDown", [] { return TimeSweep(false); }},
    {"buyCharacter", BuyCharacter},
    {"bowShoot1", [] { return BowShoot(0); }},
    {"bowShoot2", [] { return BowShoot(1); }},
    {"bowShoot3", [] { return BowShoot(2); }},
    {"arrowHitEnemy", ArrowHitEnemy},
    {"arrowHitNothing", ArrowHitNothing},
    {"gunShoot", GunShoot},
    {"bulletHit", BulletHit},
    {"meleeSwing1", [] { return MeleeSwing(0); }},
    {"meleeSwing2", [] { return MeleeSwing(1); }},
    {"meleeHit", MeleeHit},
    {"enemyHit1", [] { return EnemyHit(0); }},
    {"enemyHit2", [] { return EnemyHit(1); }},
    {"enemyDie1", [] { return EnemyDie(0); }},
    {"enemyDie2", [] { return EnemyDie(1); }},
    {"explosion", Explosion},
    {"burrowSpawn", BurrowSpawn},
    {"grenadeThrow", GrenadeThrow},
    {"allySummon", AllySummon},
    {"fortressHit", FortressHit},
    {"musicBattle", MusicBattle},
    {"musicMenu", [] { return MusicGentle(96, 0, W::Triangle, 0.1f); }},
    {"musicMap", MusicMap},
}};

// Copied out of kSounds, so it has to stay below it: within a file, such objects are initialised
// from top to bottom. The views point at string literals and stay valid for the whole run.
const std::array<std::string_view, kSounds.size()> kNames = [] {
  std::array<std::string_view, kSounds.size()> names{};
  for (size_t i = 0; i < kSounds.size(); ++i)
    names[i] = kSounds[i].name;
  return names;
}();

}  // namespace

// The names come in the table's order, and the span may be kept because the array behind it is
// never freed during the run.
std::span<const std::string_view> GameSoundNames() {
  return kNames;
}

// Judges by the prefix alone, case included, and does not check that the table has such a sound.
bool IsGameMusic(std::string_view name) {
  return name.starts_with("music");
}

// Searches the table from the top and builds the recipe at the match. An unknown name returns
// false and leaves recipe as the caller had it.
bool GameSoundRecipe(std::string_view name, SoundRecipe& recipe) {
  for (const Entry& e : kSounds) {
    if (e.name == name) {
      recipe = e.make();
      return true;
    }
  }
  return false;
}

// An unknown name is logged and gives a default, empty clip instead of stopping the game. The
// recipe is built anew on every call, so a caller that plays a sound often should keep the clip.
AudioClip MakeGameSound(std::string_view name) {
  SoundRecipe recipe;
  if (!GameSoundRecipe(name, recipe)) {
    Log::Warning("MakeGameSound: no sound named \"" + std::string(name) + "\"");
    return {};
  }
  return Synthesize(std::string(name), recipe);
}

}  // namespace rampart
