#include "content/statistics_page_refresh.h"

#include "content/battle_statistics_builder.h"

namespace rampart {

void StatisticsPageRefresh::OnEnable() {
  if (SceneNode* old = page_.Get()) {
    // Removal waits for the frame's end: hidden now, so the two pages never show together.
    old->SetActive(false);
    old->Destroy();
  }
  // The builder adds its page as the last child of this node.
  BuildStatisticsPage(Node());
  const auto& children = Node().Children();
  page_ = children.empty() ? nullptr : children.back();
}

}  // namespace rampart
