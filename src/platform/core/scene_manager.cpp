/*
 * Turns load requests into scene changes in two steps: LoadScene and LoadSceneAsync record what to
 * load, and ProcessLoads later builds it and switches. An immediate request is just a name in
 * pendingName_; a background one is a Background record that holds the half-built scene between
 * calls. Both paths, and LoadSceneNow, end in Activate, which replaces the active scene and lets
 * the new one's held scripts wake.
 */
#include "platform/core/scene_manager.h"

#include "platform/base/log.h"

namespace rampart {
namespace {
SceneManager* g_current = nullptr;
}

SceneManager::SceneManager() {
  g_current = this;
}

// Scenes go first, while Current() still returns this manager, so code run by their teardown can
// reach it. The pointer is cleared only if no newer manager has taken it over.
SceneManager::~SceneManager() {
  background_.reset();
  active_.reset();
  if (g_current == this) g_current = nullptr;
}

SceneManager* SceneManager::Current() {
  return g_current;
}

void SceneManager::Shutdown() {
  pendingName_.clear();
  background_.reset();
  active_.reset();
}

// A definition with a known name replaces the old one in its slot, so SceneCount() and the search
// order stay the same.
void SceneManager::Register(SceneDefinition definition) {
  for (auto& existing : definitions_) {
    if (existing.name == definition.name) {
      existing = std::move(definition);
      return;
    }
  }
  definitions_.push_back(std::move(definition));
}

bool SceneManager::Has(std::string_view name) const {
  return Find(name) != nullptr;
}

std::string SceneManager::NameOf(int buildIndex) const {
  const SceneDefinition* def = Find(buildIndex);
  return def ? def->name : std::string();
}

const SceneDefinition* SceneManager::Find(std::string_view name) const {
  for (const auto& def : definitions_) {
    if (def.name == name) return &def;
  }
  return nullptr;
}

// Build indices are not checked for duplicates; the earliest registered definition wins.
const SceneDefinition* SceneManager::Find(int buildIndex) const {
  for (const auto& def : definitions_) {
    if (def.buildIndex == buildIndex) return &def;
  }
  return nullptr;
}

bool SceneManager::LoadScene(std::string_view name) {
  if (!Find(name)) {
    Log::Error("Scene '" + std::string(name) + "' cannot be loaded: no scene of that name");
    return false;
  }
  // Copied because the caller's view may not outlive the call. A second request before
  // ProcessLoads overwrites the first.
  pendingName_ = std::string(name);
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  const SceneDefinition* def = Find(buildIndex);
  if (!def) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) +
               " cannot be loaded: no such scene");
    return false;
  }
  return LoadScene(def->name);
}

// Nothing is built here; the first stage runs in a later ProcessLoads. A new request discards a
// background scene still being built.
std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  const SceneDefinition* def = Find(name);
  if (!def) {
    Log::Error("Scene '" + std::string(name) + "' cannot be loaded: no scene of that name");
    return nullptr;
  }
  auto load = std::make_shared<AsyncSceneLoad>();
  load->name_ = def->name;
  background_ = std::make_unique<Background>();
  background_->def = def;
  background_->load = load;
  return load;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  const SceneDefinition* def = Find(buildIndex);
  if (!def) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) +
               " cannot be loaded: no such scene");
    return nullptr;
  }
  return LoadSceneAsync(def->name);
}

bool SceneManager::ReloadActiveScene() {
  if (!active_) return false;
  return LoadScene(active_->BuildIndex());
}

bool SceneManager::LoadSceneNow(std::string_view name) {
  const SceneDefinition* def = Find(name);
  if (!def) {
    Log::Error("Scene '" + std::string(name) + "' cannot be loaded: no scene of that name");
    return false;
  }
  Activate(BuildAll(*def));
  return true;
}

std::unique_ptr<Scene> SceneManager::BuildAll(const SceneDefinition& def) {
  auto scene = std::make_unique<Scene>(def.name, def.buildIndex);
  scene->HoldLifecycle();
  for (const auto& stage : def.stages)
    stage(*scene);
  return scene;
}

void SceneManager::Activate(std::unique_ptr<Scene> next) {
  if (active_) {
    // Kept nodes move first so the new scene's scripts find them when they wake.
    for (SceneNode* root : active_->PersistentRoots())
      active_->TransferTree(*root, *next);
  }
  // The old scene is destroyed before the new one becomes active, and the hold is released last,
  // so waking scripts already get the new scene from ActiveScene().
  active_.reset();
  active_ = std::move(next);
  active_->ReleaseLifecycle();
}

void SceneManager::ProcessLoads() {
  if (!pendingName_.empty()) {
    std::string name;
    // Taking the name out first keeps a LoadScene made by a build stage or a waking script: it
    // stays pending for the next call.
    name.swap(pendingName_);
    background_.reset();  // an immediate load replaces a background one
    if (const SceneDefinition* def = Find(name)) Activate(BuildAll(*def));
    return;
  }
  if (!background_) return;
  Background& bg = *background_;
  if (!bg.scene) {
    bg.scene = std::make_unique<Scene>(bg.def->name, bg.def->buildIndex);
    bg.scene->HoldLifecycle();
  }
  const size_t total = bg.def->stages.size();
  if (bg.nextStage < total) {
    // One stage per call: with four stages progress reads 0.225, 0.45, 0.675, 0.9, and the fifth
    // call is the earliest that can activate.
    bg.def->stages[bg.nextStage++](*bg.scene);
    // Every stage built is exactly 0.9 (the product rounds just below it in floats, which a
    // loading bar would show as 99%).
    bg.load->progress_ = bg.nextStage == total
                             ? 0.9f
                             : 0.9f * static_cast<float>(bg.nextStage) / static_cast<float>(total);
    return;
  }
  // Also reached by a scene with no stages, which would otherwise wait at 0.
  bg.load->progress_ = 0.9f;
  if (!bg.load->allowSceneActivation) return;
  // Emptying background_ before Activate lets a waking script start another background load
  // without it being wiped here.
  std::unique_ptr<Background> finished = std::move(background_);
  Activate(std::move(finished->scene));
  finished->load->progress_ = 1.0f;
  finished->load->done_ = true;
}

}  // namespace rampart
