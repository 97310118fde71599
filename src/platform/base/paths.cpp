/*
 * Builds the game's folder names from environment variables and reads the program's own location
 * from /proc. An unset or relative variable counts as empty, which moves the search on from the
 * XDG variable to HOME and then to an empty result. File system errors arrive as error codes and
 * are turned into false or an empty string.
 */
#include "platform/base/paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/base/log.h"

namespace rampart {
namespace fs = std::filesystem;

namespace {
constexpr const char* kGameFolder = "rampart";

// A base folder from the environment; relative values are ignored as the XDG rules say.
std::string AbsoluteFromEnv(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || value[0] != '/') return {};
  return value;
}
}  // namespace

bool Paths::EnsureDirectory(const std::string& dir) {
  std::error_code error;
  if (fs::is_directory(dir, error)) return true;
  fs::create_directories(dir, error);
  // The second check has its own error code, so the message below still reports what
  // create_directories said.
  std::error_code checkError;
  if (!error && fs::is_directory(dir, checkError)) return true;
  Log::Error("Cannot create folder " + dir + ": " +
             (error ? error.message() : std::string("something else is in the way")));
  return false;
}

std::string Paths::UserDataDir() {
  std::string base = AbsoluteFromEnv("XDG_DATA_HOME");
  if (base.empty()) {
    const std::string home = AbsoluteFromEnv("HOME");
    if (home.empty()) {
      Log::Error("No home folder (HOME is not set); user data cannot be saved");
      return {};
    }
    base = (fs::path(home) / ".local" / "share").string();
  }
  // XDG_DATA_HOME=/data gives /data/rampart; HOME=/home/u alone gives
  // /home/u/.local/share/rampart.
  const std::string dir = (fs::path(base) / kGameFolder).string();
  return EnsureDirectory(dir) ? dir : std::string();
}

std::string Paths::UserCacheDir() {
  std::string base = AbsoluteFromEnv("XDG_CACHE_HOME");
  if (base.empty()) {
    const std::string home = AbsoluteFromEnv("HOME");
    if (home.empty()) return {};
    base = (fs::path(home) / ".cache").string();
  }
  return (fs::path(base) / kGameFolder).string();
}

std::string Paths::ExecutableDir() {
  std::error_code error;
  // The link leads to the binary itself, so /opt/game/bin/app yields /opt/game/bin.
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error || exe.empty()) return {};
  return exe.parent_path().string();
}

}  // namespace rampart
