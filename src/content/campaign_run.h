// CampaignRun: the bookkeeping of a campaign that plays itself (`rampart --headless --campaign`).
// The campaign plays the level table's levels in order on one save: before each battle the menu
// pilot visits the shop (unless buying is off) and opens the next level from the world map; the
// battle is fought by the autoplay pilot; a lost level is played again, up to maxTries tries.
// The run keeps what the pilots report and writes one JSON line per battle:
//
//   {"level":3,"world":1,"try":1,"result":"victory","stars":3,"seconds":61.20,
//    "coinsBefore":90,"coinsAfter":330,"bought":["PlayerArcher"]}
//
// (seconds: battle time at normal speed; coinsBefore: the coins as the battle starts, after the
// shop; coinsAfter: the saved coins once the battle's result is stored; bought: what the shop
// visit before this battle bought, in order), and a last line:
//
//   {"summary":"complete","seed":7,"shop":true,"levels":36,"won":36,"battles":38,"stars":101,
//    "seconds":5130.40,"coins":820,"bought":41}
//
// "summary" is "complete" when the last level was won, "gave up" when a level was lost maxTries
// times (then "level" names it and a plain line on stderr says so) and "stuck" when a pilot
// could not go on (a control missing). The exit status is 0 only for a complete campaign.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rampart {

struct LevelTableData;

struct CampaignOptions {
  bool shop = true;  ///< spend coins in the shop between battles
  int maxTries = 3;  ///< tries of one level before the campaign gives up
  uint64_t seed = 0;
};

/// One battle as the line tells it.
struct CampaignBattle {
  int level = 0;
  int world = 0;
  int tryNumber = 0;
  std::string result;  ///< "victory", "defeat" or "unfinished"
  int stars = 0;
  double seconds = 0.0;
  int coinsBefore = 0;
  int coinsAfter = 0;
  std::vector<std::string> bought;
};

std::string CampaignBattleLine(const CampaignBattle& battle);

class CampaignRun {
 public:
  /// `table` is borrowed (the game's level table; null: nothing to play).
  CampaignRun(CampaignOptions options, const LevelTableData* table);

  /// The level to play next after `levelPassed` (the saved progress): the table's next one, or
  /// the one being retried; 0 once the campaign has ended.
  int NextLevel(int levelPassed) const;

  /// The shop visit before the next battle: each purchase, then the visit's end.
  void NoteBought(std::string name);
  void EndShopVisit() { shopVisited_ = true; }
  /// True once the shop was visited for the next battle (or buying is off).
  bool ShopVisited() const { return shopVisited_ || !options_.shop; }

  /// The battle of `level` begins with `coins` at hand.
  void BattleStarted(int level, int coins);
  /// The battle ended: writes its line, and ends the campaign after the last level's victory
  /// or the last lost try.
  void BattleEnded(std::string result, int stars, double seconds, int coins);
  /// Every level is passed already: the campaign ends complete.
  void Complete();
  /// A pilot cannot go on; the campaign ends with `why`.
  void Stuck(std::string why);

  bool Finished() const { return finished_; }
  int ExitStatus() const { return exitStatus_; }
  /// Where lines go: stdout unless replaced.
  void SetOutput(std::function<void(std::string_view line)> output) { output_ = std::move(output); }

 private:
  void Emit(const std::string& line) const;
  /// Writes the summary line (`extra`: more fields, each with its leading comma) and ends.
  void Finish(const std::string& summary, int status, const std::string& extra = {});
  std::string SummaryFields() const;
  int WorldOf(int level) const;

  CampaignOptions options_;
  const LevelTableData* table_;
  std::function<void(std::string_view)> output_;
  CampaignBattle current_;
  std::vector<std::string> pendingBought_;
  bool shopVisited_ = false;
  bool inBattle_ = false;
  int retryLevel_ = 0;
  int tries_ = 0;
  int won_ = 0;
  int battles_ = 0;
  int stars_ = 0;
  int boughtTotal_ = 0;
  int coins_ = 0;
  double seconds_ = 0.0;
  bool finished_ = false;
  int exitStatus_ = 0;
};

}  // namespace rampart
