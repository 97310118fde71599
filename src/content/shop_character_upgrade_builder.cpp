/*
 * Assembles one upgrade card as a tree of UI nodes and hands the parts that change to the
 * ShopCharacterUpgrade script on the card's root. The art is kept in one set that the cards share.
 * The upgrade record is put on a child node first; then the script is added and given that record,
 * the flags of the stats to raise and references to its labels, badges, dots and cover. A tap on
 * the button runs the script's Upgrade, while the builder itself writes only the fixed texts.
 */
#include "content/shop_character_upgrade_builder.h"

#include <string>
#include <string_view>
#include <utility>

#include "content/shop_card_parts.h"
#include "content/ui_art/ui_icons.h"
#include "content/ui_art/ui_kit.h"
#include "defence/shop_character_upgrade.h"
#include "frontend/pelmo_localized_text.h"
#include "platform/core/scene.h"
#include "platform/render/art_kit.h"
#include "platform/render/painted_set.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

using shop_card::AddImage;
using shop_card::AddLabel;
using shop_card::kTitleColor;
using shop_card::Place;

std::string Localized(std::string_view key) {
  return PelmoLocalizedText::GetLocalizedValue(key);
}

constexpr Vec2 kPanelSize{340.0f, 300.0f};
constexpr Vec2 kButtonSize{200.0f, 44.0f};
constexpr float kDotSize = 20.0f;
constexpr float kRowHeight = 30.0f;
constexpr Color kStepColor{0.55f, 1.0f, 0.45f, 1.0f};
constexpr Color kPoisonColor{0.35f, 0.75f, 0.25f, 1.0f};
constexpr Color kFreezeColor{0.35f, 0.7f, 1.0f, 1.0f};

struct PanelArt {
  Sprite panel;
  Sprite button;
  Sprite coin;
  Sprite dotOn;
  Sprite dotOff;
};

// Painted at the size they are shown.
PanelArt PaintPanelArt() {
  PanelArt art;
  art.panel = artkit::Register(
      "ui/shop_upgrade_panel",
      artkit::RoundedPanel(static_cast<int>(kPanelSize.x), static_cast<int>(kPanelSize.y)));
  art.button =
      artkit::Register("ui/shop_upgrade_button",
                       artkit::ButtonFace(static_cast<int>(kButtonSize.x),
                                          static_cast<int>(kButtonSize.y), Color::Hex(0x3FA34D)));
  art.coin =
      artkit::Register("ui/shop_upgrade_coin", ui_icons::IconImage(ui_icons::Icon::Coin, 28));
  art.dotOn = artkit::Register("ui/shop_upgrade_dot_on", ui_icons::Star(24, true));
  art.dotOff = artkit::Register("ui/shop_upgrade_dot_off", ui_icons::Star(24, false));
  return art;
}

// Painted on first use; again when the texture registry has been cleared since.
const PanelArt& GetPanelArt() {
  static PaintedSet<PanelArt> art;
  // The texture of dotOff stands for the whole set here, so the sprites have to be painted
  // together.
  return art.Get(PaintPanelArt, [](const PanelArt& a) { return a.dotOff.texture; });
}

// A coloured tag with a word on it (the poison and freeze badges).
SceneNode& AddBadge(SceneNode& parent, std::string name, Vec2 topLeft, Color color,
                    std::string_view key) {
  Image* back = AddImage(parent, std::move(name), topLeft, {90.0f, 24.0f}, Sprite{}, color);
  AddLabel(back->Node(), "Label", {0.0f, 0.0f}, {90.0f, 24.0f}, 15, TextAlign::Center,
           Localized(key));
  return back->Node();
}

// One stat row: the current value on the left, the next step's increment on the right.
void AddStatRow(SceneNode& panel, std::string name, int row, ScriptRef<Text>& current,
                ScriptRef<Text>& step) {
  // Rows start at 80 and step by 30, so the fourth spans 170 to 200 and ends above the dots at
  // 210; a fifth would run into them.
  const float y = 80.0f + kRowHeight * static_cast<float>(row);
  // The name is copied here, not moved, because the step label below builds its own name from it.
  current = AddLabel(panel, name, {24.0f, y}, {200.0f, kRowHeight}, 19, TextAlign::Left);
  Text* plus =
      AddLabel(panel, name + "Step", {226.0f, y}, {90.0f, kRowHeight}, 19, TextAlign::Right);
  plus->color = kStepColor;
  step = plus;
}

}  // namespace

ShopCharacterUpgrade* BuildShopCharacterUpgradePanel(SceneNode& parent,
                                                     const ShopCharacterUpgradePanelSpec& spec) {
  const PanelArt& art = GetPanelArt();
  Image* background =
      AddImage(parent, "Upgrade " + spec.characterName, spec.position, kPanelSize, art.panel);
  background->raycastTarget = true;
  SceneNode& panel = background->Node();

  auto* character =
      panel.GetScene().CreateNode("Character", &panel).AddScript<UpgradedCharacterParameter>();
  ApplyCharacterUpgradeRecord(*character, spec.characterName);

  auto* shop = panel.AddScript<ShopCharacterUpgrade>();
  shop->characterID = character;
  shop->upgradeHealth = spec.upgradeHealth;
  shop->upgradeMelee = spec.upgradeMelee;
  shop->upgradeRange = spec.upgradeRange;
  shop->upgradeCrit = spec.upgradeCrit;
  shop->dotImageOn = art.dotOn;
  shop->dotImageOff = art.dotOff;

  Text* title = AddLabel(panel, "Title", {0.0f, 10.0f}, {kPanelSize.x, 34.0f}, 26,
                         TextAlign::Center, Localized(spec.titleKey));
  title->fontStyle = FontStyle::Bold;
  title->color = kTitleColor;
  shop->hitTargetTxt =
      AddLabel(panel, "HitTarget", {24.0f, 48.0f}, {200.0f, 24.0f}, 16, TextAlign::Left);
  // Both badges take the same spot beside the hit target label, so the card reads well only while
  // at most one of them shows. Which one that is isn't decided here.
  shop->poisonFX = &AddBadge(panel, "PoisonFX", {226.0f, 48.0f}, kPoisonColor, "POISON");
  shop->freezeFX = &AddBadge(panel, "FreezeFX", {226.0f, 48.0f}, kFreezeColor, "FREEZE");

  // Only the stats a purchase raises get a row; the others stay unset and are skipped.
  int row = 0;
  // The row number advances only in a branch that runs, so the rows close up: with melee and
  // critical alone, Melee gets row 0 (y 80) and Critical row 1 (y 110).
  if (spec.upgradeHealth)
    AddStatRow(panel, "Health", row++, shop->currentHealth, shop->upgradeHealthStep);
  if (spec.upgradeMelee)
    AddStatRow(panel, "Melee", row++, shop->currentMeleeDamage, shop->upgradeMeleeDamageStep);
  if (spec.upgradeRange)
    AddStatRow(panel, "Range", row++, shop->currentRangeDamage, shop->upgradeRangeDamageStep);
  if (spec.upgradeCrit)
    AddStatRow(panel, "Critical", row++, shop->currentCritical, shop->upgradeCriticleStep);

  SceneNode& dots = Place(panel, "Dots", {24.0f, 210.0f}, {kPanelSize.x - 48.0f, kDotSize});
  shop->dotHoder = &dots;
  // A single dot is built here and handed over with its holder and a spacing of 27 units (20 ×
  // 1.35). At that spacing the 292-unit row has room for 11 dots (10 × 27 + 20 = 290).
  shop->dot = &AddImage(dots, "Dot", {0.0f, 0.0f}, {kDotSize, kDotSize}, art.dotOff)->Node();
  shop->dotSpacing = kDotSize * 1.35f;

  Image* face = AddImage(panel, "BuyButton", {(kPanelSize.x - kButtonSize.x) * 0.5f, 242.0f},
                         kButtonSize, art.button);
  face->raycastTarget = true;
  auto* button = face->Node().AddScript<Button>();
  ui_kit::StyleButton(*button);
  // The listener keeps a ScriptRef and looks it up at each tap, so a tap after the script is gone
  // does nothing instead of using a dead pointer.
  ScriptRef<ShopCharacterUpgrade> target = shop;
  button->onClick.AddListener([target] {
    if (ShopCharacterUpgrade* s = target.Get()) s->Upgrade();
  });
  // Offsets now count from the button's corner: the coin spans 16 to 44 and the price 48 to 184,
  // which leaves 16 units free on each side.
  AddImage(face->Node(), "Coin", {16.0f, 8.0f}, {28.0f, 28.0f}, art.coin);
  shop->price = AddLabel(face->Node(), "Price", {48.0f, 0.0f}, {kButtonSize.x - 64.0f, 40.0f}, 22,
                         TextAlign::Center);

  // The cover catches taps, so nothing under it can be bought while locked.
  Image* cover = AddImage(panel, "Locked", {0.0f, 0.0f}, kPanelSize, Sprite{},
                          Color{0.05f, 0.06f, 0.1f, 0.92f});
  // The cover has to stay the last child built, after the button, to lie over it.
  cover->raycastTarget = true;
  AddLabel(cover->Node(), "LockedLabel", {0.0f, 100.0f}, {kPanelSize.x, 36.0f}, 28,
           TextAlign::Center, Localized("LOCKED"))
      ->fontStyle = FontStyle::Bold;
  // The word and the number meet around the card's middle at 170: the word is right-aligned and
  // ends at 166, the number is left-aligned and starts at 174.
  AddLabel(cover->Node(), "LevelLabel", {0.0f, 146.0f}, {kPanelSize.x * 0.5f - 4.0f, 30.0f}, 22,
           TextAlign::Right, Localized("Level"));
  shop->unlockLevel = AddLabel(cover->Node(), "UnlockLevel", {kPanelSize.x * 0.5f + 4.0f, 146.0f},
                               {kPanelSize.x * 0.5f - 4.0f, 30.0f}, 22, TextAlign::Left);
  shop->lockedPanel = &cover->Node();
  return shop;
}

}  // namespace rampart
