// GameManager: the one controller of a battle scene. It owns the battle's state, clones the
// level template of the level being played, keeps the listeners told of the battle's events and
// carries out the transitions: start, pause, resume, victory and game over. It decides nothing
// by itself: the battle menu starts the battle and the fortresses end it.
//
// Other battle scripts read the state and the shared layer masks through Instance.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "combat/i_listener.h"
#include "platform/core/node_template.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"
#include "platform/store/settings_store.h"

namespace rampart {

class GameManager : public Script {
 public:
  enum class GameState : int32_t { Menu = 0, Playing = 1, GameOver = 2, Success = 3, Pause = 4 };

  /// The controller of the scene now loaded; null when none exists.
  static inline GameManager* Instance = nullptr;

  /// Stars earned in this battle (written by the victory panel).
  int levelStarGot = 0;
  /// Layers that count as ground, and the layers of enemy units (bit masks).
  uint32_t layerGround = 0;
  uint32_t layerEnemy = 0;
  /// One level template per level: element i is level i + 1. Set before the node wakes.
  std::vector<TemplateRef> gameLevels;
  /// Whether the battle counts for the saved progress: a victory raises LevelPass and the
  /// victory panel stores the level's stars. Off for the guided tutorial battle, which plays a
  /// level's rules without passing it.
  bool storeProgress = true;

  /// Whether the battle now played counts for the saved progress: the loaded controller's
  /// storeProgress, true when there is none.
  static bool CountsForProgress() { return Instance == nullptr || Instance->storeProgress; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  GameState State() const { return state_; }

  /// Appends `listener` unless it is listed already.
  void AddListener(IListener& listener);
  /// Removes the first entry of `listener`, if any. Safe during a broadcast (a listener that
  /// leaves in its reaction): the removed entry hears nothing more, every other listener still
  /// hears the event in its turn.
  void RemoveListener(IListener& listener);

  /// Playing, then every active IListener script of the scene is appended (without the
  /// duplicate test, so one that registered itself is listed twice) and hears IPlay.
  void StartGame();
  /// Pause / Playing with IPause / IUnPause; the time scale is left alone.
  void Gamepause();
  void UnPause();
  /// Ends the battle as won; a second call does nothing. A battle whose wave spawner has not
  /// released a single enemy has nothing to win (a level without waves, a missing table): the
  /// call is refused with a warning and changes nothing, nor writes anything. The level reached
  /// is raised to the level played, never past the level table's last level.
  void Victory();
  /// Ends the battle as lost. Every call restores the time scale; after a victory nothing else
  /// happens (a won battle stays won), otherwise every call also pauses the music.
  void GameOver();
  /// Saves the battle's progress as one transaction: the coins earned since the start, the
  /// level reached and the stars commit together or not at all (then checkpointed). The
  /// battle's writes are grouped from StartGame on; the victory panel calls this once it has
  /// stored the stars, GameOver calls it, and so does the end of the scene. Later calls (and
  /// writes after it) go on one transaction each.
  void SaveOutcome();

  /// The enemy registry: appended without a duplicate test, removed by first occurrence.
  void RigisterEnemy(SceneNode& obj);
  void RemoveEnemy(SceneNode& obj);
  int EnemyAlive() const { return static_cast<int>(enemyAlives_.size()); }

  /// The clone of the level template, or null when the level has none.
  SceneNode* LevelContent() const { return levelContent_.Get(); }

  /// Listener entries (a listener listed twice counts twice).
  int ListenerCount() const;
  int ListenerCount(const IListener& listener) const;

 private:
  // A listener with a liveness cell when it is a script, so a destroyed one is skipped.
  struct Entry {
    IListener* listener = nullptr;
    std::shared_ptr<Script*> life;
    bool Alive() const { return listener && (!life || *life); }
  };
  static Entry MakeEntry(IListener& listener);
  template <class Call>
  void Broadcast(Call call);
  void DropRemovedListeners();
  void CloneLevel();
  void DeveloperShortcuts();
  bool EnemiesWereReleased();
  void RaiseLevelReached() const;

  GameState state_ = GameState::Menu;
  std::vector<Entry> listeners_;
  // Broadcasts under way (a reaction may start another); while above 0 a removed entry is only
  // cleared, so the entries after it keep their places.
  int broadcastDepth_ = 0;
  std::vector<NodeRef> enemyAlives_;
  NodeRef levelContent_;
  // The battle's writes, grouped until SaveOutcome.
  std::optional<SettingsStore::Batch> outcome_;
  bool warnedNothingReleased_ = false;
};

}  // namespace rampart
