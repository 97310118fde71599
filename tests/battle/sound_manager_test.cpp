// The sound manager's two outputs and its volume rules, heard through the recording backend.
#include <gtest/gtest.h>

#include <vector>

#include "battle/sound_manager.h"
#include "battle_fixture.h"
#include "platform/core/scene_node.h"

namespace rampart {
namespace {

// Sound requests are made through the SoundManager and checked against the events and music state
// kept by the recording backend. Tone supplies short constant clips that differ by name, and
// LoadWithManager places one manager in a scene and runs its first frame, which starts the music.
// That start is recorded as well, so tests that count calls or rule them out clear the events
// after loading. Effects are seen as one-shot events, while music is seen as a clip with a volume
// and a mute state.
AudioClip Tone(const char* name) {
  return AudioClip(name, std::vector<float>(441, 0.25f));
}

class SoundManagerTest : public BattleTest {
 protected:
  // A scene holding one sound manager with a music clip and a click; its first frame runs.
  void LoadWithManager(float musicVolume = 0.5f) {
    // The fields are filled in during the load, before the first frame on which the manager reads
    // its clip and volume to start the music.
    Load([this, musicVolume](Scene& s) {
      manager = s.CreateNode("SoundManager").AddScript<SoundManager>();
      manager->musicsGame = music;
      manager->musicsGameVolume = musicVolume;
      manager->soundClick = click;
    });
    loop.Step();
  }
  // Counts one-shots only, so music and volume calls in the same recording do not disturb the
  // number.
  int OneShots() {
    int n = 0;
    for (const AudioEvent& e : audio().Events())
      n += e.call == AudioCall::OneShot;
    return n;
  }

  AudioClip music = Tone("music");
  AudioClip click = Tone("click");
  AudioClip boom = Tone("boom");
  SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, FirstFrameStartsTheSceneMusicLoopingAtItsVolume) {
  LoadWithManager(0.8f);
  EXPECT_EQ(SoundManager::Instance, manager);
  EXPECT_TRUE(audio().IsMusicPlaying());
  EXPECT_EQ(audio().MusicClip().Id(), music.Id());
  ASSERT_NE(audio().Last(AudioCall::PlayMusic), nullptr);
  EXPECT_TRUE(audio().Last(AudioCall::PlayMusic)->flag);  // loops
  EXPECT_FLOAT_EQ(audio().MusicVolume(), 0.8f);
  EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.8f);
  EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 1.0f);
}

TEST_F(SoundManagerTest, MusicSwitchedOffStartsTheMusicSilentAndSwitchingOnKeepsItRunning) {
  // Set before loading so that the first frame sees it. The music then runs at volume 0 instead of
  // not starting, and switching it on later only has to raise the volume.
  GlobalValue::isMusic = false;
  LoadWithManager(0.8f);
  EXPECT_TRUE(audio().IsMusicPlaying());
  EXPECT_EQ(audio().MusicVolume(), 0.0f);
  audio().ClearEvents();
  SoundManager::MusicVolume(manager->musicsGameVolume);  // what the music switch does
  EXPECT_FLOAT_EQ(audio().MusicVolume(), 0.8f);
  EXPECT_EQ(audio().Last(AudioCall::PlayMusic), nullptr);  // not restarted
}

TEST_F(SoundManagerTest, EffectVolumeRules) {
  struct Case {
    const char* name;
    bool isSound;
    float soundVolume;
    bool withVolume;
    float volume;
    int plays;
    float heard;
  };
  // In the second case 0.5 * 0.6 gives 0.3. The isSound switch affects only the form that takes a
  // volume, so the plain effect is still heard at 0.7 with sound off. At output volume 0 no
  // one-shot is recorded at all, rather than one at volume 0.
  const Case cases[] = {
      {"plain effect at the output volume", true, 1.0f, false, 0, 1, 1.0f},
      {"volume scales the output volume", true, 0.5f, true, 0.6f, 1, 0.3f},
      {"sound off silences an effect with volume", false, 1.0f, true, 1.0f, 0, 0},
      {"sound off does not stop a plain effect", false, 0.7f, false, 0, 1, 0.7f},
      {"output volume 0 silences a plain effect", true, 0.0f, false, 0, 1, 0.0f},
  };
  LoadWithManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GlobalValue::isSound = c.isSound;
    SoundManager::SoundVolume(c.soundVolume);
    // Cleared after the volume has been set, so only the effect itself is counted.
    audio().ClearEvents();
    if (c.withVolume) {
      SoundManager::PlaySfx(boom, c.volume);
    } else {
      SoundManager::PlaySfx(boom);
    }
    ASSERT_EQ(OneShots(), c.plays);
    if (c.plays) {
      EXPECT_NEAR(audio().Last(AudioCall::OneShot)->volume, c.heard, 1e-6f);
    }
  }
}

TEST_F(SoundManagerTest, ClipListsPickOneClipAndAnEmptyListPlaysNothing) {
  LoadWithManager();
  audio().ClearEvents();
  // Both forms must return before choosing an index, because an empty list has no valid one.
  SoundManager::PlaySfx(std::span<const AudioClip>{});
  SoundManager::PlaySfx(std::span<const AudioClip>{}, 1.0f);
  EXPECT_EQ(OneShots(), 0);
  const std::vector<AudioClip> clips = {Tone("a"), Tone("b"), Tone("c")};
  // With even picks, the chance of one given clip never coming up in 30 tries is (2/3)^30, about 5
  // in a million, so the check for all three is dependable.
  for (int i = 0; i < 30; ++i)
    SoundManager::PlaySfx(clips, 0.5f);
  EXPECT_EQ(OneShots(), 30);
  int seen = 0;
  for (const char* name : {"a", "b", "c"})
    seen += audio().CountOneShots(name) > 0;
  EXPECT_EQ(seen, 3);  // every clip can come up
}

TEST_F(SoundManagerTest, PauseMusicMutesWithoutStopping) {
  LoadWithManager();
  audio().ClearEvents();
  // Muting is separate from both volume and playback. With neither a stop nor a new start
  // recorded, the same music simply goes on and can be heard again after unmuting.
  SoundManager::PauseMusic(true);
  EXPECT_TRUE(audio().MusicMuted());
  EXPECT_TRUE(audio().IsMusicPlaying());
  EXPECT_EQ(audio().MusicClip().Id(), music.Id());
  EXPECT_EQ(audio().Last(AudioCall::PlayMusic), nullptr);
  EXPECT_EQ(audio().Last(AudioCall::StopMusic), nullptr);
  SoundManager::PauseMusic(false);
  EXPECT_FALSE(audio().MusicMuted());
  EXPECT_TRUE(audio().IsMusicPlaying());
}

TEST_F(SoundManagerTest, PlayMusicReplacesTheClipAndTheVolumeRuleDependsOnTheForm) {
  LoadWithManager(0.5f);
  const AudioClip other = Tone("other");
  SoundManager::PlayMusic(other);  // without volume: volume unchanged
  EXPECT_EQ(audio().MusicClip().Id(), other.Id());
  EXPECT_FLOAT_EQ(audio().MusicVolume(), 0.5f);
  SoundManager::PlayMusic(music, 0.9f);
  EXPECT_EQ(audio().MusicClip().Id(), music.Id());
  EXPECT_FLOAT_EQ(audio().MusicVolume(), 0.9f);
  // Clearing here lets the empty event list prove that a missing clip causes no call at all, not
  // even the volume change to 0.1.
  audio().ClearEvents();
  SoundManager::PlayMusic(AudioClip{});  // a missing clip changes nothing
  SoundManager::PlayMusic(AudioClip{}, 0.1f);
  EXPECT_TRUE(audio().Events().empty());
  EXPECT_EQ(audio().MusicClip().Id(), music.Id());
}

TEST_F(SoundManagerTest, ClickPlaysTheClickSound) {
  LoadWithManager();
  audio().ClearEvents();
  // The static call and the member function must lead to the same clip, so two one-shots are
  // expected.
  SoundManager::Click();
  manager->ClickBut();
  EXPECT_EQ(audio().CountOneShots("click"), 2);
}

TEST_F(SoundManagerTest, WithoutAManagerEverythingIsSkipped) {
  Load([](Scene&) {});
  EXPECT_EQ(SoundManager::Instance, nullptr);
  SoundManager::PlaySfx(boom);
  SoundManager::PlaySfx(boom, 1.0f);
  SoundManager::Click();
  SoundManager::PlayMusic(music, 1.0f);
  SoundManager::PauseMusic(true);
  SoundManager::SoundVolume(0.2f);
  EXPECT_TRUE(audio().Events().empty());
  // The 0.2 set above had no manager to hold it, and reading the volume without a manager gives 0.
  EXPECT_EQ(SoundManager::SoundVolume(), 0.0f);
}

TEST_F(SoundManagerTest, ADestroyedManagerIsNoLongerTheInstance) {
  LoadWithManager();
  manager->Node().Destroy();
  // The node goes away during this step, and the static Instance has to be cleared with it, or the
  // next call would use a deleted object.
  loop.Step();
  EXPECT_EQ(SoundManager::Instance, nullptr);
  SoundManager::PlaySfx(boom);  // no dangling manager is used
  EXPECT_EQ(audio().CountOneShots("boom"), 0);
}

}  // namespace
}  // namespace rampart
