// MapKeyboard: the world map's keyboard. The arrow keys move a focus ring between the level
// buttons of the page shown, by their places on the page's grid; at the left or right end of a
// row they turn the page (MapControllerUI::Pre / Next) and the focus lands on the same row of
// the new page. Enter or Space presses the focused button as a tap would (a locked level does
// nothing); Escape closes the map. A gamepad's d-pad or left stick moves the ring as the arrows
// do, A presses and B closes the map. Keys are ignored while a page turn runs. The ring shows only
// once a key has been used, so pointer players never see it.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class Button;
class MapControllerUI;

class MapKeyboard : public Script {
 public:
  /// One level button and its place: its page (from 0) and its cell on the page's grid.
  struct Entry {
    ScriptRef<Button> button;
    int page = 0;
    int column = 0;
    int row = 0;
  };
  enum class Move { Left, Right, Up, Down };
  /// Where a move leads: another entry, a page turn, or nowhere.
  struct Step {
    int entry = -1;
    int turn = 0;  ///< −1 back, +1 forward, 0 none
  };

  ScriptRef<MapControllerUI> map;
  std::vector<Entry> buttons;
  /// The ring drawn round the focused button (made a child of it).
  NodeRef focusRing;
  /// Called on Escape.
  std::function<void()> onClose;

  /// Every opening starts without a visible ring.
  void OnEnable() override;
  void Update() override;

  /// The entry with the focus, -1 for none.
  int Focused() const { return focused_; }
  /// Gives the focus to an entry (and shows the ring).
  void Focus(int entry);

  /// The move from entry `from` among `entries` of whom `usable` says which can take the
  /// focus: the nearest usable entry of the same page in that direction (same row for left and
  /// right, same column for up and down); at the end of a row, a page turn.
  static Step StepFrom(const std::vector<Entry>& entries, const std::vector<bool>& usable, int from,
                       Move move);
  /// The usable entry of `page` closest to (column, row); -1 when the page has none.
  static int Closest(const std::vector<Entry>& entries, const std::vector<bool>& usable, int page,
                     int column, int row);

 private:
  std::vector<bool> Usable() const;
  int DefaultFocus(int page) const;
  void HandleMove(Move move);
  void PlaceRing();

  int focused_ = -1;
  bool ringShown_ = false;
  /// After a page turn by key: the row and column to land on once the new page shows.
  bool landing_ = false;
  int landColumn_ = 0;
  int landRow_ = 0;
};

}  // namespace rampart
