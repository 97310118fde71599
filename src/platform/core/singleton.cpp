/*
 * Turns a type's runtime name into a short class name and writes the log lines that Singleton<T>
 * emits while it looks up, creates or refuses an instance. Being outside the template, this code
 * exists once for all types.
 */
#include "platform/core/singleton.h"

#include <cstdlib>
#include <memory>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace rampart {

std::string SingletonTypeName(const std::type_info& type) {
  std::string name = type.name();
#if defined(__GNUG__)
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter. If it fails, the
  // raw name is kept.
  std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  if (status == 0 && readable) name = readable.get();
#endif
  // "class rampart::WeatherData" (MSVC) or "rampart::WeatherData": keep the class name, and
  // of a template its own name with the arguments as they are.
  const size_t open = name.find('<');
  // Searching backwards from '<' ignores spaces inside template arguments: "class
  // rampart::Pool<int, long>" becomes "rampart::Pool<int, long>", then "Pool<int, long>". Without
  // '<' the search starts at the end.
  const size_t space = name.rfind(' ', open);
  if (space != std::string::npos) name.erase(0, space + 1);
  // The erase above may have shifted '<', so it is looked up again.
  const size_t scope = name.rfind("::", name.find('<'));
  if (scope != std::string::npos) name.erase(0, scope + 2);
  return name;
}

namespace singleton_log {

void Quitting(const std::string& type) {
  Log::Warning("[Singleton] Instance '" + type +
               "' already destroyed on application quit. Won't create again - returning null.");
}

void MoreThanOne() {
  Log::Error(
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
      "Reopening the scene might fix it.");
}

void Created(const std::string& type, const std::string& node) {
  Log::Info("[Singleton] No " + type + " in the scene: made '" + node +
            "', which is kept across scene loads.");
}

void Using(const std::string& node) {
  Log::Info("[Singleton] Using instance already created: " + node);
}

void NoScene(const std::string& type) {
  Log::Warning("[Singleton] No scene is loaded; there is no " + type + " to answer with.");
}

}  // namespace singleton_log
}  // namespace rampart
