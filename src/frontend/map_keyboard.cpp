#include "frontend/map_keyboard.h"

#include <cstdlib>
#include <limits>

#include "frontend/level.h"
#include "frontend/map_controller_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_navigator.h"

namespace rampart {
namespace {

// Scores a candidate for a move: how far it lies along the move, then across it; the nearest
// row (or column) wins first.
int Score(int along, int across) {
  return std::abs(along) * 1000 + std::abs(across);
}

}  // namespace

void MapKeyboard::OnEnable() {
  ringShown_ = false;
  landing_ = false;
  PlaceRing();
}

std::vector<bool> MapKeyboard::Usable() const {
  std::vector<bool> usable(buttons.size(), false);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const Button* button = buttons[i].button.Get();
    usable[i] = button && button->Node().ActiveInScene();
  }
  return usable;
}

MapKeyboard::Step MapKeyboard::StepFrom(const std::vector<Entry>& entries,
                                        const std::vector<bool>& usable, int from, Move move) {
  Step step;
  if (from < 0 || from >= static_cast<int>(entries.size())) return step;
  const Entry& at = entries[static_cast<size_t>(from)];
  const bool across = move == Move::Left || move == Move::Right;
  const int sign = move == Move::Right || move == Move::Down ? 1 : -1;
  int best = std::numeric_limits<int>::max();
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    if (!usable[i] || static_cast<int>(i) == from || e.page != at.page) continue;
    const int along = across ? e.column - at.column : e.row - at.row;
    const int side = across ? e.row - at.row : e.column - at.column;
    // Left and right stay in the row; up and down may go to the nearest column of a row.
    if (along * sign <= 0 || (across && side != 0)) continue;
    const int score = Score(along, side);
    if (score < best) {
      best = score;
      step.entry = static_cast<int>(i);
    }
  }
  if (step.entry < 0 && across) step.turn = sign;
  return step;
}

int MapKeyboard::Closest(const std::vector<Entry>& entries, const std::vector<bool>& usable,
                         int page, int column, int row) {
  int found = -1;
  int best = std::numeric_limits<int>::max();
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    if (!usable[i] || e.page != page) continue;
    const int score = Score(e.row - row, e.column - column);
    if (score < best) {
      best = score;
      found = static_cast<int>(i);
    }
  }
  return found;
}

int MapKeyboard::DefaultFocus(int page) const {
  const std::vector<bool> usable = Usable();
  int firstOpen = -1;
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (!usable[i] || buttons[i].page != page) continue;
    const Button* button = buttons[i].button.Get();
    const Level* level = button->Node().GetScript<Level>();
    if (level && level->Look() == Level::LevelLook::Next) return static_cast<int>(i);
    if (firstOpen < 0 && button->interactable) firstOpen = static_cast<int>(i);
  }
  return firstOpen >= 0 ? firstOpen : Closest(buttons, usable, page, 0, 0);
}

void MapKeyboard::Focus(int entry) {
  focused_ = entry >= 0 && entry < static_cast<int>(buttons.size()) ? entry : -1;
  ringShown_ = focused_ >= 0;
  PlaceRing();
}

void MapKeyboard::Update() {
  MapControllerUI* pager = map.Get();
  if (!pager || !pager->AllowPressButton()) return;
  const int page = pager->CurrentPos();
  if (landing_) {
    landing_ = false;
    Focus(Closest(buttons, Usable(), page, landColumn_, landRow_));
  }
  if (FocusNavigator::BackPressed()) {
    if (onClose) onClose();
    return;
  }
  const bool press = FocusNavigator::ConfirmPressed();
  const Move moves[] = {Move::Left, Move::Right, Move::Up, Move::Down};
  // A gamepad moves the ring with its d-pad or its left stick.
  const FocusMove directions[] = {FocusMove::Left, FocusMove::Right, FocusMove::Up,
                                  FocusMove::Down};
  int pressedMove = -1;
  for (int i = 0; i < 4; ++i) {
    if (FocusNavigator::DirectionPressed(directions[i])) pressedMove = i;
  }
  if (!press && pressedMove < 0) return;

  // The first key after opening (or after the pointer turned the page) only shows where the
  // focus is; Enter then presses at once.
  const bool focusHere =
      ringShown_ && focused_ >= 0 && buttons[static_cast<size_t>(focused_)].page == page;
  if (!focusHere) {
    Focus(DefaultFocus(page));
    if (!press) return;
  }
  if (press) {
    if (focused_ >= 0) {
      if (Button* button = buttons[static_cast<size_t>(focused_)].button.Get()) button->Click();
    }
    return;
  }
  HandleMove(moves[pressedMove]);
}

void MapKeyboard::HandleMove(Move move) {
  MapControllerUI* pager = map.Get();
  const Step step = StepFrom(buttons, Usable(), focused_, move);
  if (step.entry >= 0) {
    Focus(step.entry);
    return;
  }
  if (step.turn == 0 || !pager) return;
  const Entry& at = buttons[static_cast<size_t>(focused_)];
  const int target = pager->CurrentPos() + step.turn;
  // The focus moves on only when the page really turns; at either end the arrow just clicks.
  if (target >= 0 && target < pager->PageCount()) {
    landing_ = true;
    landRow_ = at.row;
    landColumn_ = step.turn > 0 ? 0 : std::numeric_limits<int>::max() / 2000;
  }
  if (step.turn > 0) {
    pager->Next();
  } else {
    pager->Pre();
  }
}

void MapKeyboard::PlaceRing() {
  SceneNode* ring = focusRing.Get();
  if (!ring) return;
  const Button* button =
      focused_ >= 0 ? buttons[static_cast<size_t>(focused_)].button.Get() : nullptr;
  if (!ringShown_ || !button) {
    ring->SetActive(false);
    return;
  }
  // A child of the focused button, it follows the button wherever the page strip stands.
  ring->SetParent(&button->Node(), false);
  ring->SetActive(true);
}

}  // namespace rampart
