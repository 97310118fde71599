// DesktopVideoCard: the rewarded "video" of a desktop build — a card of the game's own that runs
// for `length` seconds of real time (it goes on while the game is paused) with a countdown, and
// has a close button that works at any moment. It calls onFinished once when it has run its
// full length, and onClosed once when it goes: closed by the button, or destroyed with its
// scene. Its node tree is built by the content layer.
#pragma once

#include <functional>

#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class Image;
class Text;

class DesktopVideoCard : public Script {
 public:
  /// Seconds of real time until the reward is earned.
  float length = 5.0f;
  /// Shows "Your reward in N s" while running, then "Reward earned!".
  ScriptRef<Text> countdownTxt;
  /// A filled image whose fill follows the time run (optional).
  ScriptRef<Image> progressFill;
  /// Shown while the card runs, hidden once the reward is earned (optional).
  NodeRef runningHint;

  std::function<void()> onFinished;
  std::function<void()> onClosed;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// The close button's action: reports the close and removes the card.
  void Close();

  float Elapsed() const { return elapsed_; }
  bool Finished() const { return finished_; }

 private:
  void Refresh();
  void ReportClosed();

  float elapsed_ = 0.0f;
  bool finished_ = false;
  bool closed_ = false;
  int shownSeconds_ = -1;
};

}  // namespace rampart
