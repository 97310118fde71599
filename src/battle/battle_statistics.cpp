/*
 * Counts one battle's figures between its start and its first end event. Static reports go through
 * Counting, which yields the scene's instance only while the clock runs, and then add to its
 * totals. Sides are told by walking up the node tree for a tag, and kills are sorted by CauseOf.
 * Finish freezes the totals and passes them to the campaign's, so IPlay must come before either
 * end event.
 */
#include "battle/battle_statistics.h"

#include "battle/campaign_statistics.h"
#include "battle/game_manager.h"
#include "battle/global_value.h"
#include "platform/core/time.h"

namespace rampart {
namespace {

constexpr std::string_view kPlayerSideTag = "Player";

bool OnPlayerSide(const SceneNode* node) {
  for (; node; node = node->Parent()) {
    if (node->CompareTag(kPlayerSideTag)) return true;
  }
  return false;
}

// The null test matters when no archer is registered: nothing then counts as below it.
bool IsOrIsBelow(const SceneNode* node, const SceneNode* ancestor) {
  if (!ancestor) return false;
  for (; node; node = node->Parent()) {
    if (node == ancestor) return true;
  }
  return false;
}

}  // namespace

void BattleStatistics::Awake() {
  Instance = this;
}

// Cleared only if still its own, so that a later instance that has already taken the place keeps
// it.
void BattleStatistics::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// A repeated start leaves the clock alone, so the time already run is not lost.
void BattleStatistics::IPlay() {
  if (started_) return;
  started_ = true;
  startedAt_ = Time::ElapsedTimePrecise();
}

void BattleStatistics::ISuccess() {
  Finish(true);
}

void BattleStatistics::IGameOver() {
  Finish(false);
}

// The first end event decides; a second one, or one before the start, adds nothing.
void BattleStatistics::Finish(bool won) {
  if (ended_ || !started_) return;
  totals_.seconds = static_cast<float>(Time::ElapsedTimePrecise() - startedAt_);
  ended_ = true;
  // A battle that does not count for the progress (the tutorial) shows its figures on its
  // panel but adds nothing to the campaign's totals or to the level's best time.
  if (!GameManager::CountsForProgress()) return;
  CampaignStatistics::AddBattle(GlobalValue::levelPlaying, totals_, won);
}

// Works on a copy, so reading the time in mid-battle leaves the stored totals untouched.
BattleTotals BattleStatistics::Totals() const {
  BattleTotals now = totals_;
  if (started_ && !ended_)
    now.seconds = static_cast<float>(Time::ElapsedTimePrecise() - startedAt_);
  return now;
}

BattleStatistics* BattleStatistics::Counting() {
  BattleStatistics* s = Instance;
  return s && s->started_ && !s->ended_ ? s : nullptr;
}

void BattleStatistics::UnitDamaged(const SceneNode& victim, float amount) {
  BattleStatistics* s = Counting();
  // Written as a negated comparison so that NaN is turned away along with zero and negative
  // amounts.
  if (!s || !(amount > 0.0f)) return;
  (OnPlayerSide(&victim) ? s->totals_.damageTaken : s->totals_.damageDealt) += amount;
}

void BattleStatistics::UnitKilled(const SceneNode& victim, const SceneNode* instigator,
                                  bool byEffect) {
  BattleStatistics* s = Counting();
  if (!s || OnPlayerSide(&victim)) return;
  switch (CauseOf(instigator, byEffect)) {
    case KillCause::kArcher:
      ++s->totals_.killsByArcher;
      break;
    case KillCause::kAlly:
      ++s->totals_.killsByAllies;
      break;
    case KillCause::kEffect:
      ++s->totals_.killsByEffects;
      break;
  }
}

void BattleStatistics::FortressDamaged(bool playerFortress, float amount) {
  BattleStatistics* s = Counting();
  if (!s || !(amount > 0.0f)) return;
  (playerFortress ? s->totals_.damageTaken : s->totals_.damageDealt) += amount;
}

void BattleStatistics::CoinsEarned(int coins) {
  if (BattleStatistics* s = Counting(); s && coins > 0) s->totals_.coinsEarned += coins;
}

void BattleStatistics::AllySummoned() {
  if (BattleStatistics* s = Counting()) ++s->totals_.alliesSummoned;
}

void BattleStatistics::RegisterArcher(SceneNode& archer) {
  archer_ = NodeRef(&archer);
}

// The order decides: the archer is tested before the player's side, since an archer under a
// "Player" node would otherwise count as an ally. depth_ is a counter, so nested blast scopes end
// only with the outermost.
KillCause BattleStatistics::CauseOf(const SceneNode* instigator, bool byEffect) {
  if (byEffect || depth_ > 0 || !instigator) return KillCause::kEffect;
  if (IsOrIsBelow(instigator, archer_.Get())) return KillCause::kArcher;
  if (OnPlayerSide(instigator)) return KillCause::kAlly;
  return KillCause::kEffect;
}

}  // namespace rampart
