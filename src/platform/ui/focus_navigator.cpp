/*
 * Moves a focus among the controls below a node with keyboard, gamepad or pointer. Of the enabled
 * navigators in a scene only the one enabled last has the keyboard; the others keep their focused
 * control but do not show it. Update compares HasKeyboard with hadKeyboard_ to notice the keyboard
 * coming or going, then follows the pointer, repairs a focus that is no longer usable, handles the
 * keys and places the marker. Focus changes go through Focus, which refuses controls that belong
 * to another navigator.
 */
#include "platform/ui/focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/key.h"
#include "platform/input/pad_button.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace rampart {
namespace {

// One list for all scenes, which is why Current filters by scene.
std::vector<FocusNavigator*>& Registry() {
  static std::vector<FocusNavigator*> navigators;
  return navigators;
}

uint64_t g_nextOrder = 0;

// How much a step sideways of the direction counts against a control, against one along it.
constexpr float kAcrossWeight = 2.0f;

bool ScreenRectOf(const Selectable& control, Rect& out) {
  const RectTransform* rt = control.Node().GetScript<RectTransform>();
  if (rt == nullptr) return false;
  out = rt->ScreenRect();
  return true;
}

// Distance along `move` and across it from a point to another, in screen pixels (y down).
void Offsets(FocusMove move, Vec2 from, Vec2 to, float& along, float& across) {
  const Vec2 d = to - from;
  switch (move) {
    case FocusMove::Right:
      along = d.x;
      across = std::fabs(d.y);
      break;
    case FocusMove::Left:
      along = -d.x;
      across = std::fabs(d.y);
      break;
    case FocusMove::Down:
      along = d.y;
      across = std::fabs(d.x);
      break;
    case FocusMove::Up:
      along = -d.y;
      across = std::fabs(d.x);
      break;
  }
}

}  // namespace

void FocusNavigator::OnEnable() {
  auto& all = Registry();
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
  // A fresh number on each enabling puts a panel that is shown again above those enabled before
  // it.
  order_ = ++g_nextOrder;
  // Makes the next Update that finds the keyboard here run TakeKeyboard.
  hadKeyboard_ = false;
}

void FocusNavigator::OnDisable() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  hadKeyboard_ = false;
  // Only the shown state is dropped. focused_ stays, so the focus returns to the same control when
  // the navigator is enabled again.
  if (Selectable* f = focused_.Get()) f->SetFocusedState(false);
}

FocusNavigator* FocusNavigator::Current(const Scene& scene) {
  FocusNavigator* top = nullptr;
  for (FocusNavigator* n : Registry()) {
    if (&n->GetScene() != &scene || !n->IsActiveAndEnabled()) continue;
    if (top == nullptr || n->order_ > top->order_) top = n;
  }
  return top;
}

bool FocusNavigator::HasKeyboard() const {
  return IsActiveAndEnabled() && Current(GetScene()) == this;
}

// The nearest navigator at or above the control owns it, even a disabled one, so an outer panel
// never reaches into a nested panel that has its own.
bool FocusNavigator::Owns(const Selectable& control) const {
  for (const SceneNode* n = &control.Node(); n != nullptr; n = n->Parent()) {
    if (const FocusNavigator* owner = n->GetScript<FocusNavigator>()) return owner == this;
  }
  return false;
}

bool FocusNavigator::Usable(const Selectable* control) const {
  if (control == nullptr || !control->IsInteractable() || !Owns(*control)) return false;
  Rect r;
  if (!ScreenRectOf(*control, r)) return false;
  // Off the screen (a page of a strip that is not shown) is out of reach.
  const PixelSize screen = Screen::Size();
  // Partly visible is enough; a control that only touches the screen's edge from outside is not
  // usable.
  return r.x + r.width > 0.0f && r.y + r.height > 0.0f && r.x < static_cast<float>(screen.width) &&
         r.y < static_cast<float>(screen.height);
}

std::vector<Selectable*> FocusNavigator::Controls() const {
  struct Placed {
    Selectable* control;
    Rect rect;
  };
  std::vector<Placed> placed;
  for (Selectable* s : Node().GetScriptsInChildren<Selectable>()) {
    Rect r;
    if (Usable(s) && ScreenRectOf(*s, r)) placed.push_back({s, r});
  }
  // Reading order: rows from the top, each left to right. A control joins the row of the
  // topmost control not yet placed when its middle lies within that control's height, so
  // hand-placed buttons a little higher or lower still read as one row.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& p, const Placed& q) { return p.rect.y < q.rect.y; });
  std::vector<Selectable*> out;
  out.reserve(placed.size());
  for (size_t first = 0; first < placed.size();) {
    const Rect& lead = placed[first].rect;
    size_t end = first + 1;
    // With a lead at y 100 and height 40, a control whose middle is at 130 joins the row and one
    // at 145 starts the next. The row's end has to be found before the sort below, since `lead`
    // refers to a slot whose content the sort may change.
    while (end < placed.size() && placed[end].rect.Center().y <= lead.y + lead.height)
      ++end;
    std::stable_sort(
        placed.begin() + static_cast<std::ptrdiff_t>(first),
        placed.begin() + static_cast<std::ptrdiff_t>(end),
        [](const Placed& p, const Placed& q) { return p.rect.Center().x < q.rect.Center().x; });
    for (size_t i = first; i < end; ++i)
      out.push_back(placed[i].control);
    first = end;
  }
  return out;
}

void FocusNavigator::Focus(Selectable* control) {
  if (control != nullptr && !Owns(*control)) return;
  Selectable* before = focused_.Get();
  // An unchanged focus returns without touching the shown state, so PickFocus has to set that
  // itself.
  if (before == control) return;
  if (before != nullptr) before->SetFocusedState(false);
  focused_ = control;
  // Without the keyboard the control is only remembered; it shows as focused once TakeKeyboard
  // runs.
  if (control != nullptr) control->SetFocusedState(HasKeyboard());
}

void FocusNavigator::TakeKeyboard() {
  hadKeyboard_ = true;
  // HandleKeys ignores the keys during this frame.
  keyboardSince_ = Time::FrameCount();
  PickFocus();
}

// Tries the remembered control first, then firstSelected, then the first in reading order. With
// nothing usable the focus is cleared.
void FocusNavigator::PickFocus() {
  Selectable* f = focused_.Get();
  if (Usable(f)) {
    f->SetFocusedState(true);
    return;
  }
  if (Usable(firstSelected.Get())) {
    Focus(firstSelected.Get());
    return;
  }
  std::vector<Selectable*> controls = Controls();
  Focus(controls.empty() ? nullptr : controls.front());
}

bool FocusNavigator::Move(FocusMove move) {
  Selectable* from = focused_.Get();
  Rect origin;
  // With no usable control to start from, the press only brings a focus back and moves no further.
  if (!Usable(from) || !ScreenRectOf(*from, origin)) {
    PickFocus();
    return focused_.Get() != nullptr;
  }
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Selectable* s : Controls()) {
    Rect r;
    if (s == from || !ScreenRectOf(*s, r)) continue;
    float along = 0.0f;
    float across = 0.0f;
    Offsets(move, origin.Center(), r.Center(), along, across);
    // Leaves out controls behind the focus and those level with it to within a pixel.
    if (along <= 1.0f) continue;
    // Moving right, a control 100 px along and 60 px across scores 220 and loses to one 200 px
    // straight ahead, which scores 200. The lowest score wins, and on a tie the earlier in reading
    // order.
    const float score = along + kAcrossWeight * across;
    if (score < bestScore) {
      bestScore = score;
      best = s;
    }
  }
  if (best == nullptr) {
    // The focus stays where it is; listeners learn which way the move ran out.
    onEdge.Invoke(move);
    return false;
  }
  Focus(best);
  return true;
}

void FocusNavigator::Step(bool forward) {
  std::vector<Selectable*> controls = Controls();
  if (controls.empty()) return;
  auto at = std::find(controls.begin(), controls.end(), focused_.Get());
  // A focus that is missing from the list restarts at the first control, in either direction.
  if (at == controls.end()) {
    Focus(controls.front());
    return;
  }
  const auto count = static_cast<std::ptrdiff_t>(controls.size());
  std::ptrdiff_t index = at - controls.begin();
  // Going back adds count - 1 because % of a negative number would be negative in C++: from index
  // 0 of 4, (0 + 3) % 4 = 3, the last control.
  index = (index + (forward ? 1 : count - 1)) % count;
  Focus(controls[static_cast<size_t>(index)]);
}

bool FocusNavigator::PressFocused() {
  Selectable* f = focused_.Get();
  if (f == nullptr || !f->IsInteractable()) return false;
  // A Button goes through Click, so the result tells whether its listeners ran; other controls get
  // the plain pointer click.
  if (auto* button = dynamic_cast<Button*>(f)) return button->Click();
  f->OnPointerClick();
  return true;
}

void FocusNavigator::FollowPointer() {
  const UiSystem* ui = GetScene().GetSystem<UiSystem>();
  Selectable* hovered = ui ? ui->HoveredControl() : nullptr;
  // Only a change of hovered control moves the focus. Otherwise a pointer at rest would pull it
  // back after each key press. Leaving a control is recorded too, so coming back to it focuses it
  // again.
  if (hovered == lastHovered_.Get()) return;
  lastHovered_ = hovered;
  if (hovered != nullptr && Usable(hovered)) Focus(hovered);
}

void FocusNavigator::HandleKeys() {
  // The key that gave this navigator the keyboard (it opened the panel, or closed the one
  // above) has done its work already.
  if (Time::FrameCount() == keyboardSince_) return;
  // One action per frame: the first match in this chain wins, so a direction goes before Tab,
  // confirm and back.
  if (DirectionPressed(FocusMove::Up)) {
    Move(FocusMove::Up);
  } else if (DirectionPressed(FocusMove::Down)) {
    Move(FocusMove::Down);
  } else if (DirectionPressed(FocusMove::Left)) {
    Move(FocusMove::Left);
  } else if (DirectionPressed(FocusMove::Right)) {
    Move(FocusMove::Right);
  } else if (Input::GetKeyDown(Key::Tab)) {
    Step(!Input::GetKey(Key::LeftShift) && !Input::GetKey(Key::RightShift));
  } else if (ConfirmPressed()) {
    PressFocused();
  } else if (BackPressed()) {
    onBack.Invoke();
  }
}

bool FocusNavigator::DirectionPressed(FocusMove move) {
  struct Controls {
    Key key;
    PadButton dpad;
    PadButton stick;
  };
  static constexpr Controls kControls[] = {
      {Key::Up, PadButton::DPadUp, PadButton::StickUp},
      {Key::Down, PadButton::DPadDown, PadButton::StickDown},
      {Key::Left, PadButton::DPadLeft, PadButton::StickLeft},
      {Key::Right, PadButton::DPadRight, PadButton::StickRight},
  };
  // The move's numeric value is the row index, so the table's order must match the enumerators of
  // FocusMove.
  const Controls& c = kControls[static_cast<size_t>(move)];
  return Input::GetKeyDown(c.key) || Input::GetPadButtonDown(c.dpad) ||
         Input::GetPadButtonDown(c.stick);
}

bool FocusNavigator::ConfirmPressed() {
  return Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space) ||
         Input::GetPadButtonDown(PadButton::A);
}

bool FocusNavigator::BackPressed() {
  return Input::GetKeyDown(Key::Escape) || Input::GetPadButtonDown(PadButton::B);
}

void FocusNavigator::PlaceMarker() {
  SceneNode* marker = focusMarker.Get();
  if (marker == nullptr) return;
  // Without the keyboard the marker is hidden, even though a focus is still remembered.
  Selectable* f = HasKeyboard() ? focused_.Get() : nullptr;
  if (f == nullptr) {
    if (marker->ActiveSelf()) marker->SetActive(false);
    return;
  }
  // The marker becomes a child of the focused control and so moves with it; it is attached and
  // stretched again only when the focus has changed.
  if (marker->Parent() != &f->Node()) {
    marker->SetParent(&f->Node(), false);
    if (auto* rt = marker->GetScript<RectTransform>()) rt->Stretch(-markerOutset);
  }
  if (!marker->ActiveSelf()) marker->SetActive(true);
}

void FocusNavigator::Update() {
  // With handlesKeys off nothing below runs: no keyboard handover, pointer following or marker.
  if (!handlesKeys) return;
  if (!HasKeyboard()) {
    if (hadKeyboard_) {
      hadKeyboard_ = false;
      if (Selectable* f = focused_.Get()) f->SetFocusedState(false);
    }
    PlaceMarker();
    return;
  }
  // Has to come before HandleKeys, which relies on the frame noted here.
  if (!hadKeyboard_) TakeKeyboard();
  FollowPointer();
  // The focused control may have been disabled, removed or moved off the screen since the last
  // frame.
  if (!Usable(focused_.Get())) PickFocus();
  HandleKeys();
  // Comes last so that the marker shows the focus this frame's keys led to. A press may also have
  // opened another panel, so PlaceMarker asks again who has the keyboard.
  PlaceMarker();
}

}  // namespace rampart
