// Gamepads through SDL's game-controller API, on SDL's virtual joysticks (no real pad needed):
// a pad with a mapping is opened when plugged in, its buttons and left stick reach the input
// state, unplugging it releases what it held; a joystick without a mapping is ignored with one
// log line.
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>
#include <string>

#include "platform/base/log.h"
#include "platform/input/input_state.h"
#include "platform/sdl/sdl_input_backend.h"

namespace rampart {
namespace {

// The virtual controller's layout: SDL maps a virtual pad with 15 buttons and 6 axes by the
// standard button and axis order.
constexpr int kAxes = SDL_CONTROLLER_AXIS_MAX;
constexpr int kButtons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;

class SdlGamepadTest : public ::testing::Test {
 protected:
  void Frame() {
    state.NewFrame();
    SDL_JoystickUpdate();
    input.Poll(state);
  }

  LogCapture log;
  SdlInputBackend input;
  InputState state;
};

TEST_F(SdlGamepadTest, APluggedPadIsOpenedReportsButtonsAndStickAndReleasesThemWhenUnplugged) {
  const int device =
      SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kAxes, kButtons, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  Frame();
  EXPECT_EQ(state.PadsConnected(), 1);
  EXPECT_TRUE(state.PadWasAdded());

  SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(stick, nullptr);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 1);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -30000);
  Frame();
  EXPECT_TRUE(state.PadPressed(PadButton::Start));
  EXPECT_TRUE(state.PadHeld(PadButton::RightShoulder));
  EXPECT_TRUE(state.PadPressed(PadButton::StickUp)) << "stick up is negative y";
  EXPECT_NEAR(state.PadStickDeflection().y, -30000.0f / 32767.0f, 1e-4f);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 0);
  Frame();
  EXPECT_TRUE(state.PadReleased(PadButton::Start));

  SDL_JoystickDetachVirtual(device);
  Frame();
  EXPECT_TRUE(state.PadWasRemoved());
  EXPECT_EQ(state.PadsConnected(), 0);
  EXPECT_FALSE(state.PadHeld(PadButton::RightShoulder));
  EXPECT_FALSE(state.PadHeld(PadButton::StickUp));
}

TEST_F(SdlGamepadTest, AJoystickWithoutAMappingIsIgnoredWithOneLogLine) {
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  ASSERT_FALSE(SDL_IsGameController(device));
  Frame();
  Frame();
  EXPECT_EQ(state.PadsConnected(), 0);
  EXPECT_FALSE(state.PadWasAdded());
  int lines = 0;
  for (const LogEntry& e : log.Entries())
    if (e.message.find("no known button mapping") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
  SDL_JoystickDetachVirtual(device);
  Frame();
  EXPECT_FALSE(state.PadWasRemoved()) << "it was never a pad";
}

TEST(SdlGamepadMappingTest, EveryStandardButtonHasItsOwnPadButton) {
  std::set<PadButton> seen;
  for (int b = SDL_CONTROLLER_BUTTON_A; b <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT; ++b) {
    const PadButton mapped = SdlGameControllers::MapButton(b);
    EXPECT_NE(mapped, PadButton::None) << b;
    EXPECT_TRUE(seen.insert(mapped).second) << b;
  }
  EXPECT_EQ(SdlGameControllers::MapButton(SDL_CONTROLLER_BUTTON_MISC1), PadButton::None);
  EXPECT_EQ(SdlGameControllers::MapButton(-1), PadButton::None);
}

}  // namespace
}  // namespace rampart
