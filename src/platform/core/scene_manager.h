// SceneManager: scenes registered by name and build index, loaded at once or in the background
// with a progress value. A scene is a list of build stages (functions that create its nodes);
// a background load builds one stage per frame with the lifecycle held (progress 0 … 0.9), then
// waits for activation: the old scene is torn down, the nodes kept across loads move over, and
// the new scene's scripts are awakened (progress 1, done). Loads requested during a frame are
// carried out at its end.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/scene.h"

namespace rampart {

struct SceneDefinition {
  std::string name;
  int buildIndex = -1;
  std::vector<std::function<void(Scene&)>> stages;
};

/// Progress of a background load; shared between the manager and whoever asked for it.
class AsyncSceneLoad {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  const std::string& SceneName() const { return name_; }
  /// While false the load stops at 0.9 and waits.
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  std::string name_;
  float progress_ = 0.0f;
  bool done_ = false;
};

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  /// The manager of the running game (the most recently created one).
  static SceneManager* Current();

  void Register(SceneDefinition definition);
  bool Has(std::string_view name) const;
  /// Name of the scene with that build index, or empty.
  std::string NameOf(int buildIndex) const;
  int SceneCount() const { return static_cast<int>(definitions_.size()); }

  /// Requests a load at the end of this frame. Unknown scenes are refused with an error.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(int buildIndex);
  /// Reloads the active scene by its build index.
  bool ReloadActiveScene();
  /// Loads a scene right now (outside a frame: start-up and tests).
  bool LoadSceneNow(std::string_view name);

  Scene* ActiveScene() const { return active_.get(); }
  /// Tears down the active scene and any background load (before the backends go away).
  void Shutdown();
  /// Carries out pending loads; called by the loop at the end of every frame.
  void ProcessLoads();

 private:
  const SceneDefinition* Find(std::string_view name) const;
  const SceneDefinition* Find(int buildIndex) const;
  void Activate(std::unique_ptr<Scene> next);
  std::unique_ptr<Scene> BuildAll(const SceneDefinition& def);

  std::vector<SceneDefinition> definitions_;
  std::unique_ptr<Scene> active_;
  std::string pendingName_;

  struct Background {
    const SceneDefinition* def = nullptr;
    std::unique_ptr<Scene> scene;
    size_t nextStage = 0;
    std::shared_ptr<AsyncSceneLoad> load;
  };
  std::unique_ptr<Background> background_;
};

}  // namespace rampart
