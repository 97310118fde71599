// The player's music and effects volumes on top of the sources' own volumes: the music channel
// follows a change at once and keeps it across new music and the game's own volume changes;
// every effect is scaled.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/engine/services.h"
#include "platform/headless/recording_audio_backend.h"

namespace rampart {
namespace {

class AudioGainTest : public ::testing::Test {
 protected:
  ~AudioGainTest() override {
    AudioSource::SetMusicGain(1.0f);
    AudioSource::SetEffectsGain(1.0f);
  }
  RecordingAudioBackend& audio() { return static_cast<RecordingAudioBackend&>(Services::Audio()); }

  ScopedTestServices services_;
  Scene scene_{"Test", 0};
  AudioClip song_{"song", std::vector<float>(441, 0.1f)};
  AudioClip click_{"click", std::vector<float>(441, 0.1f)};
};

TEST_F(AudioGainTest, TheMusicVolumeScalesTheChannelAtOnceAndKeepsScalingIt) {
  auto* music = scene_.CreateNode("Music").AddScript<AudioSource>();
  music->loop = true;
  music->clip = song_;
  music->SetVolume(0.5f);
  music->Play();
  ASSERT_FLOAT_EQ(audio().MusicVolume(), 0.5f);

  AudioSource::SetMusicGain(0.4f);
  EXPECT_FLOAT_EQ(audio().MusicVolume(), 0.2f) << "at once, on the music playing";
  music->SetVolume(1.0f);
  EXPECT_FLOAT_EQ(audio().MusicVolume(), 0.4f) << "the game's own change is scaled too";
  music->Play();
  EXPECT_FLOAT_EQ(audio().MusicVolume(), 0.4f) << "and new music";
  AudioSource::SetMusicGain(7.0f);
  EXPECT_FLOAT_EQ(AudioSource::MusicGain(), 1.0f);
  AudioSource::SetMusicGain(NAN);
  EXPECT_FLOAT_EQ(audio().MusicVolume(), 0.0f);
}

TEST_F(AudioGainTest, TheEffectsVolumeScalesEveryOneShot) {
  auto* fx = scene_.CreateNode("Fx").AddScript<AudioSource>();
  fx->SetVolume(0.8f);
  AudioSource::SetEffectsGain(0.5f);
  fx->PlayOneShot(click_, 0.5f);
  fx->clip = click_;
  fx->Play();
  const std::vector<AudioEvent> events = audio().Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_FLOAT_EQ(events[0].volume, 0.2f);
  EXPECT_FLOAT_EQ(events[1].volume, 0.4f);
}

}  // namespace
}  // namespace rampart
