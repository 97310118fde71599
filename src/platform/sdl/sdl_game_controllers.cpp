/*
 * Turns SDL's gamepad events into calls on the InputState the caller passes in. Handle is the way
 * in: device events open or close the pads in pads_, while button and axis events go on to the
 * state without noting which pad sent them. The pads thus act as one and share a single stick_.
 * The constructor starts the subsystem the events come from, and the destructor closes what is
 * still open.
 */
#include "platform/sdl/sdl_game_controllers.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/base/log.h"

namespace rampart {
namespace {

// Scales SDL's 16-bit axis values to about -1 to 1; 16384 becomes about 0.5.
constexpr float kAxisScale = 1.0f / 32767.0f;

std::string DeviceName(int deviceIndex) {
  const char* name = SDL_JoystickNameForIndex(deviceIndex);
  return name != nullptr && *name != '\0' ? name : "unnamed";
}

}  // namespace

SdlGameControllers::SdlGameControllers() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning(std::string("Gamepads: SDL's game-controller support did not start (") +
                 SDL_GetError() + "); gamepads are not used");
    return;
  }
  started_ = true;
}

SdlGameControllers::~SdlGameControllers() {
  // Pads are closed while the subsystem still runs. It is released only if the constructor got it,
  // since SDL counts the users of a subsystem.
  for (Pad& pad : pads_)
    SDL_GameControllerClose(pad.controller);
  pads_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

PadButton SdlGameControllers::MapButton(int sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::DPadRight;
    default:
      return PadButton::None;
  }
}

bool SdlGameControllers::Handle(const SDL_Event& event, InputState& state) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here which is a device index, as opening needs; in the removed event below it is an
      // instance id, the value pads_ is searched by.
      Add(event.cdevice.which, state);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Remove(event.cdevice.which, state);
      return true;
    case SDL_JOYDEVICEADDED:
      // A pad with a mapping also arrives as a controller (above); this is for the rest.
      if (!SDL_IsGameController(event.jdevice.which)) NoteUnmapped(event.jdevice.which);
      return true;
    case SDL_JOYDEVICEREMOVED:
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
      state.PadButtonDown(MapButton(event.cbutton.button));
      return true;
    case SDL_CONTROLLERBUTTONUP:
      state.PadButtonUp(MapButton(event.cbutton.button));
      return true;
    case SDL_CONTROLLERAXISMOTION:
      // The left stick moves the focus; the other axes have no use yet.
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        // An axis event carries one axis, so stick_ keeps the other's last value and both are
        // sent. SDL's Y grows downward and is passed on unflipped.
        stick_.x = static_cast<float>(event.caxis.value) * kAxisScale;
      } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        stick_.y = static_cast<float>(event.caxis.value) * kAxisScale;
      } else {
        return true;
      }
      state.PadStick(stick_);
      return true;
    default:
      return false;
  }
}

void SdlGameControllers::Add(int deviceIndex, InputState& state) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  auto known = [id](const Pad& p) { return p.instance == id; };
  // A negative id means SDL could not identify the device. A pad already in pads_ is skipped, so
  // it is neither opened nor reported twice.
  if (id < 0 || std::any_of(pads_.begin(), pads_.end(), known)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) {
    Log::Warning("Gamepads: cannot open '" + DeviceName(deviceIndex) + "' (" + SDL_GetError() +
                 ")");
    return;
  }
  pads_.push_back({id, controller});
  Log::Info("Gamepads: '" + DeviceName(deviceIndex) + "' connected");
  state.PadAdded();
}

void SdlGameControllers::Remove(int32_t instance, InputState& state) {
  auto at = std::find_if(pads_.begin(), pads_.end(),
                         [instance](const Pad& p) { return p.instance == instance; });
  // An id that is not in pads_, say because opening it failed, is ignored, so each PadRemoved
  // follows an earlier PadAdded.
  if (at == pads_.end()) return;
  SDL_GameControllerClose(at->controller);
  pads_.erase(at);
  // A pad pulled out mid-push may never report its return to centre; without the reset, the old
  // value would be mixed into the next axis event.
  stick_ = {};
  Log::Info("Gamepads: a gamepad was disconnected");
  state.PadRemoved();
}

void SdlGameControllers::NoteUnmapped(int deviceIndex) {
  // Room for 32 hex digits and the closing NUL.
  char guid[33] = {};
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), guid, sizeof guid);
  Log::Warning("Gamepads: '" + DeviceName(deviceIndex) + "' (" + guid +
               ") ignored: no known button mapping for it");
}

}  // namespace rampart
