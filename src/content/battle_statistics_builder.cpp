/*
 * Builds two displays of battle numbers out of plain UI nodes. The ending panels get a block whose
 * value labels are handed over to a BattleStatisticsPanel script, which writes them later. The
 * statistics page has its labels written right here while it is built, from CampaignStatistics and
 * GlobalValue, with totals on the left and a grid of levels on the right. Both place their rows by
 * arithmetic from fixed sizes, so a change to a row count or width has to be carried through to
 * the sizes that depend on it.
 */
#include "content/battle_statistics_builder.h"

#include <algorithm>
#include <string>

#include "battle/battle_statistics.h"
#include "battle/battle_statistics_panel.h"
#include "battle/campaign_statistics.h"
#include "battle/global_value.h"
#include "content/statistics_ui.h"
#include "content/ui_art/battle_ui_art.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"

namespace rampart {
namespace {

using statistics_ui::AddLabel;
using statistics_ui::AddLocalizedLabel;
using statistics_ui::AddRow;
using statistics_ui::Element;
using statistics_ui::LabelStyle;

// The ending panels' rows: one size for every caption, small enough that the longest English
// ones ("Killed by the archer") fit without shrinking on their own, and a short value column,
// since the values are numbers and times of a few digits.
constexpr LabelStyle kPanelRow{
    .size = 20, .color = statistics_ui::kParchmentInk, .outlined = false};
// Of the block's 284 unit columns this gives captions about 221 units and leaves about 62 for the
// value.
constexpr float kPanelCaptionShare = 0.78f;
constexpr LabelStyle kPageRow{.size = 22};
constexpr float kRowHeight = 32.0f;

// --- The campaign page -------------------------------------------------------------------

void AddTotals(SceneNode& page) {
  const CampaignTotals t = CampaignStatistics::Load();
  // Twelve rows high: one for the heading and one for each of the eleven lines below. Adding a
  // line means raising the 12 as well.
  SceneNode& column = Element(page, "Totals", {0.0f, 1.0f}, {0.0f, 1.0f}, {40.0f, -96.0f},
                              {420.0f, 12 * kRowHeight});
  AddLocalizedLabel(
      Element(column, "Heading", {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {420.0f, kRowHeight}),
      "CAMPAIGN", {.size = 26, .align = TextAlign::Left});
  struct Line {
    const char* key;
    std::string value;
  };
  const Line lines[] = {
      {"Battles", std::to_string(t.battles)},
      {"Victories", std::to_string(t.victories)},
      {"Defeats", std::to_string(t.defeats)},
      {"Time", BattleTimeText(t.seconds)},
      {"Killed by the archer", std::to_string(t.killsByArcher)},
      {"Killed by allies", std::to_string(t.killsByAllies)},
      {"Killed by effects", std::to_string(t.killsByEffects)},
      {"Damage dealt", std::to_string(t.damageDealt)},
      {"Damage taken", std::to_string(t.damageTaken)},
      {"Coins earned", std::to_string(t.coinsEarned)},
      {"Allies summoned", std::to_string(t.alliesSummoned)},
  };
  // The first line starts one row down because the heading takes the top row.
  float y = kRowHeight;
  for (const Line& line : lines) {
    AddRow(column, line.key, line.key, {0.0f, y}, {420.0f, kRowHeight}, kPageRow).text = line.value;
    y += kRowHeight;
  }
}

/// How many levels the page lists: up to the one after the last passed, within the game.
int LevelsShown() {
  // At least 1, so that the clamp below never gets an upper bound under its lower one, which
  // std::clamp does not allow. With a last level of 50, passing 49 or 50 levels both give 50.
  const int last = std::max(1, GlobalValue::finishGameAtLevel);
  return std::clamp(GlobalValue::LevelPass() + 1, 1, last);
}

// Offsets passed to Element shrink downwards while `topLeft` counts down from the grid's top,
// hence the negated y.
void AddLevelCell(SceneNode& grid, int level, Vec2 topLeft, Vec2 size) {
  const BattleUiArt& art = GetBattleUiArt();
  SceneNode& cell = Element(grid, "Level" + std::to_string(level), {0.0f, 1.0f}, {0.0f, 1.0f},
                            {topLeft.x, -topLeft.y}, size);
  AddLabel(Element(cell, "Number", {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {40.0f, size.y}),
           std::to_string(level), {.size = 20, .align = TextAlign::Right});
  const int stars = GlobalValue::LevelStar(level);
  for (int i = 0; i < 3; ++i) {
    // The stars start at 46, 68 and 90 and end at 112, exactly where the 64 unit time field begins
    // in a 176 unit cell. Wider stars or a narrower cell would make them overlap.
    SceneNode& star = Element(cell, "Star" + std::to_string(i + 1), {0.0f, 0.5f}, {0.0f, 0.5f},
                              {46.0f + 22.0f * static_cast<float>(i), 0.0f}, {22.0f, 22.0f});
    auto* image = star.AddScript<Image>();
    image->sprite = i < stars ? art.starFull : art.starEmpty;
    image->preserveAspect = true;
    image->raycastTarget = false;
  }
  // A best time of zero or less counts as no result and is shown as a dash.
  const float best = CampaignStatistics::BestTime(level);
  AddLabel(Element(cell, "BestTime", {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {64.0f, size.y}),
           best > 0.0f ? BattleTimeText(best) : "-", {.size = 18, .align = TextAlign::Right});
}

void AddLevels(SceneNode& page) {
  const int count = LevelsShown();
  constexpr int kColumns = 4;
  const Vec2 cell{176.0f, 30.0f};
  SceneNode& grid = Element(page, "Levels", {1.0f, 1.0f}, {1.0f, 1.0f}, {-30.0f, -96.0f},
                            {kColumns * (cell.x + 8.0f), 13 * cell.y});
  AddLocalizedLabel(Element(grid, "Heading", {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f},
                            {kColumns * (cell.x + 8.0f), kRowHeight}),
                    "BEST RESULTS", {.size = 26, .align = TextAlign::Left});
  for (int level = 1; level <= count; ++level) {
    // Levels count from 1 but cells from 0, filling row by row. Level 6 has index 5, so it sits in
    // column 1, row 1, at x 184 and y 62 (heading 32 plus one row of 30).
    const int i = level - 1;
    AddLevelCell(grid, level,
                 {static_cast<float>(i % kColumns) * (cell.x + 8.0f),
                  kRowHeight + static_cast<float>(i / kColumns) * cell.y},
                 cell);
  }
}

}  // namespace

void AddBattleStatisticsBlock(SceneNode& panel, Vec2 position) {
  SceneNode& block = Element(panel, "Statistics", {0.5f, 0.5f}, {0.5f, 0.5f}, position,
                             kBattleStatisticsBlockSize);
  auto* view = block.AddScript<BattleStatisticsPanel>();
  // Half the block less half of the 32 unit gap: 300 - 16 = 284, and 284 + 32 + 284 fills the 600
  // again.
  const float column = kBattleStatisticsBlockSize.x * 0.5f - 16.0f;
  struct Row {
    const char* key;
    ScriptRef<Text>* label;
  };
  // Each caption is paired with the address of the script's field for its value, so the loop can
  // store the label it creates there. The order fills the left column first, then the right.
  const Row rows[8] = {
      {"Time", &view->timeTxt},
      {"Killed by the archer", &view->killsArcherTxt},
      {"Killed by allies", &view->killsAlliesTxt},
      {"Killed by effects", &view->killsEffectsTxt},
      {"Damage dealt", &view->damageDealtTxt},
      {"Damage taken", &view->damageTakenTxt},
      {"Coins earned", &view->coinsTxt},
      {"Allies summoned", &view->alliesTxt},
  };
  for (int i = 0; i < 8; ++i) {
    // Index 5, "Damage taken", lands in column 1, row 1, at x 316 and y 34. Four rows of 34 make
    // up the block's height of 136.
    const Vec2 at{static_cast<float>(i / 4) * (column + 32.0f), static_cast<float>(i % 4) * 34.0f};
    *rows[i].label = &AddRow(block, rows[i].key, rows[i].key, at, {column, 34.0f}, kPanelRow,
                             kPanelCaptionShare);
  }
}

SceneNode& BuildStatisticsPage(SceneNode& parent) {
  SceneNode& page = statistics_ui::Stretched(parent, "StatisticsPage");
  AddLocalizedLabel(
      Element(page, "Title", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -24.0f}, {500.0f, 56.0f}),
      "STATISTICS", {.size = 40});
  AddTotals(page);
  AddLevels(page);
  return page;
}

}  // namespace rampart
