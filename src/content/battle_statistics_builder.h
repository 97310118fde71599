// The statistics of the battle on its ending panels, and the statistics page of the campaign.
#pragma once

#include "platform/base/math.h"

namespace rampart {

class SceneNode;

/// Adds the block of the battle's statistics (BattleStatisticsPanel, two columns of four
/// rows) centred at `position` on `panel`; it fills itself each time the panel is shown.
void AddBattleStatisticsBlock(SceneNode& panel, Vec2 position);

/// Size of the block, canvas units.
inline constexpr Vec2 kBattleStatisticsBlockSize{600.0f, 136.0f};

/// Builds the statistics page under `parent` (filling it): the campaign's totals from the save
/// and, for each level up to the last one reached or played, its best stars and best time.
/// The numbers are read when the page is built. Returns the page.
SceneNode& BuildStatisticsPage(SceneNode& parent);

}  // namespace rampart
