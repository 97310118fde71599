// GameApp: turns the command line into a running game. It installs the services (data folder,
// language, random seed), refuses a start it cannot honour (a level outside the level table, a
// window larger than the display) before it opens the saved progress, picks the backends (an SDL
// window, an off-screen software surface for screenshots, or nothing at all for headless runs),
// registers the scenes and runs the loop.
#pragma once

#include <memory>
#include <string>

#include "content/command_line.h"
#include "frontend/screenshot_toast.h"
#include "platform/core/loop.h"

namespace rampart {

class CampaignRun;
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
  /// Seed, language, developer mode and the data folder; false (reported) without data.
  bool SetUpData();
  /// Why the start cannot be had as asked (exit status 2), or empty: a battle level the level
  /// table does not define; a campaign without levels; a window larger than the display.
  std::string LevelRefusal() const;
  std::string CampaignRefusal() const;
  std::string WindowRefusal() const;
  /// The saved progress: the file asked for, the user's own, or memory for autoplay.
  void SetUpStore();
  bool SetUpBackends();
  void PaintArt();
  std::string FirstScene() const;
  /// The F12 screenshot asked for this frame, named by the local date and time, with its notice.
  void TakeAskedScreenshot();

  CommandLine options_;
  Loop loop_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<RenderBackend> renderer_;
  std::unique_ptr<InputBackend> input_;
  /// The campaign that plays itself (--campaign); null otherwise.
  std::unique_ptr<CampaignRun> campaign_;
  /// The queue the self-playing run's pilot feeds (part of input_); null otherwise.
  ScriptedInputBackend* pilotInput_ = nullptr;
  bool quit_ = false;
  bool screenshotAsked_ = false;
  /// The window's mode as last seen, to notice F11 and Alt+Enter.
  bool windowFullScreen_ = false;
  ScreenshotToast toast_;
  int frame_ = 0;
  /// The frame --screenshot writes; 0 for the frame on which the game finishes by itself.
  int screenshotFrame_ = 0;
  bool screenshotWritten_ = false;
};

}  // namespace rampart
