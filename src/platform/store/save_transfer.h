// Carrying a save between computers: exporting a consistent copy of it to a file of the
// player's choosing, and importing such a file in its place. An import checks the file first
// (CheckSaveFile: an SQLite database of our layout, not truncated, passing the integrity check,
// not from a newer game) and copies it under a temporary name, checked again, before the save
// is touched; the save that was there is kept beside it as "<save>.before-import-<date>-<time>".
// A refusal changes nothing. Both run while the game is not using the save.
#pragma once

#include <string>

namespace rampart {

struct SaveTransfer {
  bool ok = false;
  /// A sentence for the player: what was written where, or why nothing was.
  std::string message;
  /// Where the save that an import replaced was kept (empty when there was none).
  std::string keptAs;
};

/// Writes a copy of the save at `savePath` to `file` (replacing it), complete on its own.
SaveTransfer ExportSave(const std::string& savePath, const std::string& file,
                        const char* vfs = nullptr);

/// Replaces the save at `savePath` by the save in `file`, after checking it.
SaveTransfer ImportSave(const std::string& file, const std::string& savePath,
                        const char* vfs = nullptr);

}  // namespace rampart
