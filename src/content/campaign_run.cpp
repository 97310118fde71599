/*
 * Turns what the pilots report into one JSON line per battle and a closing summary line, and
 * decides from the same reports which level comes next. Purchases collect in a pending list until
 * BattleStarted moves them into the current battle; BattleEnded completes that record, emits it
 * and adds it to the totals. A loss sets the level to retry, a victory clears it. Finish sets the
 * finished flag, after which NextLevel answers 0 and further battle reports change nothing.
 */
#include "content/campaign_run.h"

#include <cmath>
#include <cstdio>

#include "content/level_table_loader.h"
#include "platform/base/log.h"

namespace rampart {
namespace {

// JSON has no NaN or infinity, so a value that is not finite is written as 0.00; 61.2 becomes
// 61.20.
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", std::isfinite(seconds) ? seconds : 0.0);
  return text;
}

// A JSON string of a name made by the game (letters, digits, spaces); quotes and backslashes are
// escaped all the same, and control characters dropped.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and the letters
    // of UTF-8 names would be dropped as control characters.
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out + "\"";
}

}  // namespace

std::string CampaignBattleLine(const CampaignBattle& b) {
  std::string bought = "[";
  for (size_t i = 0; i < b.bought.size(); ++i)
    bought += (i ? "," : "") + Quoted(b.bought[i]);
  bought += "]";
  return "{\"level\":" + std::to_string(b.level) + ",\"world\":" + std::to_string(b.world) +
         ",\"try\":" + std::to_string(b.tryNumber) + ",\"result\":" + Quoted(b.result) +
         ",\"stars\":" + std::to_string(b.stars) + ",\"seconds\":" + Seconds(b.seconds) +
         ",\"coinsBefore\":" + std::to_string(b.coinsBefore) +
         ",\"coinsAfter\":" + std::to_string(b.coinsAfter) + ",\"bought\":" + bought + "}";
}

CampaignRun::CampaignRun(CampaignOptions options, const LevelTableData* table)
    : options_(options), table_(table) {
  if (options_.maxTries < 1) options_.maxTries = 1;
}

int CampaignRun::NextLevel(int levelPassed) const {
  if (finished_ || !table_) return 0;
  // The retry comes before the saved progress, because a lost level has not moved that progress
  // on.
  if (retryLevel_ > 0) return retryLevel_;
  if (levelPassed >= table_->MaxLevel()) return 0;
  return table_->NextLevelToPlay(levelPassed);
}

void CampaignRun::NoteBought(std::string name) {
  pendingBought_.push_back(std::move(name));
  ++boughtTotal_;
}

void CampaignRun::BattleStarted(int level, int coins) {
  if (finished_) return;
  // After a loss on level 3 retryLevel_ is 3, so starting 3 again keeps the count and becomes try
  // 2; a different level starts again at try 1.
  if (level != retryLevel_) tries_ = 0;
  current_ = CampaignBattle{};
  current_.level = level;
  current_.world = WorldOf(level);
  current_.tryNumber = ++tries_;
  current_.coinsBefore = coins;
  current_.bought = std::move(pendingBought_);
  // A moved-from vector has no promised contents, so it is emptied before the next shop visit adds
  // to it.
  pendingBought_.clear();
  shopVisited_ = false;
  inBattle_ = true;
}

void CampaignRun::BattleEnded(std::string result, int stars, double seconds, int coins) {
  // Clearing inBattle_ makes a second report of the same battle do nothing, so it is neither
  // counted nor written twice.
  if (finished_ || !inBattle_) return;
  inBattle_ = false;
  current_.result = std::move(result);
  current_.stars = current_.result == "victory" ? stars : 0;
  current_.seconds = seconds;
  current_.coinsAfter = coins;
  coins_ = coins;
  ++battles_;
  seconds_ += seconds;
  // Written before any call to Finish, so the summary stays the last line.
  Emit(CampaignBattleLine(current_));
  if (current_.result == "victory") {
    ++won_;
    stars_ += current_.stars;
    retryLevel_ = 0;
    if (table_ && current_.level >= table_->MaxLevel()) Finish("complete", 0);
    return;
  }
  // Any result other than "victory" counts as a lost try, "unfinished" included. With maxTries 3
  // the first two losses return below and the third ends the campaign.
  retryLevel_ = current_.level;
  if (tries_ < options_.maxTries) return;
  const std::string why = "the campaign gave up on level " + std::to_string(current_.level) +
                          " after " + std::to_string(tries_) + " lost tries";
  std::fprintf(stderr, "rampart: %s\n", why.c_str());
  Log::Warning("Campaign: " + why);
  Finish("gave up", 1,
         ",\"level\":" + std::to_string(current_.level) + ",\"tries\":" + std::to_string(tries_));
}

void CampaignRun::Stuck(std::string why) {
  if (finished_) return;
  std::fprintf(stderr, "rampart: the campaign cannot go on: %s\n", why.c_str());
  Log::Error("Campaign: " + why);
  Finish("stuck", 1, ",\"why\":" + Quoted(why));
}

void CampaignRun::Complete() {
  if (!finished_) Finish("complete", 0);
}

int CampaignRun::WorldOf(int level) const {
  return WorldOfLevel(table_, level, 0);
}

// Does not check finished_ itself; the callers do, which keeps the summary to one line.
void CampaignRun::Finish(const std::string& summary, int status, const std::string& extra) {
  finished_ = true;
  exitStatus_ = status;
  Emit("{\"summary\":" + Quoted(summary) + extra + SummaryFields() + "}");
}

std::string CampaignRun::SummaryFields() const {
  return ",\"seed\":" + std::to_string(options_.seed) +
         ",\"shop\":" + (options_.shop ? "true" : "false") +
         ",\"levels\":" + std::to_string(table_ ? table_->MaxLevel() : 0) +
         ",\"won\":" + std::to_string(won_) + ",\"battles\":" + std::to_string(battles_) +
         ",\"stars\":" + std::to_string(stars_) + ",\"seconds\":" + Seconds(seconds_) +
         ",\"coins\":" + std::to_string(coins_) + ",\"bought\":" + std::to_string(boughtTotal_);
}

void CampaignRun::Emit(const std::string& line) const {
  if (output_) {
    output_(line);
    return;
  }
  // Flushed line by line, so a reader on a pipe sees each battle as it ends.
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace rampart
