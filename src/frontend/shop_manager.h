// ShopManager: the shop's pages and the tabs that switch them. The pages are listed in tab
// order (page 0 the upgrades, page 1 the coins); a tab button calls SwichPanel with its page,
// which shows that page alone and lights its tab. On its first frame the shop opens on page 0;
// closing and reopening the shop later keeps whatever page was last shown.
#pragma once

#include <vector>

#include "platform/core/scene_node.h"
#include "platform/core/script.h"
#include "platform/render/sprite.h"

namespace rampart {

class Image;

class ShopManager : public Script {
 public:
  /// The pages, in tab order; page 0 is the upgrade page. Expected to be non-empty.
  std::vector<NodeRef> shopPanels;
  /// Tab picture of the page shown, and of the other pages.
  Sprite buttonActiveImage;
  Sprite buttonInActiveImage;
  /// The tab of page 0 and the tab of page 1.
  ScriptRef<Image> upgradeBut;
  ScriptRef<Image> buyCoinBut;

  /// Hides every page, shows page 0 and lights the upgrade tab.
  void Start() override;

  /// The tabs' action: when `obj` is one of the pages, hides them all, shows it and lights its
  /// tab; plays the click sound in every case (a node that is no page changes nothing else).
  void SwichPanel(SceneNode* obj);
  /// Shows `obj` without hiding anything.
  void ActivePanel(SceneNode* obj);
  /// Hides every page.
  void DisableObj();
  /// Lights the tab of page `i` (0 or 1); any other index leaves both tabs unlit.
  void SetActiveBut(int i);
};

}  // namespace rampart
