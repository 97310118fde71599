// MapControllerUI: the world map's pager. The map's world pages sit side by side on one strip
// (BlockLevel); the strip's anchored x selects the page shown, 0 for the first page and
// −step × (howManyBlocks − 1) for the last. The arrow buttons turn one page at a time behind the
// black screen (0.15 s in, jump, 0.15 s out), and presses of the arrows are ignored while a turn
// runs. A row of dots marks the page shown. The level button of the next level to play moves the
// map to its world on its first frame (SetCurrentWorld), so the map opens there.
//
// While the map is active its own music plays; when it closes the scene's music comes back. The
// page shown survives closing and reopening the map within one visit of the menu.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/math.h"
#include "platform/core/routine.h"
#include "platform/core/script.h"

namespace rampart {

class Image;
class RectTransform;

class MapControllerUI : public Script {
 public:
  /// Written to the log each time the map becomes active.
  static constexpr const char* kEnableWarning = "ON ENALBE";
  /// Seconds of each half of a page turn: the black screen's fade in, and its fade out.
  static constexpr float kTurnFade = 0.15f;
  /// Sizes and colours of the page dots (canvas units).
  static constexpr float kDotSize = 28.0f;
  static constexpr float kCurrentDotSize = 38.0f;
  static constexpr Color kDotColor{1.0f, 1.0f, 1.0f, 0.5f};
  static constexpr Color kCurrentDotColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

  /// The strip holding every world page.
  ScriptRef<RectTransform> BlockLevel;
  /// Number of world pages (at least 1 is used).
  int howManyBlocks = 3;
  /// Width of one page, canvas units.
  float step = 720.0f;
  /// One page dot per page, in page order.
  std::vector<ScriptRef<Image>> Dots;
  /// Played as music while the map is open.
  AudioClip music;

  /// Plays the map's music and logs kEnableWarning.
  void OnEnable() override;
  /// Draws the dots.
  void Start() override;
  /// The scene's own music again (not while the scene is being unloaded).
  void OnDisable() override;

  /// Bound to the right and left arrows: one page turn, unless one is running.
  void Next();
  void Pre();
  /// Moves the map by world − 1 pages from where it stands (kept on the strip).
  void SetCurrentWorld(int world);
  /// Puts the strip at (newPosX, its y).
  void SetMapPosition();
  /// Every dot white and half transparent at kDotSize, the current one yellow at
  /// kCurrentDotSize.
  void SetDots();
  /// A developer's button: 1000 more levels passed, the active scene reloaded at once, a click.
  void UnlockAllLevels();

  /// Index of the page shown (from 0), the strip's x and whether the arrows are heeded.
  int CurrentPos() const { return currentPos; }
  float NewPosX() const { return newPosX; }
  bool AllowPressButton() const { return allowPressButton; }
  /// The number of pages used: howManyBlocks, at least 1.
  int PageCount() const;

 private:
  Routine NextCo();
  Routine PreCo();
  Routine TurnTo(int page);
  /// Page `page` clamped onto the strip, with newPosX following it.
  void ShowPage(int page);

  float newPosX = 0.0f;
  int currentPos = 0;
  bool allowPressButton = true;
};

}  // namespace rampart
