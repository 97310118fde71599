#include "content/statistics_page_refresh.h"

#include "content/battle_statistics_builder.h"

namespace rampart {

void StatisticsPageRefresh::OnEnable() {
  if (SceneNode* old = page_.Get()) {
    // Removal waits for the frame's end: hidden now, so the two pages never show together.
    old->SetActive(false);
    old->Destroy();
  }
  page_ = &BuildStatisticsPage(Node());
}

}  // namespace rampart
