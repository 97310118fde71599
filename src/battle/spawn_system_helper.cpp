/*
 * Builds groups of inactive clones and hands them out in rotation. PreloadOnce fills two parallel
 * lists, Start turns them into clones, and the static calls reach the live pool through instance.
 * Two maps keyed by template id hold the clones and the index of the next one; entries are added
 * and erased in both together, which Next relies on.
 */
#include "battle/spawn_system_helper.h"

#include <algorithm>
#include <string>

#include "platform/base/log.h"
#include "platform/core/scene.h"

namespace rampart {
namespace {

std::string Describe(const NodeTemplate& tmpl) {
  return tmpl.Name() + " (ID:" + std::to_string(tmpl.Id()) + ")";
}

}  // namespace

void SpawnSystemHelper::PreloadOnce(const TemplateRef& tmpl, int clones) {
  if (!tmpl) return;
  // The first count wins: listing a template with 5 and then with 10 leaves 5.
  if (std::find(objectsToPreload.begin(), objectsToPreload.end(), tmpl) != objectsToPreload.end())
    return;
  objectsToPreload.push_back(tmpl);
  objectsToPreloadTimes.push_back(clones);
}

void SpawnSystemHelper::Awake() {
  if (instance) {
    Log::Warning(
        "Ruvo_SpawnSystem: There should only be one instance of Ruvo_SpawnSystem per Scene!");
  }
  // The newest pool takes over even after the warning, so later static calls go to it.
  instance = this;
}

void SpawnSystemHelper::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void SpawnSystemHelper::Start() {
  allObjectsLoaded_ = false;
  for (size_t i = 0; i < objectsToPreload.size(); ++i) {
    if (!objectsToPreload[i]) {
      Log::Warning("SpawnSystemHelper: template " + std::to_string(i) + " to pool is missing");
      continue;
    }
    // The two lists can differ in length; without this check a missing count would be read past
    // the end.
    if (i >= objectsToPreloadTimes.size()) {
      Log::Error("SpawnSystemHelper: no clone count for " + objectsToPreload[i]->Name() +
                 "; it is not pooled");
      continue;
    }
    Preload(*objectsToPreload[i], objectsToPreloadTimes[i]);
  }
  // Set even when entries were skipped above, so it means the pass is over, not that each template
  // has clones.
  allObjectsLoaded_ = true;
}

SpawnSystemHelper* SpawnSystemHelper::Pool(const char* operation) {
  if (!instance) {
    Log::Error(std::string("SpawnSystemHelper.") + operation + ": no pool in the scene");
  }
  return instance;
}

void SpawnSystemHelper::PreloadObject(const NodeTemplate& sourceObj, int poolSize) {
  if (SpawnSystemHelper* pool = Pool("PreloadObject")) pool->Preload(sourceObj, poolSize);
}

SceneNode* SpawnSystemHelper::GetNextObject(const NodeTemplate& sourceObj, bool activateObject) {
  SpawnSystemHelper* pool = Pool("GetNextObject");
  return pool ? pool->Next(sourceObj, activateObject) : nullptr;
}

void SpawnSystemHelper::UnloadObjects(const NodeTemplate& sourceObj) {
  if (SpawnSystemHelper* pool = Pool("UnloadObjects")) pool->Unload(sourceObj);
}

bool SpawnSystemHelper::AllObjectsLoaded() {
  return instance && instance->allObjectsLoaded_;
}

void SpawnSystemHelper::Preload(const NodeTemplate& sourceObj, int poolSize) {
  const int key = sourceObj.Id();
  // Registers the template even when poolSize is 0, so Next can tell a template with no clones
  // from one never preloaded. A known template keeps its cursor, and its new clones join the end
  // of the rotation.
  if (!poolCursors_.contains(key)) {
    instantiatedObjects_[key];
    poolCursors_[key] = 0;
  }
  std::vector<NodeRef>& clones = instantiatedObjects_[key];
  Scene& scene = GetScene();
  for (int i = 0; i < poolSize; ++i) {
    // The template keeps its own rotation; only the position is set, out of sight.
    SceneNode& clone = scene.CloneUnder(sourceObj, nullptr);
    clone.SetPosition(Vec3{0, 100, 0});
    clone.SetActive(false);
    clones.emplace_back(&clone);
  }
}

SceneNode* SpawnSystemHelper::Next(const NodeTemplate& sourceObj, bool activateObject) {
  const int key = sourceObj.Id();
  auto cursor = poolCursors_.find(key);
  if (cursor == poolCursors_.end()) {
    Log::Error("[Ruvo_SpawnSystem.GetNextPoolObject()] Object hasn't been preloaded: " +
               Describe(sourceObj));
    return nullptr;
  }
  const std::vector<NodeRef>& clones = instantiatedObjects_[key];
  if (clones.empty()) {
    Log::Error("SpawnSystemHelper: no clones were preloaded for " + Describe(sourceObj));
    return nullptr;
  }
  const int index = cursor->second;
  // The cursor moves on before the clone is looked at, so a destroyed clone costs one null result
  // and does not block the rotation. With 3 clones the indices run 0, 1, 2, 0.
  cursor->second = index + 1 >= static_cast<int>(clones.size()) ? 0 : index + 1;
  SceneNode* object = clones[static_cast<size_t>(index)].Get();
  // Without activateObject the clone keeps its current state, which may still be active from an
  // earlier turn.
  if (activateObject && object) object->SetActive(true);
  return object;
}

void SpawnSystemHelper::Unload(const NodeTemplate& sourceObj) {
  const int key = sourceObj.Id();
  auto clones = instantiatedObjects_.find(key);
  if (clones == instantiatedObjects_.end()) {
    Log::Warning(
        "[Ruvo_SpawnSystem.removeObjectsFromPool()] There aren't any preloaded object for: " +
        Describe(sourceObj));
    return;
  }
  std::vector<NodeRef>& list = clones->second;
  while (!list.empty()) {
    if (SceneNode* node = list.back().Get()) GetScene().Destroy(*node);
    list.pop_back();
  }
  instantiatedObjects_.erase(clones);
  // The cursor must go with the clones. If it stayed at 4 and the template were preloaded again
  // with 2 clones, Next would read index 4 of a list of 2.
  poolCursors_.erase(key);
}

}  // namespace rampart
