// StatisticsPageRefresh: keeps the statistics page (BuildStatisticsPage) under its node up to
// date: each time the node is switched on, the page shown before is removed and a new one is
// built from the save, so the totals and best results of battles fought since are in it.
#pragma once

#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class StatisticsPageRefresh : public Script {
 public:
  void OnEnable() override;

 private:
  NodeRef page_;
};

}  // namespace rampart
