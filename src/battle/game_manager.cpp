#include "battle/game_manager.h"

#include <algorithm>
#include <string>

#include "battle/game_level_setup.h"
#include "battle/global_value.h"
#include "battle/interstitial_ads.h"
#include "battle/level_enemy_manager.h"
#include "battle/sound_manager.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/engine/services.h"
#include "platform/input/input.h"
#include "platform/store/settings_store.h"

namespace rampart {

void GameManager::Awake() {
  Instance = this;
  state_ = GameState::Menu;
  listeners_.clear();
  CloneLevel();
}

void GameManager::OnDestroy() {
  // Leaving the battle before its end keeps what it earned, in one piece.
  SaveOutcome();
  if (Instance == this) Instance = nullptr;
}

void GameManager::SaveOutcome() {
  if (!outcome_) return;
  outcome_->Commit();
  outcome_.reset();
}

void GameManager::CloneLevel() {
  const int level = GlobalValue::levelPlaying;
  const int count = static_cast<int>(gameLevels.size());
  if (level < 1 || level > count) {
    Log::Warning("GameManager: no level template for level " + std::to_string(level) + " (" +
                 std::to_string(count) + " levels); the battle has no level content");
    return;
  }
  const TemplateRef& tmpl = gameLevels[static_cast<size_t>(level - 1)];
  if (!tmpl) {
    Log::Warning("GameManager: the level template of level " + std::to_string(level) +
                 " is missing; the battle has no level content");
    return;
  }
  levelContent_ = &GetScene().Clone(*tmpl, Vec3{0, 0, 0}, Quat{}, nullptr);
}

// --- Listeners ---------------------------------------------------------------------------

GameManager::Entry GameManager::MakeEntry(IListener& listener) {
  Entry entry;
  entry.listener = &listener;
  if (auto* script = dynamic_cast<Script*>(&listener)) entry.life = script->LifeCell();
  return entry;
}

void GameManager::AddListener(IListener& listener) {
  if (ListenerCount(listener) == 0) listeners_.push_back(MakeEntry(listener));
}

void GameManager::RemoveListener(IListener& listener) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [&](const Entry& e) { return e.listener == &listener; });
  if (it == listeners_.end()) return;
  // Erasing during a broadcast would shift the next listener into the place just heard, and it
  // would miss the event; the cleared entry is dropped when the broadcast ends.
  if (broadcastDepth_ > 0) {
    *it = Entry{};
  } else {
    listeners_.erase(it);
  }
}

int GameManager::ListenerCount() const {
  return static_cast<int>(std::count_if(listeners_.begin(), listeners_.end(),
                                        [](const Entry& e) { return e.listener != nullptr; }));
}

int GameManager::ListenerCount(const IListener& listener) const {
  return static_cast<int>(std::count_if(listeners_.begin(), listeners_.end(),
                                        [&](const Entry& e) { return e.listener == &listener; }));
}

void GameManager::DropRemovedListeners() {
  std::erase_if(listeners_, [](const Entry& e) { return e.listener == nullptr; });
}

template <class Call>
void GameManager::Broadcast(Call call) {
  // In list order; a listener whose script is gone, or that was removed, is skipped. The size
  // is read on every step: one added by a reaction hears the event too, and none is overrun.
  ++broadcastDepth_;
  for (size_t i = 0; i < listeners_.size(); ++i) {
    if (listeners_[i].Alive()) call(*listeners_[i].listener);
  }
  if (--broadcastDepth_ == 0) DropRemovedListeners();
}

// --- Transitions -------------------------------------------------------------------------

void GameManager::StartGame() {
  // Coins earned from here on are saved with the battle's outcome, not one by one.
  if (!outcome_) outcome_.emplace(Services::Store());
  state_ = GameState::Playing;
  for (IListener* found : GetScene().FindScripts<IListener>())
    listeners_.push_back(MakeEntry(*found));
  Broadcast([](IListener& l) { l.IPlay(); });
}

void GameManager::Gamepause() {
  state_ = GameState::Pause;
  Broadcast([](IListener& l) { l.IPause(); });
}

void GameManager::UnPause() {
  state_ = GameState::Playing;
  Broadcast([](IListener& l) { l.IUnPause(); });
}

bool GameManager::EnemiesWereReleased() {
  // A scene without a spawner (a test bench) is ended by whoever calls; a battle's spawner
  // knows whether anything came to fight.
  const LevelEnemyManager* spawner = LevelEnemyManager::Instance;
  if (!spawner || spawner->currentSpawn > 0) return true;
  if (!warnedNothingReleased_) {
    warnedNothingReleased_ = true;
    Log::Warning("GameManager: the enemy fortress fell before a single enemy of level " +
                 std::to_string(GlobalValue::levelPlaying) +
                 " was released; that is no victory, and nothing is saved");
  }
  return false;
}

void GameManager::RaiseLevelReached() const {
  int reached = GlobalValue::levelPlaying;
  // Progress never passes the table's last level: a level beyond it could not be played.
  if (const GameLevelSetup* table = GameLevelSetup::Instance)
    reached = std::min(reached, table->LastLevel());
  if (reached > GlobalValue::LevelPass()) GlobalValue::LevelPass(reached);
}

void GameManager::Victory() {
  if (state_ == GameState::Success) return;
  if (!EnemiesWereReleased()) return;
  Time::SetTimeScale(1.0f);
  SoundManager::PauseMusic(true);
  if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundVictory, 0.6f);
  state_ = GameState::Success;
  if (InterstitialAds* ads = InterstitialAds::Current()) ads->ShowInterstitial();
  Broadcast([](IListener& l) { l.ISuccess(); });
  // The level reached waits for the stars: the victory panel saves both (SaveOutcome).
  if (!outcome_) outcome_.emplace(Services::Store());
  if (storeProgress) RaiseLevelReached();
}

void GameManager::GameOver() {
  Time::SetTimeScale(1.0f);
  // A fortress that falls after the enemy's does not turn a won battle into a lost one.
  if (state_ == GameState::Success) return;
  SoundManager::PauseMusic(true);
  if (state_ == GameState::GameOver) return;
  state_ = GameState::GameOver;
  if (InterstitialAds* ads = InterstitialAds::Current()) ads->ShowInterstitial();
  Broadcast([](IListener& l) { l.IGameOver(); });
  SaveOutcome();
}

// --- Enemy registry ----------------------------------------------------------------------

void GameManager::RigisterEnemy(SceneNode& obj) {
  enemyAlives_.emplace_back(&obj);
}

void GameManager::RemoveEnemy(SceneNode& obj) {
  auto it = std::find_if(enemyAlives_.begin(), enemyAlives_.end(),
                         [&](const NodeRef& n) { return n.Get() == &obj; });
  if (it != enemyAlives_.end()) enemyAlives_.erase(it);
}

// --- Developer shortcuts -----------------------------------------------------------------

void GameManager::Update() {
  // Only in a developer's game (--dev): a stray key must never wipe a player's progress.
  if (Services::DeveloperMode()) DeveloperShortcuts();
}

void GameManager::DeveloperShortcuts() {
  // R alone reloads the battle. Control with a letter is GameMode's (it lives in every scene
  // after the first battle): handling it here too would wipe or reload twice in one frame.
  if (Input::GetKey(Key::LeftControl) || !Input::GetKeyDown(Key::R)) return;
  if (SceneManager* scenes = SceneManager::Current()) scenes->ReloadActiveScene();
}

}  // namespace rampart
