// Singleton<T>: a script base for a type of which the game wants exactly one, found through the
// static `Instance()`. The first call looks for a T in the active scene; when there is none it
// makes one on a node of its own, named "(singleton) <type>", kept across scene loads. Every
// step says what it did in the log, and more than one T in the scene is logged as an error
// (the first one found is used).
//
// Once any T has been destroyed, `applicationIsQuitting` is set for T and `Instance()` answers
// null with a warning instead of making a new one: an object that asks for the singleton while
// the game shuts down must not bring a fresh one to life. The flag stays set until ResetState.
//
// Main loop only; the lock makes a look-up from elsewhere safe, not useful.
#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

/// The readable name of a type for log lines: the unqualified class name ("WeatherData").
std::string SingletonTypeName(const std::type_info& type);

namespace singleton_log {
void Quitting(const std::string& type);
void MoreThanOne();
void Created(const std::string& type, const std::string& node);
void Using(const std::string& node);
void NoScene(const std::string& type);
}  // namespace singleton_log

template <class T>
class Singleton : public Script {
 public:
  /// The one T: the one already found, else the one in the active scene, else a new one.
  /// Null once a T has been destroyed (see above) or when no scene is loaded.
  static T* Instance();

  /// Marks T as being shut down (see above).
  void OnDestroy() override;

  /// Forgets the instance and clears `applicationIsQuitting`, for a fresh start of the engine
  /// (a new loop in the same process, as tests make).
  static void ResetState() {
    std::lock_guard<std::recursive_mutex> hold(_lock);
    _instance = nullptr;
    applicationIsQuitting = false;
  }
  static bool IsApplicationQuitting() { return applicationIsQuitting; }

 private:
  static T* FindOrCreate();

  static inline T* _instance = nullptr;
  // Recursive: making a T runs its Awake, which may ask for the instance again.
  static inline std::recursive_mutex _lock;
  static inline bool applicationIsQuitting = false;
};

template <class T>
T* Singleton<T>::Instance() {
  if (applicationIsQuitting) {
    singleton_log::Quitting(SingletonTypeName(typeid(T)));
    return nullptr;
  }
  std::lock_guard<std::recursive_mutex> hold(_lock);
  if (_instance == nullptr) _instance = FindOrCreate();
  return _instance;
}

template <class T>
T* Singleton<T>::FindOrCreate() {
  SceneManager* scenes = SceneManager::Current();
  Scene* scene = scenes ? scenes->ActiveScene() : nullptr;
  if (scene == nullptr) {
    singleton_log::NoScene(SingletonTypeName(typeid(T)));
    return nullptr;
  }
  std::vector<T*> found = scene->FindScripts<T>();
  if (found.size() > 1) {
    singleton_log::MoreThanOne();
    return found.front();
  }
  if (found.empty()) {
    const std::string type = SingletonTypeName(typeid(T));
    SceneNode& node = scene->CreateNode("(singleton) " + type);
    T* made = node.AddScript<T>();
    node.KeepAcrossLoads();
    singleton_log::Created(type, node.Name());
    return made;
  }
  singleton_log::Using(found.front()->Node().Name());
  return found.front();
}

template <class T>
void Singleton<T>::OnDestroy() {
  std::lock_guard<std::recursive_mutex> hold(_lock);
  applicationIsQuitting = true;
  if (_instance == static_cast<Script*>(this)) _instance = nullptr;
}

}  // namespace rampart
