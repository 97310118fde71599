/*
 * Shows one shop page at a time by switching nodes on and off, and keeps the tab pictures in step.
 * Opening and switching both hide every page before showing one, so the previous page does not
 * stay up underneath.
 */
#include "frontend/shop_manager.h"

#include "battle/sound_manager.h"
#include "platform/base/log.h"
#include "platform/ui/image.h"

namespace rampart {
namespace {

void SetTab(const ScriptRef<Image>& tab, const Sprite& picture) {
  if (Image* image = tab.Get()) image->sprite = picture;
}

}  // namespace

void ShopManager::Start() {
  if (shopPanels.empty()) {
    Log::Warning("ShopManager on \"" + Node().Name() + "\": no pages to show");
    return;
  }
  DisableObj();
  ActivePanel(shopPanels.front().Get());
  SetActiveBut(0);
}

void ShopManager::SwichPanel(SceneNode* obj) {
  for (size_t k = 0; k < shopPanels.size(); ++k) {
    // The null test keeps a null argument from matching a page reference that is itself empty.
    if (obj == nullptr || shopPanels[k].Get() != obj) continue;
    DisableObj();
    obj->SetActive(true);
    SetActiveBut(static_cast<int>(k));
    break;
  }
  SoundManager::Click();
}

void ShopManager::ActivePanel(SceneNode* obj) {
  if (obj) obj->SetActive(true);
}

void ShopManager::DisableObj() {
  for (const NodeRef& page : shopPanels) {
    if (SceneNode* node = page.Get()) node->SetActive(false);
  }
}

void ShopManager::SetActiveBut(int i) {
  // Both tabs are unlit first, so at most one ends up lit.
  SetTab(upgradeBut, buttonInActiveImage);
  SetTab(buyCoinBut, buttonInActiveImage);
  if (i == 0) SetTab(upgradeBut, buttonActiveImage);
  if (i == 1) SetTab(buyCoinBut, buttonActiveImage);
}

}  // namespace rampart
