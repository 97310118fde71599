/*
 * Runs a summon button behind two separate gates: a repeated check of mana and living allies
 * drives the node's own Button, and a countdown drives allowWork and the canvas group. Start
 * settles the lock once, and only an unlocked button begins the repeated check. A tap ends in
 * OnBtnClick, which takes mana from the shared LevelManager, has CharacterManager clone the ally
 * and restarts the countdown.
 */
#include "defence/buy_character_btn.h"

#include <algorithm>
#include <string>

#include "battle/battle_statistics.h"
#include "battle/global_value.h"
#include "battle/level_manager.h"
#include "battle/sound_manager.h"
#include "defence/character_manager.h"
#include "frontend/pelmo_localized_text.h"
#include "platform/base/log.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

// Labels are optional: an unset or destroyed one is skipped.
void SetLabel(const ScriptRef<Text>& label, std::string text) {
  if (Text* t = label.Get()) t->text = std::move(text);
}

void ShowNode(const NodeRef& node, bool shown) {
  if (SceneNode* n = node.Get()) n->SetActive(shown);
}

}  // namespace

BuyCharacterBtn::BuyCharacterBtn() {
  // InvokeRepeating in Start uses this name, so the two strings must stay the same.
  RegisterOperation("CheckAvailable", [this] { CheckAvailable(); });
  RegisterOperation("OnBtnClick", [this] { OnBtnClick(); });
}

Button* BuyCharacterBtn::OwnBtn() const {
  return ownBtn.Get();
}

// --- First frame ---------------------------------------------------------------------------------

void BuyCharacterBtn::Start() {
  ownBtn = Node().GetScript<Button>();
  if (Button* button = ownBtn.Get()) {
    // The listener holds a ScriptRef rather than `this`, so a click that outlives the script does
    // nothing.
    button->onClick.AddListener([self = ScriptRef<BuyCharacterBtn>(this)] {
      if (BuyCharacterBtn* b = self.Get()) b->OnBtnClick();
    });
  } else {
    Log::Warning("BuyCharacterBtn on \"" + Node().Name() + "\" has no button; it cannot be tapped");
  }

  const UpgradedCharacterParameter* record = characterID.Get();
  if (!record)
    Log::Warning("BuyCharacterBtn on \"" + Node().Name() +
                 "\" has no character record; it unlocks at level 1 with no badge");
  const WEAPON_EFFECT effect =
      record && record->weaponEffect ? record->weaponEffect->effectType : WEAPON_EFFECT::NORMAL;
  ShowNode(poisonFX, effect == WEAPON_EFFECT::POISON);
  ShowNode(freezeFX, effect == WEAPON_EFFECT::FREEZE);

  listCharacters.clear();
  const int unlockAtLevel = record ? record->unlockAtLevel : 1;
  // An ally with unlock level 4 stays locked while level 3 is played and opens at 4. A button with
  // isUnlocked already set skips the level test.
  if (GlobalValue::levelPlaying >= unlockAtLevel || isUnlocked) {
    isUnlocked = true;
    SetLabel(priceTxt, std::to_string(Price()));
    if (Text* label = unlockLevelTxt.Get()) label->Node().SetActive(false);
    // Checked at once, because the first repeat comes only after a full interval.
    CheckAvailable();
    InvokeRepeating("CheckAvailable", kCheckAvailableInterval, kCheckAvailableInterval);
  } else {
    SetLabel(priceTxt, PelmoLocalizedText::GetLocalizedValue("LOCKED"));
    SetLabel(unlockLevelTxt, std::to_string(unlockAtLevel));
    // This holds because no repeated check runs for a locked button: CheckAvailable ignores the
    // lock and could make it tappable again.
    if (Button* button = ownBtn.Get()) button->interactable = false;
  }
  ShowNode(lockIcon, !isUnlocked);

  if (!image) image = Node().GetScript<Image>();
  if (!canvasGroup) {
    canvasGroup = Node().GetScript<CanvasGroup>();
    if (!canvasGroup) canvasGroup = Node().AddScript<CanvasGroup>();
  }
  allowWork = false;
  coolDownCounter = delayOnStart;
}

// --- Every frame ---------------------------------------------------------------------------------

void BuyCharacterBtn::RefreshNumber() {
  // The label is rewritten only when a number changes, so a steady battle builds no strings.
  const int alive = numberCharacterAlive();
  // The shown numbers start at -1, which no count can equal, so the first call writes the label.
  if (alive == shownAlive_ && max == shownMax_) return;
  shownAlive_ = alive;
  shownMax_ = max;
  SetLabel(numberTxt, std::to_string(alive) + "/" + std::to_string(max));
}

void BuyCharacterBtn::Update() {
  RefreshNumber();
  if (!allowWork) {
    // The countdown stops at the first value at or below zero and stays there until the next
    // summon.
    coolDownCounter -= Time::DeltaTime();
    if (coolDownCounter <= 0.0f) allowWork = true;
  }
  // With a cooldown of 3 s and 0.75 s left, the fill is (3 - 0.75) / 3 = 0.75. The clamp keeps it
  // at 0 while a start delay longer than the cooldown has more than coolDown left.
  if (Image* fill = image.Get()) {
    // Without a cooldown there is nothing to wait for: the fill is full.
    fill->fillAmount =
        coolDown > 0.0f ? std::clamp((coolDown - coolDownCounter) / coolDown, 0.0f, 1.0f) : 1.0f;
  }
  CanvasGroup* group = canvasGroup.Get();
  if (group) group->interactable = coolDownCounter <= 0.0f;
  // Also follows blocksRaycasts, so a group that lets taps through stops summons from code as
  // well. canUse starts false, so nothing can be summoned before the first Update.
  canUse = !group || (group->interactable && group->blocksRaycasts);
}

// --- Operations ----------------------------------------------------------------------------------

int BuyCharacterBtn::numberCharacterAlive() const {
  int alive = 0;
  for (const NodeRef& ally : listCharacters) {
    // Fallen allies stay in the list; a destroyed or inactive node simply does not count towards
    // `max`.
    if (const SceneNode* node = ally.Get(); node && node->ActiveInScene()) ++alive;
  }
  return alive;
}

void BuyCharacterBtn::CheckAvailable() {
  Button* button = ownBtn.Get();
  if (!button) return;
  const LevelManager* level = LevelManager::Instance;
  // Without a LevelManager the button cannot be tapped.
  button->interactable = level && level->mana >= Price() && numberCharacterAlive() < max;
}

bool BuyCharacterBtn::IsReady() const {
  const Button* button = ownBtn.Get();
  return isUnlocked && allowWork && canUse && button && button->IsInteractable();
}

void BuyCharacterBtn::OnBtnClick() {
  // A locked button never summons, also when called by name or from code.
  if (!canUse || !allowWork || !isUnlocked) return;
  LevelManager* level = LevelManager::Instance;
  CharacterManager* spawner = CharacterManager::Instance;
  // Checked before any mana is taken, so a summon that cannot happen costs nothing.
  if (!level || !spawner || !character) {
    // Nothing could be summoned: keep the mana.
    Log::Warning("BuyCharacterBtn on \"" + Node().Name() +
                 "\": no mana holder, spawn point or ally template; nothing is summoned");
    return;
  }
  // Mana equal to the price is enough: 888 for a price of 888 leaves 0.
  if (level->mana - Price() < 0) return;
  level->mana -= Price();
  if (SoundManager* sounds = SoundManager::Instance) SoundManager::PlaySfx(sounds->buyCharacter);
  if (SceneNode* clone = spawner->SpawnCharacter(character)) {
    listCharacters.emplace_back(clone);
    BattleStatistics::AllySummoned();
  }
  // canUse stays true until the next Update, so this flag is what refuses a second tap in the same
  // frame.
  allowWork = false;
  coolDownCounter = coolDown;
}

}  // namespace rampart
