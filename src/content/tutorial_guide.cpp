#include "content/tutorial_guide.h"

#include <cmath>
#include <string>

#include "battle/camera_controller.h"
#include "battle/menu_manager.h"
#include "battle/sound_manager.h"
#include "defence/buy_character_btn.h"
#include "defence/player_archer.h"
#include "defence/the_fortrest.h"
#include "frontend/pelmo_localized_text.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

void Show(const NodeRef& node, bool shown) {
  if (SceneNode* n = node.Get()) n->SetActive(shown);
}

// The next step of the list, leaving out the Summon step when there is none.
TutorialGuide::Step After(TutorialGuide::Step step, bool summon) {
  using Step = TutorialGuide::Step;
  switch (step) {
    case Step::Watch:
      return Step::Drag;
    case Step::Drag:
      return summon ? Step::Summon : Step::SpeedUp;
    case Step::Summon:
      return Step::SpeedUp;
    case Step::SpeedUp:
      return Step::Win;
    default:
      return Step::Done;
  }
}

// Puts a hand's holder with its fingertip at a screen point (the holder's pivot is the tip).
void PointAt(const NodeRef& hand, Vec2 screen) {
  SceneNode* node = hand.Get();
  if (!node) return;
  node->SetActive(true);
  if (auto* rt = node->GetScript<RectTransform>()) rt->SetScreenPosition(screen);
}

}  // namespace

std::string_view TutorialGuide::TextKey(Step step) {
  switch (step) {
    case Step::Watch:
      return "Your archer aims and shoots on his own!";
    case Step::Drag:
      return "Drag to look around the battlefield";
    case Step::Summon:
      return "Tap a soldier below to summon him with mana";
    case Step::SpeedUp:
      return "Tap to speed up the battle";
    case Step::Win:
      return "Now destroy the enemy fortress to win!";
    case Step::Done:
      break;
  }
  return "";
}

int TutorialGuide::StepCount() const {
  return HasSummonStep() ? 5 : 4;
}

int TutorialGuide::StepNumber() const {
  int number = 1;
  for (Step s = Step::Watch; s != step_ && s != Step::Done; s = After(s, HasSummonStep()))
    ++number;
  return number;
}

void TutorialGuide::Start() {
  camera_ = GetScene().FindScript<CameraController>();
  for (TheFortrest* fortress : GetScene().FindScripts<TheFortrest>())
    fortresses_.emplace_back(fortress);
  for (Player_Archer* archer : GetScene().FindScripts<Player_Archer>(true))
    archers_.emplace_back(archer);
  Enter(Step::Watch);
}

void TutorialGuide::Enter(Step step) {
  step_ = step;
  if (step == Step::Drag) {
    const CameraController* camera = camera_.Get();
    cameraStartX_ = camera ? camera->Target().x : 0.0f;
  }
  ShowStep();
}

void TutorialGuide::ShowStep() {
  const bool done = step_ == Step::Done;
  Show(panel, !done);
  Show(okButton, false);
  Show(swipe, step_ == Step::Drag);
  Show(handUp, false);
  Show(handDown, false);
  if (done) return;
  if (Text* text = message.Get())
    text->text = PelmoLocalizedText::GetLocalizedValue(TextKey(step_));
  if (Text* text = counter.Get()) {
    text->text = PelmoLocalizedText::GetLocalizedValue(
        "Step {1} of {2}", std::to_string(StepNumber()), std::to_string(StepCount()));
  }
  // The plate pops in again (PopIn) for every new step.
  if (SceneNode* plate = panel.Get()) {
    plate->SetActive(false);
    plate->SetActive(true);
  }
}

bool TutorialGuide::ArcherHasShot() const {
  for (const ScriptRef<Player_Archer>& ref : archers_) {
    if (const Player_Archer* archer = ref.Get(); archer && archer->ShotsFired() > 0) return true;
  }
  return false;
}

bool TutorialGuide::AllySummoned() const {
  for (const ScriptRef<BuyCharacterBtn>& ref : summonButtons) {
    if (const BuyCharacterBtn* button = ref.Get(); button && !button->listCharacters.empty())
      return true;
  }
  return false;
}

bool TutorialGuide::StepDone() const {
  switch (step_) {
    case Step::Drag: {
      const CameraController* camera = camera_.Get();
      return !camera || std::fabs(camera->Target().x - cameraStartX_) >= dragDistance;
    }
    case Step::Summon:
      return !HasSummonStep() || AllySummoned();
    case Step::SpeedUp:
      return Time::TimeScale() > 1.0f;
    default:
      // Watch ends by Confirm, Win by the victory.
      return false;
  }
}

void TutorialGuide::Update() {
  if (step_ == Step::Watch) {
    const bool ready = ArcherHasShot();
    if (SceneNode* ok = okButton.Get(); ok && ok->ActiveSelf() != ready) ok->SetActive(ready);
    if (ready && FocusNavigator::ConfirmPressed()) Confirm();
    return;
  }
  if (StepDone()) {
    if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->BTsoundOpen);
    Enter(After(step_, HasSummonStep()));
  }
}

void TutorialGuide::Confirm() {
  if (step_ != Step::Watch || !ArcherHasShot()) return;
  SoundManager::Click();
  Enter(After(step_, HasSummonStep()));
}

void TutorialGuide::ISuccess() {
  Enter(Step::Done);
}

void TutorialGuide::LateUpdate() {
  HoldFortresses();
  PlaceHands();
}

void TutorialGuide::HoldFortresses() {
  if (step_ == Step::Done) return;
  for (const ScriptRef<TheFortrest>& ref : fortresses_) {
    TheFortrest* fortress = ref.Get();
    if (!fortress || !(fortress->maxHealth > 0.0f)) continue;
    const bool enemy = fortress->healthCharacter == HEALTH_CHARACTER::ENEMY;
    if (enemy && step_ == Step::Win) continue;
    const float floor = fortress->maxHealth * (enemy ? enemyFloor : playerFloor);
    if (fortress->currentHealth >= floor) continue;
    fortress->currentHealth = floor;
    if (MenuManager* menu = MenuManager::Instance) {
      menu->UpdateHealthbar(floor, fortress->maxHealth, fortress->healthCharacter);
    }
  }
}

void TutorialGuide::PlaceHands() {
  if (step_ == Step::SpeedUp) {
    if (const RectTransform* target = speedButton.Get()) {
      const Rect r = target->ScreenRect();
      PointAt(handUp, {r.x + r.width * 0.5f, r.y + r.height});
    }
  } else if (step_ == Step::Summon) {
    for (const ScriptRef<BuyCharacterBtn>& ref : summonButtons) {
      const BuyCharacterBtn* button = ref.Get();
      if (!button || !button->IsUnlocked() || !button->Node().ActiveInScene()) continue;
      const auto* target = button->Node().GetScript<RectTransform>();
      if (!target) continue;
      const Rect r = target->ScreenRect();
      PointAt(handDown, {r.x + r.width * 0.5f, r.y});
      return;
    }
    Show(handDown, false);
  }
}

}  // namespace rampart
