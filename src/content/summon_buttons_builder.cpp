#include "content/summon_buttons_builder.h"

#include <string>
#include <utility>

#include "battle/spawn_system_helper.h"
#include "content/ally_roster.h"
#include "content/battle_menus_builder.h"
#include "content/battlefield_builder.h"
#include "content/playing_scene.h"
#include "content/ui_art/battle_ui_art.h"
#include "content/ui_art/summon_button_art.h"
#include "content/ui_art/ui_kit.h"
#include "defence/buy_character_btn.h"
#include "defence/character_manager.h"
#include "defence/summon_hotkeys.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

constexpr Color kLockVeil{0.16f, 0.16f, 0.2f, 0.72f};
constexpr Color kUnlockInk = Color::Hex(0x3a2410);
constexpr Color kUnavailableTint{0.55f, 0.55f, 0.6f, 1.0f};
// A new ally drops onto the ground from just above it.
constexpr float kSpawnLift = 0.05f;

using ui_kit::AddPicture;
using ui_kit::Element;
using ui_kit::Stretched;

/// A bold label with a thin ink outline that shrinks to fit its rectangle (the buttons are
/// small: the HUD's ink is drawn finer here).
Text& AddLabel(SceneNode& node, int size, TextAlign align, bool outlined = true,
               Color color = Color::White()) {
  return ui_kit::AddText(node, "",
                         {.size = size,
                          .color = color,
                          .align = align,
                          .outlined = outlined,
                          .minSize = 10,
                          .outlineDistance = {1.5f, -1.5f},
                          .shadowDistance = {0.0f, -2.0f}});
}

/// The price band: a mana drop and the price label.
Text& AddPriceBand(SceneNode& card) {
  const Vec2 size{86.0f, 30.0f};
  SceneNode& band = Element(card, "PriceBand", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 8.0f}, size);
  AddPicture(band, FrameAt(GetSummonButtonArt().priceBand, size)).preserveAspect = false;
  AddPicture(Element(band, "Mana", {0.0f, 0.5f}, {0.0f, 0.5f}, {2.0f, 0.0f}, {26.0f, 26.0f}),
             GetBattleUiArt().iconMana);
  SceneNode& price = Stretched(band, "Price");
  auto* rt = price.GetScript<RectTransform>();
  rt->anchoredPosition = {11.0f, 1.0f};
  rt->sizeDelta = {-30.0f, -4.0f};
  return AddLabel(price, 20, TextAlign::Center);
}

/// The veil of a locked button with its padlock and the unlock level on the padlock's body.
SceneNode& AddLock(SceneNode& card, BuyCharacterBtn& buy) {
  const SummonButtonArt& art = GetSummonButtonArt();
  SceneNode& lock = Stretched(card, "Lock");
  Image& veil = AddPicture(lock, FrameAt(art.cardCooling, kSummonButtonSize));
  veil.color = kLockVeil;
  veil.preserveAspect = false;
  SceneNode& padlock =
      Element(lock, "Padlock", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 14.0f}, {60.0f, 60.0f});
  AddPicture(padlock, art.padlock);
  SceneNode& level =
      Element(padlock, "UnlockLevel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -9.0f}, {40.0f, 24.0f});
  buy.unlockLevelTxt = &AddLabel(level, 18, TextAlign::Center, false, kUnlockInk);
  return lock;
}

}  // namespace

CharacterManager& AddCharacterSpawnPoint(Scene& scene) {
  const SceneNode* fortress = scene.FindNode("PlayerFortress");
  const float x = fortress ? fortress->Position().x : kPlayerFortressX;
  SceneNode& node = scene.CreateNode(std::string(kCharacterSpawnName));
  // At the fortress's middle, behind its wall face: whatever attacks the wall stands in front
  // of a new ally, inside its sight.
  node.SetPosition({x, kGroundY + kSpawnLift, 0.0f});
  return *node.AddScript<CharacterManager>();
}

BuyCharacterBtn& AddSummonButton(SceneNode& row, const AllyRecord& ally, int index) {
  const SummonButtonArt& art = GetSummonButtonArt();
  const Vec2 size = kSummonButtonSize;
  const float x = static_cast<float>(index) * (size.x + kSummonButtonGap);
  SceneNode& card = Element(row, "Summon" + ally.kind, {0.0f, 0.0f}, {0.0f, 0.0f}, {x, 0.0f}, size);
  auto* face = card.AddScript<Image>();
  face->sprite = FrameAt(art.cardCooling, size);
  card.AddScript<CanvasGroup>();
  auto* button = card.AddScript<Button>();
  ui_kit::StyleButton(*button);

  auto* record = card.AddScript<UpgradedCharacterParameter>();
  const std::string upgrade = AllyRoster::UpgradeName(ally.kind);
  if (upgrade.empty() || !ApplyCharacterUpgradeRecord(*record, upgrade))
    Log::Warning("Summon button " + ally.kind + ": no upgrade record; it unlocks at level 1");

  auto* buy = card.AddScript<BuyCharacterBtn>();
  buy->characterID = record;
  buy->character = AllyRoster::Find(ally.kind);
  buy->price = ally.price;
  buy->max = ally.max;
  buy->delayOnStart = ally.delayOnStart;
  buy->coolDown = ally.coolDown;

  SceneNode& fill = Stretched(card, "Fill");
  Image& fillImage = AddPicture(fill, FrameAt(art.cardReady, size));
  fillImage.preserveAspect = false;
  fillImage.type = ImageType::Filled;
  fillImage.fillMethod = FillMethod::Vertical;
  fillImage.fillOrigin = 0;
  buy->image = &fillImage;
  // Unavailable (mana, alive limit, cooldown) shows as a dimmed face.
  button->targetGraphic = &fillImage;
  button->disabledColor = kUnavailableTint;

  AddPicture(Element(card, "Portrait", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -10.0f}, {74.0f, 62.0f}),
             AllyPortrait(ally.kind, art.allyIcon));
  SceneNode& number =
      Element(card, "Number", {1.0f, 1.0f}, {1.0f, 1.0f}, {-8.0f, -6.0f}, {44.0f, 22.0f});
  buy->numberTxt = &AddLabel(number, 16, TextAlign::Right);
  buy->priceTxt = &AddPriceBand(card);

  const Vec2 badge{30.0f, 30.0f};
  SceneNode& poison = Element(card, "Poison", {0.0f, 1.0f}, {0.0f, 1.0f}, {6.0f, -6.0f}, badge);
  AddPicture(poison, art.poisonBadge);
  SceneNode& freeze = Element(card, "Freeze", {0.0f, 1.0f}, {0.0f, 1.0f}, {6.0f, -6.0f}, badge);
  AddPicture(freeze, art.freezeBadge);
  buy->poisonFX = &poison;
  buy->freezeFX = &freeze;
  buy->lockIcon = &AddLock(card, *buy);
  return *buy;
}

void AddAllies(Scene& scene) {
  if (SpawnSystemHelper* pool = scene.FindScript<SpawnSystemHelper>(true))
    AllyRoster::AddToPool(*pool);
  AddCharacterSpawnPoint(scene);
  SceneNode* ui = scene.FindNode(kBattleUiNodeName, true);
  SceneNode* row = ui ? ui->FindChild(kCharacterContainerPath) : nullptr;
  if (!row) {
    Log::Warning("Allies: the battle menus have no summon row; no ally can be summoned");
    return;
  }
  int index = 0;
  for (const AllyRecord& ally : AllyRoster::Allies())
    AddSummonButton(*row, ally, index++);
  if (!row->GetScript<SummonHotkeys>()) row->AddScript<SummonHotkeys>();
}

}  // namespace rampart
