// The menu's sound: the opening jingle on the first visit of a run only, the menu's music, and
// the two switches with their icons and volumes.
#include <gtest/gtest.h>

#include "main_menu_fixture.h"
#include "platform/ui/image.h"

namespace rampart {
namespace {

// The tests read two sources: the audio backend's log of calls, which tells what was started or
// muted and how often, and SoundManager's volumes, which follow the switches in GlobalValue. The
// first visit is marked by isFirstOpenMainMenu, which OpenMenu clears, so opening the menu a
// second time in one test stands for a later visit. Where only the later visit matters, the log is
// cleared in between.
class MenuSoundTest : public MainMenuTest {
 protected:
  // Without a clip name every event of that call counts; with one, the clip has to match as well.
  int Count(AudioCall call, const char* clip = nullptr) {
    int n = 0;
    for (const AudioEvent& e : audio().Events()) {
      if (e.call == call && (clip == nullptr || e.clip == clip)) ++n;
    }
    return n;
  }
  // Mute and unmute are the same call with a different flag, so only events with the flag set are
  // added.
  int Mutes() {
    int n = 0;
    for (const AudioEvent& e : audio().Events())
      n += e.call == AudioCall::MusicMute && e.flag;
    return n;
  }
};

TEST_F(MenuSoundTest, TheFirstVisitMutesTheMusicForTheJingleThenStartsTheMenuMusic) {
  OpenMenu();
  EXPECT_FALSE(GlobalValue::isFirstOpenMainMenu);
  EXPECT_EQ(audio().CountOneShots("beginSoundInMainMenu"), 1);
  EXPECT_TRUE(audio().MusicMuted());
  const float jingle = SoundManager::Instance->beginSoundInMainMenu.Length();
  // The checks below stand 0.05 s before and after the jingle's end, which makes sense only for a
  // clip clearly longer than that.
  ASSERT_GT(jingle, 0.5f);
  // The scene may already have started this music under the mute, so the test compares with the
  // count so far instead of expecting exactly one.
  const int startsBefore = Count(AudioCall::PlayMusic, "musicMenu");

  // For a jingle of 2 s this stops at 1.95 s, still muted, and the next run reaches 2.05 s, when
  // the music must be back.
  Run(jingle - 0.05);
  EXPECT_TRUE(audio().MusicMuted()) << "the music waits for the whole jingle";
  Run(0.1);
  EXPECT_FALSE(audio().MusicMuted());
  EXPECT_EQ(Count(AudioCall::PlayMusic, "musicMenu"), startsBefore + 1)
      << "the menu's music starts again from its beginning after the jingle";
  EXPECT_EQ(audio().MusicClip().Name(), "musicMenu");
}

TEST_F(MenuSoundTest, LaterVisitsInTheSameRunNeitherJingleNorPauseTheMusic) {
  OpenMenu();
  // The first visit's jingle has to be over before the log is cleared, or its unmute and music
  // start would be counted for the second visit.
  Run(3.0);
  audio().ClearEvents();
  OpenMenu();
  Run(3.0);
  EXPECT_EQ(audio().CountOneShots("beginSoundInMainMenu"), 0);
  EXPECT_EQ(Mutes(), 0);
  EXPECT_EQ(Count(AudioCall::PlayMusic, "musicMenu"), 1) << "only the scene's own start";
  EXPECT_FALSE(audio().MusicMuted());
}

TEST_F(MenuSoundTest, EachSwitchTappedTwiceComesBackToItsIconAndVolume) {
  OpenMenu();
  // A volume other than 1 shows whether switching the music on restores the set volume or merely
  // full volume.
  SoundManager::Instance->musicsGameVolume = 0.35f;
  harness.Step(1);
  Image* soundIcon = home().soundImage.Get();
  Image* musicIcon = home().musicImage.Get();
  ASSERT_NE(soundIcon, nullptr);
  ASSERT_NE(musicIcon, nullptr);
  const auto soundOn = home().soundImageOn.texture;
  const auto musicOn = home().musicImageOn.texture;
  EXPECT_EQ(soundIcon->sprite.texture, soundOn);
  EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 1.0f);
  EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.35f);

  // The switch is called directly, not tapped, so a button's own click cannot enter the count at
  // the end.
  home().TurnSound();
  harness.Step(1);
  EXPECT_FALSE(GlobalValue::isSound);
  EXPECT_EQ(soundIcon->sprite.texture, home().soundImageOff.texture);
  EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 0.0f);
  home().TurnSound();
  harness.Step(1);
  EXPECT_TRUE(GlobalValue::isSound);
  EXPECT_EQ(soundIcon->sprite.texture, soundOn);
  EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 1.0f);

  home().TurnMusic();
  harness.Step(1);
  EXPECT_FALSE(GlobalValue::isMusic);
  EXPECT_EQ(musicIcon->sprite.texture, home().musicImageOff.texture);
  EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.0f);
  home().TurnMusic();
  harness.Step(1);
  EXPECT_EQ(musicIcon->sprite.texture, musicOn);
  EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.35f) << "the menu music's volume, not 1";
  // The switches make no click of their own.
  EXPECT_EQ(audio().CountOneShots("soundClick"), 0);
}

TEST_F(MenuSoundTest, SwitchesSetInAnotherSceneShowOnTheMenuAtOnce) {
  // Both switches are set before the menu exists, and no extra frame is run after OpenMenu: icons
  // and volumes must be right as soon as it is open.
  GlobalValue::isSound = false;
  GlobalValue::isMusic = false;
  OpenMenu();
  EXPECT_EQ(home().soundImage->sprite.texture, home().soundImageOff.texture);
  EXPECT_EQ(home().musicImage->sprite.texture, home().musicImageOff.texture);
  EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 0.0f);
  EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.0f);
}

}  // namespace
}  // namespace rampart
