// Level: one level button of the world map. On its first frame it reads the saved progress and
// shows itself as locked (a padlock, not tappable), as the next level to play (a marker, and
// the map moves to its world) or as passed (a marker and the star frame with the level's 0 to
// 3 stored stars); a level the game does not define (above GlobalValue::finishGameAtLevel) is
// not shown at all. Tapping it stores the level in GlobalValue::levelPlaying and loads the
// battle scene "Playing" with the loading progress.
//
// Damaged saves are read safely: a negative level reached counts as none, one far above the
// table as every level passed, stored stars outside 0 … 3 are drawn clamped.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class Text;

class Level : public Script {
 public:
  /// How the button shows itself after its set-up.
  enum class LevelLook { Hidden, Locked, Next, Passed };

  /// The page (world) the button stands on, from 1, and its level number, from 1.
  int world = 1;
  int level = 1;
  /// Opens the level whatever the progress.
  bool isUnlock = false;
  ScriptRef<Text> numberTxt;
  NodeRef imgLock;
  NodeRef imgOpen;
  NodeRef imgPass;
  NodeRef starGroup;
  NodeRef star1;
  NodeRef star2;
  NodeRef star3;
  /// An authored choice of scene that no operation reads (a button for another scene is bound
  /// to Play(name) instead).
  bool loadSceneManual = false;
  std::string loadSceneName = "story1";

  /// The set-up from the saved progress.
  void Start() override;

  /// Bound to the button: levelPlaying := level, a click, then the battle scene loads.
  void Play();
  /// The same for the named scene.
  void Play(std::string _levelSceneName);

  /// What the set-up showed (Hidden before it ran).
  LevelLook Look() const { return look_; }
  /// The stars shown (0 … 3).
  int StarsShown() const { return starsShown_; }

  /// The set-up's decisions for a level, a saved level reached and an unlock flag: unlocked
  /// when isUnlock or the level is at most one above the level reached (a negative level
  /// reached counts as 0; no overflow for any value).
  static bool IsUnlocked(int level, int levelPass, bool isUnlock);
  static bool IsNext(int level, int levelPass);
  /// Stored stars as drawn: clamped to 0 … 3.
  static int ClampStars(int stars);

 private:
  void LoadScene(std::string_view sceneName);

  LevelLook look_ = LevelLook::Hidden;
  int starsShown_ = 0;
};

}  // namespace rampart
