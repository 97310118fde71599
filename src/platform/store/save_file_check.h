// SaveFileCheck: whether a file is a healthy save of this game, looked at exactly as it lies
// (journal included, nothing created, changed or locked): an SQLite database, not cut short,
// passing SQLite's full integrity check, written by this version of the game or an older one,
// and holding our settings table and nothing else. Used before a backup is kept, before a
// backup is restored, and on both sides of an export or import.
#pragma once

#include <string>

#include "platform/store/save_schema.h"  // kSaveSchemaVersion

namespace rampart {

enum class SaveVerdict {
  kGood,
  kMissing,       ///< there is no such file
  kNotASave,      ///< not an SQLite database, or one without our settings table
  kTruncated,     ///< shorter than its own header says: cut off while copying or downloading
  kDamaged,       ///< the integrity check finds faults
  kNewerVersion,  ///< written by a newer version of the game
  kUnreadable,    ///< cannot be read at all (permissions, a lock)
};

struct SaveCheck {
  SaveVerdict verdict = SaveVerdict::kMissing;
  /// A sentence naming the file and what is wrong with it; empty when it is good.
  std::string reason;
  bool Good() const { return verdict == SaveVerdict::kGood; }
};

/// Checks the file at `path`, read through the SQLite VFS named `vfs` (the system's for null).
SaveCheck CheckSaveFile(const std::string& path, const char* vfs = nullptr);

}  // namespace rampart
