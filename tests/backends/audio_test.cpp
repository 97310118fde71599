// Audio clips, the recording audio backend, the synthesiser and the named game sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "content/game_sounds.h"
#include "platform/audio/synth.h"
#include "platform/base/log.h"
#include "platform/headless/recording_audio_backend.h"

namespace rampart {
namespace {

// Builds short clips and pushes them through a recording backend, a software synthesiser and the
// catalogue of named sounds, then checks what comes out. The backend tests make calls and read
// back the event history, the per-name counts and the music channel, moving time on by hand with
// Advance. The synthesiser tests judge rendered samples by measures such as zero crossings and
// roughness rather than by exact waveforms. The catalogue tests loop over GameSoundNames, so a
// newly added name is checked without editing them. No test shares a backend with another, so
// their order does not matter.
AudioClip Beep(const char* name, int samples = 441) {
  return AudioClip(name, std::vector<float>(samples, 0.25f));
}

TEST(AudioClipTest, CopiesShareIdentityAndBadSamplesAreTamed) {
  // Samples are limited to -1..1 and NaN becomes 0, so 2.0 is stored as 1.0 and -3.0 as -1.0.
  AudioClip a("a", std::vector<float>{0.5f, 2.0f, -3.0f, NAN});
  AudioClip copy = a;
  // The same name on purpose: a clip's id comes from its creation, not from its name, and a copy
  // keeps it.
  AudioClip other("a", std::vector<float>{0.5f});
  EXPECT_EQ(copy.Id(), a.Id());
  EXPECT_NE(other.Id(), a.Id());
  EXPECT_EQ(std::vector<float>(a.Samples().begin(), a.Samples().end()),
            (std::vector<float>{0.5f, 1.0f, -1.0f, 0.0f}));
  EXPECT_FALSE(AudioClip().IsValid());
  EXPECT_EQ(AudioClip().Id(), 0u);
  EXPECT_FALSE(AudioClip("bad rate", std::vector<float>{1}, 0).IsValid());
  EXPECT_FLOAT_EQ(AudioClip("s", std::vector<float>(22050), 44100).Length(), 0.5f);
  // Integer samples are divided by 32768: 16384 gives 0.5 and -32768 gives exactly -1.0.
  const int16_t pcm[] = {16384, -32768};
  AudioClip fromInt("i", pcm);
  EXPECT_FLOAT_EQ(fromInt.Samples()[0], 0.5f);
  EXPECT_FLOAT_EQ(fromInt.Samples()[1], -1.0f);
}

TEST(RecordingAudioTest, RecordsOneShotsWithNameAndClampedVolume) {
  RecordingAudioBackend audio;
  AudioClip click = Beep("soundClick");
  audio.PlayOneShot(click, 0.3f);
  audio.PlayOneShot(click, 4.0f);
  // A NaN volume is still recorded, at volume 0, while the invalid clip on the next call leaves no
  // event. Four calls therefore give three events.
  audio.PlayOneShot(click, NAN);
  audio.PlayOneShot(AudioClip(), 1.0f);  // no clip: nothing
  ASSERT_EQ(audio.Events().size(), 3u);
  EXPECT_EQ(audio.Events()[0].clip, "soundClick");
  EXPECT_EQ(audio.Events()[0].clipId, click.Id());
  EXPECT_FLOAT_EQ(audio.Events()[0].volume, 0.3f);
  EXPECT_FLOAT_EQ(audio.Events()[1].volume, 1.0f);
  EXPECT_FLOAT_EQ(audio.Events()[2].volume, 0.0f);
  EXPECT_EQ(audio.CountOneShots("soundClick"), 3);
  EXPECT_TRUE(audio.IsSilent());
}

// A long headless run stays flat: the history keeps the last events only, while the counts and
// the last event of each kind stay exact.
TEST(RecordingAudioTest, TheHistoryKeepsTheLastEventsAndCountsEveryOne) {
  RecordingAudioBackend audio(4);
  EXPECT_EQ(audio.HistoryCapacity(), 4u);
  AudioClip hit = Beep("hit"), die = Beep("die"), music = Beep("music");
  audio.PlayMusic(music);
  // i = 2, 5 and 8 play "die" and the other seven play "hit", with volumes rising from 0.0 to 0.9
  // so that each event can be told apart.
  for (int i = 0; i < 10; ++i)
    audio.PlayOneShot(i % 3 == 2 ? die : hit, 0.1f * static_cast<float>(i));
  const std::vector<AudioEvent> kept = audio.Events();
  ASSERT_EQ(kept.size(), 4u);
  for (size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kept[i].call, AudioCall::OneShot);
    EXPECT_FLOAT_EQ(kept[i].volume, 0.1f * static_cast<float>(6 + i));  // the last four, in order
  }
  // One PlayMusic plus ten one-shots, although the ring holds only four.
  EXPECT_EQ(audio.EventCount(), 11u);
  EXPECT_EQ(audio.CountOneShots("hit"), 7);
  EXPECT_EQ(audio.CountOneShots("die"), 3);
  ASSERT_NE(audio.Last(AudioCall::PlayMusic), nullptr);  // long out of the ring
  EXPECT_EQ(audio.Last(AudioCall::PlayMusic)->clip, "music");
  EXPECT_FLOAT_EQ(audio.Last(AudioCall::OneShot)->volume, 0.9f);

  // Clearing empties the ring and also resets the totals, the counts by name and the last event of
  // each kind. The play that follows shows that the ring fills again from its start.
  audio.ClearEvents();
  EXPECT_TRUE(audio.Events().empty());
  EXPECT_EQ(audio.EventCount(), 0u);
  EXPECT_EQ(audio.CountOneShots("hit"), 0);
  EXPECT_EQ(audio.Last(AudioCall::PlayMusic), nullptr);
  audio.PlayOneShot(die, 1.0f);
  ASSERT_EQ(audio.Events().size(), 1u);
  EXPECT_EQ(audio.Events()[0].clip, "die");

  // The default history is bounded too.
  RecordingAudioBackend standard;
  for (size_t i = 0; i < RecordingAudioBackend::kDefaultHistory + 100; ++i)
    standard.PlayOneShot(hit, 0.5f);
  EXPECT_EQ(standard.Events().size(), RecordingAudioBackend::kDefaultHistory);
  EXPECT_EQ(standard.CountOneShots("hit"),
            static_cast<int>(RecordingAudioBackend::kDefaultHistory) + 100);
}

TEST(RecordingAudioTest, MusicChannelReplacesMutesAndStops) {
  RecordingAudioBackend audio;
  AudioClip a = Beep("musicA"), b = Beep("musicB");
  // The volume is set before there is any music, so the channel has to hold it itself rather than
  // take it from a clip.
  audio.SetMusicVolume(0.5f);
  audio.PlayMusic(a);
  audio.SetMusicMuted(true);
  EXPECT_TRUE(audio.IsMusicPlaying());  // muted music keeps running
  audio.PlayMusic(b);
  EXPECT_EQ(audio.MusicClip().Name(), "musicB");
  EXPECT_TRUE(audio.MusicMuted());  // mute and volume survive a new clip
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.5f);
  audio.PlayMusic(AudioClip());  // ignored
  EXPECT_EQ(audio.MusicClip().Name(), "musicB");
  audio.StopMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
  // Last reports the most recent PlayMusic call, not what is playing now, so it still answers
  // after StopMusic. The invalid clip left no event, or the name here would not be "musicB".
  const AudioEvent* last = audio.Last(AudioCall::PlayMusic);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->clip, "musicB");
  EXPECT_TRUE(last->flag);
  EXPECT_TRUE(audio.Last(AudioCall::MusicMute)->flag);
}

TEST(RecordingAudioTest, NonLoopingMusicEndsAfterItsLength) {
  RecordingAudioBackend audio;
  // 44100 samples last about one second, so the music is still playing after 0.6 s and over after
  // 1.2 s.
  audio.PlayMusic(Beep("jingle", 44100), false);
  audio.Advance(0.6f);
  EXPECT_TRUE(audio.IsMusicPlaying());
  audio.Advance(0.6f);
  EXPECT_FALSE(audio.IsMusicPlaying());
  audio.PlayMusic(Beep("loop", 441), true);
  audio.Advance(100.0f);
  EXPECT_TRUE(audio.IsMusicPlaying());
}

TEST(RecordingAudioTest, SuspendedItDropsOneShotsAndHoldsTheMusicWhereItIs) {
  RecordingAudioBackend audio;
  audio.PlayMusic(Beep("jingle", 44100), false);
  audio.Advance(0.6f);
  audio.SetSuspended(true);
  audio.PlayOneShot(Beep("click", 441), 1.0f);
  // These ten seconds must not count: the jingle had about 0.4 s left and would otherwise end
  // here. After the return, another 0.6 s does finish it.
  audio.Advance(10.0f);
  EXPECT_EQ(audio.CountOneShots("click"), 0);
  EXPECT_TRUE(audio.IsMusicPlaying()) << "the music waits for the return";
  audio.SetSuspended(false);
  audio.PlayOneShot(Beep("click", 441), 1.0f);
  // One, not two: the click played during suspension was dropped, not queued for later.
  EXPECT_EQ(audio.CountOneShots("click"), 1);
  audio.Advance(0.6f);
  EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST(EnvelopeTest, FollowsAttackDecaySustainAndRelease) {
  // Attack 0.1 s, decay 0.1 s, sustain level 0.5, release 0.2 s.
  Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
  const float gate = 1.0f;
  struct Case {
    float t, level;
  };
  // At 0.15 s the decay is halfway from 1.0 to 0.5, hence 0.75. At 1.1 s the release is half done
  // and the level is 0.5 * 0.5 * 0.5 = 0.125, so the release falls as a square; a straight line
  // would give 0.25.
  for (Case c : {Case{-0.1f, 0.0f}, Case{0.0f, 0.0f}, Case{0.05f, 0.5f}, Case{0.1f, 1.0f},
                 Case{0.15f, 0.75f}, Case{0.5f, 0.5f}, Case{1.1f, 0.125f}, Case{1.2f, 0.0f},
                 Case{5.0f, 0.0f}}) {
    EXPECT_NEAR(e.Level(c.t, gate), c.level, 1e-4f) << "t=" << c.t;
  }
  // A gate shorter than the attack releases from where the attack had got to.
  EXPECT_NEAR(e.Level(0.05f, 0.05f), 0.5f, 1e-4f);
  EXPECT_LT(e.Level(0.1f, 0.05f), 0.5f);
}

// Counts changes of sign, with zero taken as positive. A plain wave crosses twice per cycle, so
// one second at 440 Hz gives about 880. Spans of fewer than two samples give 0.
int ZeroCrossings(std::span<const float> s) {
  int n = 0;
  for (size_t i = 1; i < s.size(); ++i)
    n += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
  return n;
}

TEST(SynthTest, OscillatorsPlayTheirPitchAndSweepsEndWhereAsked) {
  EXPECT_FLOAT_EQ(NoteFrequency(69), 440.0f);
  // Twelve semitones above note 69 is one octave, which doubles 440 to 880.
  EXPECT_NEAR(NoteFrequency(81), 880.0f, 1e-3f);
  for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle}) {
    SoundRecipe r;
    SynthVoice v;
    v.wave = w;
    v.frequency = 440;
    v.duration = 1.0f;
    // No attack, decay or release and full sustain, so that only the oscillator decides where the
    // signal crosses zero.
    v.envelope = {0, 0, 1, 0};
    r.Add(v);
    std::vector<float> s = RenderRecipe(r);
    EXPECT_NEAR(ZeroCrossings(s), 880, 6) << static_cast<int>(w);
  }
  SoundRecipe sweep;
  SynthVoice v;
  v.frequency = 200;
  v.frequencyEnd = 800;
  v.duration = 1.0f;
  v.envelope = {0, 0, 1, 0};
  sweep.Add(v);
  std::vector<float> s = RenderRecipe(sweep);
  std::span<const float> all(s);
  // 1.07 and 0.93 are the mean pitch over the first and last tenth of a second relative to 200 and
  // 800 Hz, for a sweep that rises by equal ratios. That makes about 43 crossings at the start and
  // 149 at the end.
  EXPECT_NEAR(ZeroCrossings(all.subspan(0, 4410)), 2 * 200 * 0.1 * 1.07, 8);  // first 0.1 s
  EXPECT_NEAR(ZeroCrossings(all.subspan(s.size() - 4410)), 2 * 800 * 0.1 * 0.93, 10);
}

TEST(SynthTest, LowPassFilterTakesTheEdgeOffNoise) {
  // Total sample-to-sample change divided by total level, so that a filter which merely made the
  // noise quieter would not pass as smoother.
  auto roughness = [](const std::vector<float>& s) {
    double d = 0, e = 0;
    for (size_t i = 1; i < s.size(); ++i)
      d += std::fabs(s[i] - s[i - 1]), e += std::fabs(s[i]);
    return d / e;
  };
  SoundRecipe open, filtered;
  SynthVoice n;
  n.wave = Waveform::Noise;
  n.frequency = 44100;
  n.duration = 0.5f;
  open.Add(n);
  // Changes the voice after it was added to the open recipe, so the comparison depends on Add
  // keeping its own copy.
  n.lowPass = 500;
  filtered.Add(n);
  EXPECT_GT(roughness(RenderRecipe(open)), 5 * roughness(RenderRecipe(filtered)));
}

TEST(SynthTest, LoopedRecipesWrapTheTailAroundToTheStart) {
  SoundRecipe r;
  r.loop = true;
  r.length = 1.0f;
  SynthVoice late;
  // The note starts 0.05 s before the end of a one-second loop and lasts longer than that. Its
  // remainder has to be mixed in from sample 0, and the buffer must not grow.
  late.start = 0.95f;
  late.duration = 0.2f;
  late.envelope = {0.01f, 0, 1, 0.05f};
  r.Add(late);
  std::vector<float> s = RenderRecipe(r);
  ASSERT_EQ(s.size(), 44100u);
  float startEnergy = 0;
  for (int i = 0; i < 4410; ++i)
    startEnergy = std::max(startEnergy, std::fabs(s[i]));
  EXPECT_GT(startEnergy, 0.3f);  // the note that crossed the end sounds at the start
  r.loop = false;
  // Without looping the explicit length still fixes the size, and the late note does not extend
  // the buffer.
  EXPECT_FLOAT_EQ(RenderRecipe(r).size(), 44100u);
}

// Sums in double because a long clip adds up over a million small squares. An empty span returns 0
// instead of dividing by zero.
float Rms(std::span<const float> s) {
  double sum = 0;
  for (float v : s)
    sum += v * v;
  return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / s.size()));
}

TEST(GameSoundsTest, EveryNamedSoundIsAudibleBoundedAndOfAPlausibleLength) {
  ASSERT_GE(GameSoundNames().size(), 30u);
  for (std::string_view name : GameSoundNames()) {
    AudioClip clip = MakeGameSound(name);
    SCOPED_TRACE(std::string(name));
    ASSERT_TRUE(clip.IsValid());
    EXPECT_EQ(clip.Name(), name);
    EXPECT_EQ(clip.SampleRate(), kAudioSampleRate);
    // The span only views the clip's samples, so the clip must stay a named local for as long as s
    // is used.
    std::span<const float> s = clip.Samples();
    float peak = 0;
    for (float v : s)
      peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, kPeakLimit + 1e-4f);
    EXPECT_GT(Rms(s), 0.01f);
    double mean = 0;
    for (float v : s)
      mean += v;
    EXPECT_LT(std::fabs(mean / s.size()), 0.01);  // no constant offset (thumps on start/stop)
    if (IsGameMusic(name)) {
      EXPECT_GE(clip.Length(), 4.0f);
      EXPECT_LE(clip.Length(), 30.0f);
    } else {
      EXPECT_GE(clip.Length(), 0.02f);
      EXPECT_LE(clip.Length(), 3.0f);
      // One-shots start and end at silence, so they never click.
      EXPECT_LT(std::fabs(s.front()), 1e-3f);
      EXPECT_LT(std::fabs(s.back()), 1e-3f);
    }
  }
}

TEST(GameSoundsTest, TheSoundManagersClipsAreAllThere) {
  // The range is built from two separate calls, so GameSoundNames must give access to the same
  // container each time.
  const std::set<std::string_view> names(GameSoundNames().begin(), GameSoundNames().end());
  for (const char* n : {"beginSoundInMainMenu", "soundClick",        "coinCollect",
                        "soundVictory",         "soundFail",         "soundPause",
                        "soundShowStagePanel",  "soundPurchased",    "soundUpgrade",
                        "soundNotEnoughCoin",   "soundVictoryPanel", "soundStar1",
                        "soundStar2",           "soundStar3",        "BTsoundOpen",
                        "BTsoundHide",          "BTsoundUseBoost",   "soundTimeUp",
                        "soundTimeDown",        "buyCharacter",      "explosion",
                        "musicBattle"}) {
    EXPECT_TRUE(names.count(n)) << n;
  }
  // The set drops repeated names, so a smaller size than the list means that a name occurs twice.
  EXPECT_EQ(names.size(), GameSoundNames().size()) << "duplicate names";
}

TEST(GameSoundsTest, SoundsAreDistinctAndRepeatable) {
  std::map<std::pair<int, int>, std::string_view> fingerprints;
  for (std::string_view name : GameSoundNames()) {
    AudioClip a = MakeGameSound(name);
    AudioClip b = MakeGameSound(name);
    // The four-iterator form also compares the lengths, so a clip that is merely a prefix of the
    // other fails.
    ASSERT_TRUE(
        std::equal(a.Samples().begin(), a.Samples().end(), b.Samples().begin(), b.Samples().end()))
        << name;
    // The fingerprint is the sample count with the RMS in steps of 0.00001; an RMS of 0.125
    // becomes 12500. Two sounds clash only when both numbers agree.
    auto key = std::make_pair(a.SampleCount(), static_cast<int>(Rms(a.Samples()) * 1e5f));
    // A failed emplace leaves the earlier entry in place, so the message can name the sound that
    // was there first.
    auto [it, fresh] = fingerprints.emplace(key, name);
    EXPECT_TRUE(fresh) << name << " sounds like " << it->second;
  }
}

TEST(GameSoundsTest, MusicLoopsWithoutAClickAtTheSeam) {
  for (std::string_view name : GameSoundNames()) {
    if (!IsGameMusic(name)) continue;
    SCOPED_TRACE(std::string(name));
    AudioClip clip = MakeGameSound(name);
    std::span<const float> s = clip.Samples();
    std::vector<float> steps;
    for (size_t i = 1; i < s.size(); ++i)
      steps.push_back(std::fabs(s[i] - s[i - 1]));
    // Puts the 99.9th percentile step at its sorted position without sorting the rest. With 176399
    // steps that is index 176222, with 176 steps at least as large after it. The next line must
    // read the same index.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
    float typicalLargeStep = steps[steps.size() * 999 / 1000];
    // On repeat the last sample is followed by the first, so this difference is the step heard at
    // the seam. It may be as large as the track's own big steps, or 0.01 in a very quiet track.
    float seam = std::fabs(s.front() - s.back());
    EXPECT_LE(seam, std::max(typicalLargeStep, 0.01f));
  }
}

TEST(GameSoundsTest, UnknownNamesGiveNoClipAndAWarning) {
  // The capture has to exist before the call whose warning it is to catch.
  LogCapture log;
  EXPECT_FALSE(MakeGameSound("kazoo").IsValid());
  EXPECT_TRUE(log.ContainsFragment("kazoo"));
}

}  // namespace
}  // namespace rampart
