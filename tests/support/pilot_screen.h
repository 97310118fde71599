// The screen and hands a self-playing battle needs outside the app: a 1280x720 recording
// renderer installed as the process renderer (the HUD lays out on it and the pilot reads its
// controls' places from it) and a scripted input that the loop polls every frame, where the
// pilot's taps and drags arrive as a player's would. Hook it into a Loop with SetHooks and hand
// `input` to AddAutoplay.
#pragma once

#include "platform/core/loop.h"
#include "platform/engine/services.h"
#include "platform/headless/recording_render_backend.h"
#include "platform/headless/scripted_input_backend.h"
#include "platform/input/input.h"

namespace rampart::testing {

class PilotScreen : public FrameHooks {
 public:
  explicit PilotScreen(PixelSize size = {1280, 720}) : screen(size) {
    Input::Reset();
    Services::SetRenderer(&screen);
  }
  ~PilotScreen() override {
    Services::SetRenderer(nullptr);
    Input::Reset();
  }
  PilotScreen(const PilotScreen&) = delete;
  PilotScreen& operator=(const PilotScreen&) = delete;

  void PollInput() override { Input::Update(input); }
  void BeginDraw() override { screen.BeginFrame(Color::Black()); }
  void EndDraw() override { screen.EndFrame(); }

  RecordingRenderBackend screen;
  ScriptedInputBackend input;
};

}  // namespace rampart::testing
