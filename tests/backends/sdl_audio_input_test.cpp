// The SDL_mixer backend on SDL's dummy audio driver, its silent mode without a device, and the
// SDL event translation of the input backend.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "content/game_sounds.h"
#include "platform/base/log.h"
#include "platform/sdl/sdl_audio_backend.h"
#include "platform/sdl/sdl_input_backend.h"

namespace rampart {
namespace {

// Exercises the SDL audio backend without sound hardware and the SDL input backend without a
// window. Audio tests choose a driver through the environment before they construct the backend,
// then check what it reports: cached clips, the music clip, and the volume, muted and suspended
// states. The silent test names a driver that does not exist. Input tests build SDL events by hand
// and pass them to Handle, which updates an InputState; NewFrame separates what was pressed in
// this frame from what is merely held.
class SdlAudioTest : public ::testing::Test {
 protected:
  // SDL reads the variable when audio is opened, so it is set before the test body creates its
  // backend. The final 1 replaces a value already in the environment.
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlAudioTest, PlaysOneShotsAndKeepsMusicStateOnTheDummyDevice) {
  SdlAudioBackend audio;
  // Stops here if the dummy device did not open, because silent mode keeps music state too and
  // would hide the failure.
  ASSERT_FALSE(audio.IsSilent());
  AudioClip click = MakeGameSound("soundClick");
  AudioClip music = MakeGameSound("musicBattle");
  for (int i = 0; i < 40; ++i)
    audio.PlayOneShot(click, 0.5f);  // more than there are channels
  // Forty plays of the same clip prepare it once.
  EXPECT_EQ(audio.CachedClips(), 1);
  audio.SetMusicVolume(0.5f);
  audio.PlayMusic(music);
  EXPECT_TRUE(audio.IsMusicPlaying());
  // Muting is separate from stopping and from the volume: the music still counts as playing and
  // the volume stays at 0.5.
  audio.SetMusicMuted(true);
  EXPECT_TRUE(audio.IsMusicPlaying());
  EXPECT_TRUE(audio.MusicMuted());
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.5f);
  EXPECT_EQ(audio.MusicClip().Id(), music.Id());
  audio.StopMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
  // The click and the music; stopping the music does not drop its prepared clip.
  EXPECT_EQ(audio.CachedClips(), 2);
}

// The game in the background: every channel holds still, nothing new starts, and the music
// keeps its clip and state for the return.
TEST_F(SdlAudioTest, SuspendedItPausesEverythingAndDropsNewOneShots) {
  SdlAudioBackend audio;
  ASSERT_FALSE(audio.IsSilent());
  AudioClip click = MakeGameSound("soundClick");
  AudioClip music = MakeGameSound("musicBattle");
  audio.PlayMusic(music);
  audio.SetSuspended(true);
  EXPECT_TRUE(audio.Suspended());
  audio.PlayOneShot(click, 1.0f);
  // The one entry is the music.
  EXPECT_EQ(audio.CachedClips(), 1) << "a one-shot in the background is not even prepared";
  EXPECT_TRUE(audio.IsMusicPlaying());
  audio.PlayMusic(click, false);  // a new clip in the background waits, paused
  EXPECT_EQ(audio.MusicClip().Id(), click.Id());
  audio.SetSuspended(false);
  EXPECT_FALSE(audio.Suspended());
  EXPECT_TRUE(audio.IsMusicPlaying());
  audio.PlayOneShot(click, 1.0f);
  // The click was used as music and as a one-shot but takes a single entry, next to the battle
  // music.
  EXPECT_EQ(audio.CachedClips(), 2);
}

TEST_F(SdlAudioTest, ClipsAtAnotherRateAreConverted) {
  SdlAudioBackend audio;
  ASSERT_FALSE(audio.IsSilent());
  // Half a second of sound: 11025 samples at 22050 Hz.
  AudioClip slow("slow", std::vector<float>(11025, 0.3f), 22050);
  audio.PlayOneShot(slow, 1.0f);
  audio.PlayMusic(slow, false);
  // The one-shot and the music share one converted copy.
  EXPECT_EQ(audio.CachedClips(), 1);
}

TEST(SdlAudioSilentTest, WithoutADeviceItRunsSilentAndSaysSoOnce) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture log;
  {
    SdlAudioBackend audio;
    EXPECT_TRUE(audio.IsSilent());
    AudioClip clip("beep", std::vector<float>(4410, 0.2f));
    audio.PlayOneShot(clip, 1.0f);
    audio.PlayMusic(clip, true);
    EXPECT_TRUE(audio.IsMusicPlaying());  // the music state carries on without sound
    audio.SetMusicMuted(true);
    EXPECT_TRUE(audio.MusicMuted());
    // A second backend in the same process must run silent without repeating the warning.
    SdlAudioBackend second;
    EXPECT_TRUE(second.IsSilent());
  }
  // Put back for tests that run later in this process and do not set the driver themselves.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  int warnings = 0;
  for (const LogEntry& e : log.Entries()) {
    // The condition adds 1 or 0, so only warnings that mention "silent" are counted.
    warnings += e.level == LogLevel::Warning && e.message.find("silent") != std::string::npos;
  }
  EXPECT_EQ(warnings, 1);
}

// Fields not set here stay zero. A repeat other than 0 marks the events the system sends while a
// key is held down.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint8 repeat = 0, Uint16 mod = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

SDL_Event ButtonEvent(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

TEST(SdlInputTest, TranslatesKeysButtonsAndWindowEvents) {
  SdlInputBackend input;
  InputState state;
  input.Handle(KeyEvent(SDL_KEYDOWN, SDLK_LCTRL), state);
  input.Handle(KeyEvent(SDL_KEYDOWN, SDLK_r), state);
  input.Handle(KeyEvent(SDL_KEYDOWN, SDLK_r, 1), state);  // auto-repeat
  EXPECT_TRUE(state.KeyHeld(Key::LeftControl));
  EXPECT_TRUE(state.KeyPressed(Key::R));
  state.NewFrame();
  input.Handle(KeyEvent(SDL_KEYDOWN, SDLK_r, 1), state);
  // R is still down, yet a repeat is no new press: KeyPressed is true only in the frame in which
  // the key went down.
  EXPECT_FALSE(state.KeyPressed(Key::R));
  input.Handle(KeyEvent(SDL_KEYUP, SDLK_r), state);
  EXPECT_TRUE(state.KeyReleased(Key::R));
  input.Handle(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40), state);
  EXPECT_TRUE(state.ButtonPressed(0));
  EXPECT_EQ(state.PointerPosition(), Vec2(30, 40));
  input.Handle(ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 31, 41), state);
  // The right button's release must not be reported for button 0, the left one.
  EXPECT_FALSE(state.ButtonReleased(0));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input.Handle(focus, state);
  EXPECT_TRUE(state.LostFocus());
  EXPECT_FALSE(state.HasFocus());
  // No release event came for the left button. Losing focus has to let go of it, since the release
  // may happen outside the window and never be delivered.
  EXPECT_FALSE(state.ButtonHeld(0));
  focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  input.Handle(focus, state);
  EXPECT_TRUE(state.HasFocus());
  // Minimising counts as leaving the window, with or without a focus event of its own.
  state.NewFrame();
  focus.window.event = SDL_WINDOWEVENT_MINIMIZED;
  input.Handle(focus, state);
  EXPECT_TRUE(state.LostFocus());
  EXPECT_FALSE(state.HasFocus());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  input.Handle(quit, state);
  EXPECT_TRUE(state.QuitRequested());
}

TEST(SdlInputTest, MapsTheKeysTheGameUses) {
  struct Case {
    SDL_Keycode sdl;
    Key key;
  };
  // Letters and digits are checked at both ends of their ranges. Caps Lock stands for keys the
  // game does not use, which map to None.
  for (Case c : {Case{SDLK_a, Key::A}, Case{SDLK_z, Key::Z}, Case{SDLK_0, Key::Digit0},
                 Case{SDLK_9, Key::Digit9}, Case{SDLK_F11, Key::F11}, Case{SDLK_F12, Key::F12},
                 Case{SDLK_ESCAPE, Key::Escape}, Case{SDLK_RETURN, Key::Return},
                 Case{SDLK_LALT, Key::LeftAlt}, Case{SDLK_LEFT, Key::Left},
                 Case{SDLK_CAPSLOCK, Key::None}}) {
    EXPECT_EQ(SdlInputBackend::MapKey(c.sdl), c.key) << KeyName(c.key);
  }
}

}  // namespace
}  // namespace rampart
