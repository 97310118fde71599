// Where the game's files live on this machine: the per-user data folder (saves, settings,
// screenshots), the per-user cache folder (files the game can make again, such as the painted
// art) and the folder of the running executable (the data folder is found next to it).
#pragma once

#include <string>

namespace rampart {

class Paths {
 public:
  /// The user's data folder for the game: $XDG_DATA_HOME/rampart, else
  /// ~/.local/share/rampart; created when missing. Empty (and logged) when there is no home
  /// or the folder cannot be created.
  static std::string UserDataDir();
  /// The user's cache folder for the game: $XDG_CACHE_HOME/rampart, else ~/.cache/rampart. Not
  /// created here (whoever writes a cache file does that); empty when there is no home.
  static std::string UserCacheDir();
  /// The folder holding the running executable (from /proc/self/exe); empty when unknown.
  static std::string ExecutableDir();
  /// Creates `dir` and its parents when missing; false (and logged) when that fails or a
  /// non-folder is in the way.
  static bool EnsureDirectory(const std::string& dir);
};

}  // namespace rampart
