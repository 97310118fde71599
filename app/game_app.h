// GameApp: turns the command line into a running game. It installs the services (saved
// progress, data folder, language, random seed), picks the backends (an SDL window, an
// off-screen software surface for screenshots, or nothing at all for headless runs), registers
// the scenes and runs the loop.
#pragma once

#include <memory>
#include <string>

#include "content/command_line.h"
#include "platform/core/loop.h"

namespace rampart {

class RenderBackend;
class InputBackend;
class ScriptedInputBackend;
class SdlWindow;

class GameApp : public FrameHooks {
 public:
  explicit GameApp(CommandLine options);
  ~GameApp() override;

  /// Runs the game; the process exit status.
  int Run();

  void PollInput() override;
  void BeginDraw() override;
  void EndDraw() override;
  bool QuitRequested() override { return quit_; }

 private:
  bool SetUpServices();
  bool SetUpBackends();
  void PaintArt();
  std::string FirstScene() const;
  void WriteScreenshot(const std::string& path);

  CommandLine options_;
  Loop loop_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<RenderBackend> renderer_;
  std::unique_ptr<InputBackend> input_;
  /// The queue the self-playing run's pilot feeds (part of input_); null otherwise.
  ScriptedInputBackend* pilotInput_ = nullptr;
  bool quit_ = false;
  int frame_ = 0;
};

}  // namespace rampart
