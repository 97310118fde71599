/*
 * Builds the whole shop under a given parent and returns a ShopUi with pointers to its main parts.
 * BuildShop makes the two pages first, because the manager and the tabs need their nodes, then the
 * header and the popup, and switches the root on last. The upgrade cards are not listed by hand:
 * ShopCharacterCards derives them from the rosters and upgrade records. Button callbacks made here
 * hold references to their targets and check them, so a click after the shop or popup is gone does
 * nothing.
 */
#include "content/shop_builder.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "content/ad_screens_builder.h"
#include "content/ally_roster.h"
#include "content/enemy_roster.h"
#include "content/shop_card_grid.h"
#include "content/shop_item_upgrade_builder.h"
#include "content/ui_art/battle_ui_art.h"
#include "content/ui_art/coin_counter.h"
#include "content/ui_art/shop_ui_art.h"
#include "content/ui_art/ui_kit.h"
#include "defence/shop_character_upgrade.h"
#include "defence/shop_item_upgrade.h"
#include "frontend/not_enough_coins.h"
#include "frontend/plexa_adsitem.h"
#include "frontend/shop_manager.h"
#include "frontend/shop_menu_popup_ui.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

constexpr std::string_view kArcherKind = "PlayerArcher";

// --- Measures, canvas units --------------------------------------------------------------
constexpr float kWindowInset = 18.0f;
constexpr Vec2 kTabSize{196.0f, 60.0f};
// Tabs start 28 below the window's top and are 60 high, so the pages begin at 88, right at the
// tabs' lower edge.
constexpr float kHeaderTop = 28.0f;
constexpr float kSideInset = 30.0f;
// The pages' area below the header: insets from the window's left, top, right and bottom.
constexpr float kPagesTop = kHeaderTop + kTabSize.y;
constexpr float kPagesBottom = 26.0f;
constexpr Vec2 kPopupSize{620.0f, 400.0f};
constexpr Vec2 kVideoItemSize{520.0f, 300.0f};

constexpr Color kPageShade{1.0f, 1.0f, 1.0f, 0.35f};

// --- Element helpers ---------------------------------------------------------------------

using ui_kit::AddCover;
using ui_kit::AddFrame;
using ui_kit::AddLocalizedText;
using ui_kit::AddPicture;
using ui_kit::AddText;
using ui_kit::Element;
using ui_kit::kDim;
using ui_kit::Stretched;

/// A child element filling its parent but for the given insets (left, top, right, bottom).
SceneNode& Inset(SceneNode& parent, std::string name, float left, float top, float right,
                 float bottom) {
  SceneNode& node = parent.GetScene().CreateNode(std::move(name), &parent);
  auto* rt = node.AddScript<RectTransform>();
  rt->anchorMin = {0.0f, 0.0f};
  rt->anchorMax = {1.0f, 1.0f};
  rt->pivot = {0.5f, 0.5f};
  // The anchors span the whole parent, so sizeDelta is what is taken off its size, and the
  // position moves the centre to even out unequal insets. The pages' insets of 24, 88, 24 and 26
  // give a size change of (−48, −114) and a shift of (0, −31).
  rt->sizeDelta = {-(left + right), -(top + bottom)};
  rt->anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
  return node;
}

/// A frame that follows its element's size (the element stretches with the screen).
Image& AddSlicedFrame(SceneNode& node, const SlicedSprite& frame, Color tint = Color::White()) {
  // The element's size is not known here, so the sprite is set to stretch between its borders
  // instead of being made for a fixed size as AddFrame's is.
  auto* image = node.AddScript<Image>();
  image->sprite = frame.sprite;
  image->type = ImageType::Sliced;
  image->sliceBorder = frame.border;
  image->sliceScale = kUiArtScale;
  image->color = tint;
  return *image;
}

/// A label over the face of a button (the face is raised 4 units above its lip).
void AddFaceLabel(SceneNode& button, std::string_view key, int size) {
  SceneNode& label = Stretched(button, "Label");
  auto* rt = label.GetScript<RectTransform>();
  rt->anchoredPosition = {0.0f, 4.0f};
  // Taken off the button's size: on a 196 by 60 tab the label gets 168 by 52.
  rt->sizeDelta = {-28.0f, -8.0f};
  AddLocalizedText(label, key, {.size = size});
}

// --- The header --------------------------------------------------------------------------

/// A tab at `index` from the left that shows `page`; returns its picture.
Image& AddTab(SceneNode& window, ShopManager& manager, int index, SceneNode& page,
              std::string_view key) {
  // Index 0 starts at 30 and index 1 at 30 + 206 = 236, leaving a gap of 10.
  const float x = kSideInset + static_cast<float>(index) * (kTabSize.x + 10.0f);
  // The names cover two tabs only; a third would also be called "CoinsTab".
  SceneNode& tab = Element(window, std::string(index == 0 ? "UpgradeTab" : "CoinsTab"),
                           {0.0f, 1.0f}, {0.0f, 1.0f}, {x, -kHeaderTop}, kTabSize);
  // Each tab starts with the inactive face. BuildShop gives the manager both faces and both
  // pictures.
  Image& picture = AddFrame(tab, GetShopUiArt().tabInactive, kTabSize);
  ScriptRef<ShopManager> shop = &manager;
  NodeRef target = &page;
  auto* button = tab.AddScript<Button>();
  ui_kit::StyleButton(*button);
  button->onClick.AddListener([shop, target] {
    if (ShopManager* m = shop.Get()) m->SwichPanel(target.Get());
  });
  AddFaceLabel(tab, key, 24);
  return picture;
}

Text& AddCoinCounter(SceneNode& window) {
  const BattleUiArt& art = GetBattleUiArt();
  const Vec2 size{214.0f, 56.0f};
  // The plate ends 126 units from the window's right edge. The close button reaches 82 units in
  // from that edge, so 44 stay free between them.
  SceneNode& plate = Element(window, "Coins", {1.0f, 1.0f}, {1.0f, 1.0f},
                             {-(kSideInset + 96.0f), -(kHeaderTop + 2.0f)}, size);
  AddFrame(plate, art.plate, size).raycastTarget = false;
  // Centred 12 units inside the plate's left edge and 58 wide, so the coin sticks out 17 units to
  // the left. The number is narrowed and moved right to clear it.
  AddPicture(Element(plate, "Icon", {0.0f, 0.5f}, {0.5f, 0.5f}, {12.0f, 0.0f}, {58.0f, 58.0f}),
             art.iconCoin);
  SceneNode& value = Stretched(plate, "Value");
  auto* rt = value.GetScript<RectTransform>();
  rt->anchoredPosition = {20.0f, 1.0f};
  rt->sizeDelta = {-60.0f, 0.0f};
  Text& label = AddText(value, "0", {.size = 30, .align = TextAlign::Left});
  value.AddScript<CoinCounter>()->label = &label;
  return label;
}

Button& AddCloseButton(SceneNode& window, std::function<void()> onClose) {
  // Centred 40 units in from the corner with a half size of 42, so it overlaps the window's edge
  // by 2.
  SceneNode& node =
      Element(window, "Close", {1.0f, 1.0f}, {0.5f, 0.5f}, {-40.0f, -40.0f}, {84.0f, 84.0f});
  AddPicture(node, GetShopUiArt().closeButton, true);
  auto* button = node.AddScript<Button>();
  ui_kit::StyleButton(*button);
  button->onClick.AddListener(std::move(onClose));
  return *button;
}

// --- The pages ---------------------------------------------------------------------------

void BuildUpgradePage(SceneNode& page, ShopUi& ui) {
  auto* grid = page.AddScript<ShopCardGrid>();
  grid->cardSize = kShopCardSize;
  SceneNode& holder = page.GetScene().CreateNode("Cards", &page);
  holder.AddScript<RectTransform>();
  grid->grid = &holder;
  // Cards enter the grid in the order of this list, with the wall after them. The grid therefore
  // has one entry more than ui.characters.
  for (const ShopCharacterUpgradePanelSpec& card : ShopCharacterCards()) {
    ShopCharacterUpgrade* panel = BuildShopCharacterUpgradePanel(holder, card);
    ui.characters.push_back(panel);
    grid->cards.push_back(panel->Node().GetScript<RectTransform>());
  }
  ui.wall = BuildShopItemUpgradePanel(holder);
  grid->cards.push_back(ui.wall->Node().GetScript<RectTransform>());
  ui.grid = grid;
}

void BuildCoinsPage(SceneNode& page, ShopUi& ui) {
  SceneNode& holder =
      Element(page, "VideoForCoinsItem", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, kVideoItemSize);
  ui.videoItemHolder = &holder;
  PlaceVideoForCoinsItem(holder);
}

// --- The popup ---------------------------------------------------------------------------

void BuildNotEnoughCoins(SceneNode& root, ShopUi& ui) {
  const BattleUiArt& art = GetBattleUiArt();
  SceneNode& node = Stretched(root, "NotEnoughCoins");
  // The script sits on the outer node and is given the inner "Panel", so the panel can be hidden
  // without switching the script off.
  auto* popup = node.AddScript<NotEnoughCoins>();
  SceneNode& panel = Stretched(node, "Panel");
  SceneNode& dialog = ui_kit::AddDimmedParchment(panel, kPopupSize, kDim, "Dialog");
  ui_kit::AddRibbon(dialog, art.ribbonRed, "NOT ENOUGH COINS", 500.0f, 36);
  // 520 units wide like the coins page's holder but 200 high instead of 300, which leaves room for
  // the ribbon and the button.
  SceneNode& holder = Element(dialog, "VideoForCoinsItem", {0.5f, 0.5f}, {0.5f, 0.5f},
                              {0.0f, 20.0f}, {kPopupSize.x - 100.0f, 200.0f});
  ui.popupVideoItemHolder = &holder;
  PlaceVideoForCoinsItem(holder);

  const Vec2 buttonSize{220.0f, 70.0f};
  SceneNode& close =
      Element(dialog, "Close", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 34.0f}, buttonSize);
  AddFrame(close, art.buttonBlue, buttonSize);
  ScriptRef<NotEnoughCoins> target = popup;
  auto* closeButton = close.AddScript<Button>();
  ui_kit::StyleButton(*closeButton);
  closeButton->onClick.AddListener([target] {
    if (NotEnoughCoins* p = target.Get()) p->Close();
  });
  AddFaceLabel(close, "CLOSE", 26);
  // Set while the shop's root is still off, so the script does not wake without its panel.
  popup->Panel = &panel;
  ui.notEnoughCoins = popup;
}

}  // namespace

std::vector<ShopCharacterUpgradePanelSpec> ShopCharacterCards() {
  // The archer goes first, so its card leads the shop and a record it shares with an ally appears
  // under the archer's title.
  std::vector<std::string> kinds{std::string(kArcherKind)};
  const std::vector<std::string>& allies = EnemyRoster::Allies();
  kinds.insert(kinds.end(), allies.begin(), allies.end());

  std::vector<ShopCharacterUpgradePanelSpec> cards;
  std::set<std::string, std::less<>> shown;
  for (const std::string& kind : kinds) {
    std::string record = AllyRoster::UpgradeName(kind);
    // A kind with no upgrade name of its own is looked up under the kind itself.
    if (record.empty()) record = kind;
    // Several kinds may share one record, and it gets a single card titled after the first of
    // them. The name is noted before the record is applied, so a failing record is not tried
    // again.
    if (!shown.insert(record).second) continue;
    // A fresh object for each kind, so upgrade steps of an earlier character cannot carry over.
    UpgradedCharacterParameter character;
    // A kind whose record cannot be applied gets no card.
    if (!ApplyCharacterUpgradeRecord(character, record)) continue;
    ShopCharacterUpgradePanelSpec card;
    card.characterName = record;
    card.titleKey = kind == kArcherKind ? "Archer" : CharacterTitleKey(kind);
    for (const UpgradeStep& step : character.UpgradeSteps) {
      // A stat is offered if at least one step changes it: health steps of 0, 0 and 5 turn the
      // flag on. A character without steps has all four off.
      card.upgradeHealth = card.upgradeHealth || step.healthStep != 0;
      card.upgradeMelee = card.upgradeMelee || step.meleeDamageStep != 0;
      card.upgradeRange = card.upgradeRange || step.rangeDamageStep != 0;
      card.upgradeCrit = card.upgradeCrit || step.criticalStep != 0;
    }
    cards.push_back(std::move(card));
  }
  return cards;
}

std::string CharacterTitleKey(std::string_view kind) {
  std::string key;
  for (size_t i = 0; i < kind.size(); ++i) {
    const char c = kind[i];
    const bool upper = c >= 'A' && c <= 'Z';
    // A space goes only between a lower-case letter and a capital: "PlayerArcher" becomes "Player
    // Archer", while a run of capitals stays together. The i > 0 test comes first because kind[i −
    // 1] would otherwise read before the start.
    const bool afterLower = i > 0 && kind[i - 1] >= 'a' && kind[i - 1] <= 'z';
    if (upper && afterLower) key += ' ';
    key += c;
  }
  return key;
}

ShopUi BuildShop(SceneNode& parent, std::function<void()> onClose) {
  ShopUi ui;
  SceneNode& root = Stretched(parent, "ShopUI");
  // Built switched off, so that no script wakes before every reference is in place.
  root.SetActive(false);
  ui.root = &root;
  root.AddScript<ShopMenuPopupUI>();
  ShopManager* manager = root.AddScript<ShopManager>();
  ui.manager = manager;
  AddCover(root, kDim);

  SceneNode& window = Stretched(root, "Window", kWindowInset);
  AddSlicedFrame(window, GetBattleUiArt().panel);
  // The side insets are 24 against the tabs' 30, so the pages' frame reaches 6 units further out
  // than the first tab.
  SceneNode& pages =
      Inset(window, "Pages", kSideInset - 6.0f, kPagesTop, kSideInset - 6.0f, kPagesBottom);
  AddSlicedFrame(pages, GetBattleUiArt().plate, kPageShade).raycastTarget = false;
  SceneNode& upgradePage = Stretched(pages, "UpgradePage");
  SceneNode& coinsPage = Stretched(pages, "CoinsPage");
  BuildUpgradePage(upgradePage, ui);
  BuildCoinsPage(coinsPage, ui);
  // Both pages fill the same area. They are listed in the same order as the tabs.
  manager->shopPanels = {&upgradePage, &coinsPage};

  const ShopUiArt& art = GetShopUiArt();
  // Made at the tabs' own size, so either face fits when a tab's picture is swapped.
  manager->buttonActiveImage = FrameAt(art.tabActive, kTabSize);
  manager->buttonInActiveImage = FrameAt(art.tabInactive, kTabSize);
  Image& upgradeTab = AddTab(window, *manager, 0, upgradePage, "UPGRADES");
  Image& coinsTab = AddTab(window, *manager, 1, coinsPage, "FREE COINS");
  manager->upgradeBut = &upgradeTab;
  manager->buyCoinBut = &coinsTab;
  ui.tabs = {upgradeTab.Node().GetScript<Button>(), coinsTab.Node().GetScript<Button>()};
  ui.coins = &AddCoinCounter(window);
  // Without a callback the cross hides the shop and keeps it for reuse. A caller that passes its
  // own callback has to hide the shop itself.
  if (!onClose) {
    NodeRef shop = &root;
    onClose = [shop] {
      if (SceneNode* s = shop.Get()) s->SetActive(false);
    };
  }
  ui.close = &AddCloseButton(window, std::move(onClose));

  // Placed under the root and not the window, so its dimming also covers the margin around the
  // window.
  BuildNotEnoughCoins(root, ui);
  // Scripts may wake only now that the pages, tabs, counter and popup are all connected.
  root.SetActive(true);
  return ui;
}

void PlaceVideoForCoinsItem(SceneNode& holder) {
  // The coins-for-video panel, centred in its holder and shrunk to its height where the holder
  // is lower than the panel (the popup's). The panel is placed by its top-left corner, which is
  // also the point it scales about.
  const RectTransform* rt = holder.GetScript<RectTransform>();
  // sizeDelta equals the real size only when the holder's anchors meet in one point, as both
  // holders here have it; a stretched holder would give the wrong room. With no RectTransform the
  // panel's own size is used, so the scale is 1.
  const Vec2 room = rt ? rt->sizeDelta : kPlexaAdsitemPanelSize;
  // The tighter direction decides, and the 1 keeps the panel from being enlarged: a holder wide
  // enough but half as high as the panel gives 0.5.
  const float scale =
      std::min({1.0f, room.x / kPlexaAdsitemPanelSize.x, room.y / kPlexaAdsitemPanelSize.y});
  const Vec2 size = kPlexaAdsitemPanelSize * scale;
  // Half the space left over goes before the panel in each direction. It is worked out from the
  // scaled size, since the full size would put a shrunken panel off centre.
  PlexaAdsitem* item = BuildPlexaAdsitemPanel(holder, {.position = (room - size) * 0.5f});
  if (item) item->Node().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace rampart
