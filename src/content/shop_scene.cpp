#include "content/shop_scene.h"

#include <string>

#include "battle/sound_manager.h"
#include "content/shop_builder.h"
#include "content/sound_bank.h"
#include "content/ui_art/battle_ui_art.h"
#include "content/ui_art/shop_ui_art.h"
#include "content/ui_art/ui_kit.h"
#include "frontend/pelmo_localized_text.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

constexpr int kShopSceneBuildIndex = 12;

// The button left on the backdrop while the shop is closed.
Button& AddOpenButton(SceneNode& menu) {
  const Vec2 size{240.0f, 80.0f};
  SceneNode& node = menu.GetScene().CreateNode("OpenShop", &menu);
  auto* rt = node.AddScript<RectTransform>();
  rt->SetAnchor({0.5f, 0.5f}, size);
  auto* face = node.AddScript<Image>();
  face->sprite = FrameAt(GetBattleUiArt().buttonGreen, size);
  auto* button = node.AddScript<Button>();
  ui_kit::StyleButton(*button);
  SceneNode& label = menu.GetScene().CreateNode("Label", &node);
  auto* labelRect = label.AddScript<RectTransform>();
  labelRect->Stretch();
  labelRect->anchoredPosition = {0.0f, 4.0f};
  auto* text = label.AddScript<Text>();
  text->text = PelmoLocalizedText::GetLocalizedValue("SHOP");
  text->fontSize = 34;
  text->color = Color::White();
  text->fontStyle = FontStyle::Bold;
  text->alignment = TextAlign::Center;
  text->outline = true;
  text->outlineColor = Color::Hex(0x24181c);
  text->outlineDistance = {2.0f, -2.0f};
  text->raycastTarget = false;
  return *button;
}

}  // namespace

SceneDefinition ShopSceneDefinition() {
  return {"shop", kShopSceneBuildIndex, {BuildShopScene}};
}

void BuildShopScene(Scene& scene) {
  auto* sound = scene.CreateNode("SoundManager").AddScript<SoundManager>();
  FillSoundManagerClips(*sound, "musicMenu");

  SceneNode& menu = scene.CreateNode("MenuUI");
  menu.AddScript<Canvas>();
  auto* backdrop = scene.CreateNode("Backdrop", &menu).AddScript<Image>();
  backdrop->Node().AddScript<RectTransform>()->Stretch();
  backdrop->sprite = GetShopUiArt().backdrop;
  backdrop->raycastTarget = false;

  // The shop stands over the button that reopens it.
  Button& open = AddOpenButton(menu);
  SceneNode& shopHolder = scene.CreateNode("ShopHolder", &menu);
  shopHolder.AddScript<RectTransform>()->Stretch();
  const ShopUi ui = BuildShop(shopHolder);
  const NodeRef shop = ui.root;
  open.onClick.AddListener([shop] {
    SoundManager::Click();
    if (SceneNode* s = shop.Get()) s->SetActive(true);
  });
  // Keyboard and gamepad: the open button under the shop, the shop's own controls over it;
  // Escape or B closes the shop as its cross does.
  ui_kit::AddFocus(menu).firstSelected = &open;
  FocusNavigator& focus = ui_kit::AddFocus(*ui.root);
  focus.firstSelected = ui.tabs[0];
  ScriptRef<Button> close = ui.close;
  focus.onBack.AddListener([close] {
    if (Button* c = close.Get()) c->Click();
  });
}

}  // namespace rampart
