/*
 * Fills the shop panel of one character and buys its upgrades. Start sets what then stays as it
 * is, namely the target count, the effect icons, the lock state and the row of dots.
 * UpdateParameter writes the stats, the next step's price and gains, and lights the dots, so the
 * row has to be built before it runs. Upgrade is reached as a registered operation and refreshes
 * the panel after a successful purchase.
 */
#include "defence/shop_character_upgrade.h"

#include <string>

#include "battle/global_value.h"
#include "battle/sound_manager.h"
#include "defence/upgrade_character.h"
#include "frontend/pelmo_localized_text.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

std::string Localized(std::string_view key) {
  return PelmoLocalizedText::GetLocalizedValue(key);
}

void SetLabel(const ScriptRef<Text>& label, std::string text) {
  // An unset label is skipped, so a panel may leave out values it does not show.
  if (Text* t = label.Get()) t->text = std::move(text);
}

void ShowLabel(const ScriptRef<Text>& label, bool shown) {
  if (Text* t = label.Get()) t->Node().SetActive(shown);
}

void ShowNode(const NodeRef& node, bool shown) {
  if (SceneNode* n = node.Get()) n->SetActive(shown);
}

// A copy of the first dot's rectangle and picture, `index` places along the row.
Image* CopyDot(const SceneNode& first, SceneNode& holder, int index, float spacing) {
  SceneNode& copy =
      holder.GetScene().CreateNode(first.Name() + " " + std::to_string(index), &holder);
  if (const RectTransform* from = first.GetScript<RectTransform>()) {
    auto* rt = copy.AddScript<RectTransform>();
    rt->anchorMin = from->anchorMin;
    rt->anchorMax = from->anchorMax;
    rt->pivot = from->pivot;
    rt->sizeDelta = from->sizeDelta;
    // The offset counts from the first dot, not the previous one: with a spacing of 28, index 3
    // lies 84 to the right.
    rt->anchoredPosition = from->anchoredPosition + Vec2{spacing * static_cast<float>(index), 0.0f};
  }
  copy.SetLocalScale(first.LocalScale());
  // Used below without a null check; SetUpDots calls this only after finding an Image on the first
  // dot.
  const Image* picture = first.GetScript<Image>();
  auto* image = copy.AddScript<Image>();
  image->sprite = picture->sprite;
  image->color = picture->color;
  image->type = picture->type;
  image->preserveAspect = picture->preserveAspect;
  image->raycastTarget = picture->raycastTarget;
  return image;
}

}  // namespace

void ShopCharacterUpgrade::Awake() {
  RegisterOperation("Upgrade", [this] { Upgrade(); });
}

void ShopCharacterUpgrade::Start() {
  UpgradedCharacterParameter* character = characterID.Get();
  if (!character) {
    Log::Warning("ShopCharacterUpgrade on \"" + Node().Name() + "\": no character record set");
    return;
  }
  SetLabel(hitTargetTxt,
           Localized("HIT TARGET") + " = " + std::to_string(character->maxTargetPerHit));
  // A character without a weapon effect counts as NORMAL, which hides both icons.
  const WEAPON_EFFECT effect =
      character->weaponEffect ? character->weaponEffect->effectType : WEAPON_EFFECT::NORMAL;
  ShowNode(poisonFX, effect == WEAPON_EFFECT::POISON);
  ShowNode(freezeFX, effect == WEAPON_EFFECT::FREEZE);
  // The panel opens one level before the character can be summoned.
  isUnlock = GlobalValue::LevelPass() >= character->unlockAtLevel - 1;
  ShowNode(lockedPanel, !isUnlock);
  // The label names the summoning level, not the one that opens the panel: with unlockAtLevel 5
  // the panel opens at LevelPass 4, and until then the label reads 5.
  if (!isUnlock) SetLabel(unlockLevel, std::to_string(character->unlockAtLevel));
  SetUpDots();
  UpdateParameter();
}

void ShopCharacterUpgrade::SetUpDots() {
  upgradeDots.clear();
  SceneNode* first = dot.Get();
  if (!first || !first->GetScript<Image>()) {
    Log::Warning("ShopCharacterUpgrade on \"" + Node().Name() + "\": no dot image; no dots shown");
    return;
  }
  // Dereferenced without a check, because Start returns before this call when no record is set.
  const int steps = static_cast<int>(characterID->UpgradeSteps.size());
  // One dot per step: a character without steps shows none.
  first->SetActive(steps > 0);
  upgradeDots.push_back(first->GetScript<Image>());
  // Without an assigned holder the copies become siblings of the first dot. If it has no parent
  // either, the row stays at that one dot.
  SceneNode* holder = dotHoder ? dotHoder.Get() : first->Parent();
  if (!holder) return;
  float spacing = dotSpacing;
  if (!(spacing > 0.0f)) {
    const RectTransform* rt = first->GetScript<RectTransform>();
    // The fallback leaves a gap of 0.4 dot widths: a width of 20 gives a spacing of 28.
    spacing = 1.4f * (rt ? rt->sizeDelta.x : 20.0f);
  }
  for (int i = 1; i < steps; ++i)
    upgradeDots.push_back(CopyDot(*first, *holder, i, spacing));
}

void ShopCharacterUpgrade::UpdateParameter() {
  UpgradedCharacterParameter* character = characterID.Get();
  if (!character) return;
  SetLabel(currentHealth, Localized("HEALTH") + ": " + std::to_string(character->UpgradeHealth()));
  SetLabel(currentMeleeDamage,
           Localized("DAMAGE") + ": " + std::to_string(character->UpgradeMeleeDamage()));
  SetLabel(currentRangeDamage,
           Localized("DAMAGE") + ": " + std::to_string(character->UpgradeRangeDamage()));
  SetLabel(currentCritical,
           Localized("CRIT") + ": " + std::to_string(character->UpgradeCriticalDamage()));
  // The index of the next step to buy, or −1 when none is left. It must be tested before it is
  // used as an index, since −1 cast to size_t would be huge.
  const int s = character->CurrentUpgrade();
  const bool stepsLeft = s != -1;
  ShowLabel(upgradeHealthStep, stepsLeft);
  ShowLabel(upgradeMeleeDamageStep, stepsLeft);
  ShowLabel(upgradeRangeDamageStep, stepsLeft);
  ShowLabel(upgradeCriticleStep, stepsLeft);
  if (stepsLeft) {
    const UpgradeStep& step = character->UpgradeSteps[static_cast<size_t>(s)];
    SetLabel(price, std::to_string(step.price));
    SetLabel(upgradeHealthStep, "+" + std::to_string(step.healthStep));
    SetLabel(upgradeMeleeDamageStep, "+" + std::to_string(step.meleeDamageStep));
    SetLabel(upgradeRangeDamageStep, "+" + std::to_string(step.rangeDamageStep));
    SetLabel(upgradeCriticleStep, "+" + std::to_string(step.criticalStep));
  } else {
    SetLabel(price, "MAX");
  }
  // The next step's index equals the number of steps already taken: with s = 2 of 5, dots 0 and 1
  // are lit. At the maximum the whole row is lit.
  const int lit = stepsLeft ? s : static_cast<int>(upgradeDots.size());
  for (int i = 0; i < static_cast<int>(upgradeDots.size()); ++i) {
    if (Image* image = upgradeDots[static_cast<size_t>(i)].Get())
      image->sprite = i < lit ? dotImageOn : dotImageOff;
  }
}

void ShopCharacterUpgrade::Upgrade() {
  UpgradedCharacterParameter* character = characterID.Get();
  if (!character) return;
  const UpgradeFlags flags{upgradeHealth, upgradeMelee, upgradeRange, upgradeCrit};
  // Any other outcome leaves the panel unchanged and plays no sound. The lock state passed in is
  // the one Start worked out.
  if (BuyCharacterUpgrade(*character, isUnlock, flags) != UpgradePurchase::kBought) return;
  if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundUpgrade);
  UpdateParameter();
}

}  // namespace rampart
