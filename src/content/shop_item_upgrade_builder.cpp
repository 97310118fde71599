/*
 * Builds the strong wall's card and connects it to the ShopItemUpgrade script on the card's root.
 * The script gets its texts, fallback price and dot sprites first; the labels, dots and button are
 * then made and stored in it. A tap on the button runs the script's Upgrade.
 */
#include "content/shop_item_upgrade_builder.h"

#include <string>

#include "content/shop_card_parts.h"
#include "content/ui_art/shop_ui_art.h"
#include "content/ui_art/ui_kit.h"
#include "defence/shop_item_upgrade.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

using shop_card::AddLabel;
using shop_card::kTitleColor;
using shop_card::Place;
using ui_kit::AddPicture;

// The character cards' measures, so the wall's card reads as one of them.
constexpr float kDotSize = 20.0f;
constexpr float kDotSpacing = kDotSize * 1.35f;
constexpr float kDotsTop = 210.0f;
constexpr float kButtonTop = 242.0f;
constexpr int kWallPrice = 1000;

// Makes one dot for each level up to the script's maxUpgrade, so that value must be final before
// this runs. The dots are stored in level order, index 0 being "Dot 1"; "Dot 3" stands at x 54 (2
// × 27).
void AddDots(SceneNode& card, ShopItemUpgrade& shop, const ShopUiArt& art) {
  SceneNode& row = Place(card, "Dots", {24.0f, kDotsTop}, {kShopCardSize.x - 48.0f, kDotSize});
  for (int i = 0; i < shop.maxUpgrade; ++i) {
    SceneNode& dot = Place(row, "Dot " + std::to_string(i + 1),
                           {kDotSpacing * static_cast<float>(i), 0.0f}, {kDotSize, kDotSize});
    shop.upgradeDots.push_back(&AddPicture(dot, art.dotOff));
  }
}

void AddBuyButton(SceneNode& card, ShopItemUpgrade& shop, const ShopUiArt& art) {
  const Vec2 size = kShopBuyButtonSize;
  SceneNode& face = Place(card, "BuyButton", {(kShopCardSize.x - size.x) * 0.5f, kButtonTop}, size);
  AddPicture(face, art.buyFace, true);
  auto* button = face.AddScript<Button>();
  ui_kit::StyleButton(*button);
  // Looked up at each tap, so a tap once the script is gone is ignored.
  ScriptRef<ShopItemUpgrade> target = &shop;
  button->onClick.AddListener([target] {
    if (ShopItemUpgrade* s = target.Get()) s->Upgrade();
  });
  shop.upgradeButton = button;
  shop.coinTxt =
      AddLabel(face, "Price", {48.0f, 0.0f}, {size.x - 64.0f, 40.0f}, 22, TextAlign::Center);
}

}  // namespace

ShopItemUpgrade* BuildShopItemUpgradePanel(SceneNode& parent, Vec2 position) {
  const ShopUiArt& art = GetShopUiArt();
  SceneNode& card = Place(parent, "Upgrade StrongWall", position, kShopCardSize);
  // The art is stretched to fill the card exactly, whatever its own proportions.
  AddPicture(card, art.wallCard, true).preserveAspect = false;

  auto* shop = card.AddScript<ShopItemUpgrade>();
  shop->itemName = "STRONG WALL";
  shop->infor = "Each level makes your fortress 20% stronger.";
  // The game settings' price, for a shop that stands without them.
  shop->coinPrice = kWallPrice;
  shop->dotImageOn = art.dotOn;
  shop->dotImageOff = art.dotOff;

  Text* title =
      AddLabel(card, "Name", {0.0f, 10.0f}, {kShopCardSize.x, 34.0f}, 26, TextAlign::Center);
  title->fontStyle = FontStyle::Bold;
  title->color = kTitleColor;
  shop->nameTxt = title;
  // The picture spans x 22 to 126 and the text beside it 138 to 318, so both keep 22 units from
  // the card's edges.
  AddPicture(Place(card, "Picture", {22.0f, 56.0f}, {104.0f, 104.0f}), art.wallIcon);
  Text* about =
      AddLabel(card, "Information", {138.0f, 58.0f}, {180.0f, 120.0f}, 18, TextAlign::Left);
  // The sentence is wider than its 180-unit column and has to break into lines.
  about->wrap = true;
  shop->inforTxt = about;

  AddDots(card, *shop, art);
  AddBuyButton(card, *shop, art);
  return shop;
}

}  // namespace rampart
