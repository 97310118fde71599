// SpawnSystemHelper: the scene's pool of ready-made, inactive clones of short-lived objects
// (hit and death effects, bullets, floating texts), so that nothing is cloned while the battle
// runs. The templates and their counts are authored on it; every clone is built on its first
// frame. Clones are handed out in strict rotation, whether or not the one handed out last time
// is still in use; the pool never grows and never takes an object back.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/core/node_template.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class SpawnSystemHelper : public Script {
 public:
  /// Templates to pool, and how many clones of each (element i for template i).
  std::vector<TemplateRef> objectsToPreload;
  std::vector<int> objectsToPreloadTimes;
  /// Hide the clones from an editor's scene listing (no effect: there is no listing).
  bool hideObjectsInHierarchy = false;

  /// Lists `tmpl` to pool with `clones` clones, unless it is null or listed already (several
  /// units share their effects and shots). Before the pool's first frame only.
  void PreloadOnce(const TemplateRef& tmpl, int clones);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Adds `poolSize` inactive clones of `sourceObj` to its pool (a known template keeps its
  /// cursor and gets further clones).
  static void PreloadObject(const NodeTemplate& sourceObj, int poolSize = 1);
  /// The next clone of `sourceObj` in rotation, made active when asked; null (with a logged
  /// error) when the template was never preloaded or the clone has been destroyed.
  static SceneNode* GetNextObject(const NodeTemplate& sourceObj, bool activateObject = true);
  /// Destroys every clone of `sourceObj` and forgets the template.
  static void UnloadObjects(const NodeTemplate& sourceObj);
  /// True once the first-frame preload has finished.
  static bool AllObjectsLoaded();

 private:
  static SpawnSystemHelper* Pool(const char* operation);
  void Preload(const NodeTemplate& sourceObj, int poolSize);
  SceneNode* Next(const NodeTemplate& sourceObj, bool activateObject);
  void Unload(const NodeTemplate& sourceObj);

  static inline SpawnSystemHelper* instance = nullptr;
  bool allObjectsLoaded_ = false;
  std::unordered_map<int, std::vector<NodeRef>> instantiatedObjects_;
  std::unordered_map<int, int> poolCursors_;
};

}  // namespace rampart
