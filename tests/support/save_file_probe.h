// Looking at a save file from outside the game: what its rows are (read as the file lies,
// journal included, changing nothing), and what the main file holds on its own, as a copy of
// it alone would after its journal was lost. Plus ways to change or damage such a file from
// outside, and a scratch folder for such files.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/store/sqlite_settings_store.h"
#include "support/full_disk_vfs.h"

namespace rampart::testing {

/// key -> value as text ("250", "0.5", "fort") of every row of the settings table; empty when
/// the file cannot be read.
using SavedRows = std::map<std::string, std::string>;

/// The value of `key` in `rows`, "-" when it has none.
std::string ValueIn(const SavedRows& rows, const std::string& key);

/// The rows of the store at `path`, its write-ahead journal included.
SavedRows ReadSavedRows(const std::filesystem::path& path);
/// The rows a copy of the main file alone holds (the journal beside it left out).
SavedRows ReadMainFileAlone(const std::filesystem::path& path);

/// Runs `sql` on the file at `path` with a connection of its own; true when it succeeded.
bool ExecSql(const std::filesystem::path& path, const std::string& sql);

/// Overwrites the second page of the file at `path`, the settings table's, leaving the file's
/// header intact: it no longer opens as a save of this game.
void DamageSettingsPage(const std::filesystem::path& path);

/// A folder of its own under the temporary folder, removed with everything in it at the end.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return dir_; }
  std::filesystem::path operator/(const std::string& name) const { return dir_ / name; }

 private:
  std::filesystem::path dir_;
};

/// A save file in a scratch folder, opened on the full-disk VFS and installed as the game's
/// store (Services::Store) for a test; a memory store takes its place again, closing the file,
/// before the folder goes. Declare it after the test's services.
class ScopedSaveFile {
 public:
  ScopedSaveFile();
  ~ScopedSaveFile();
  ScopedSaveFile(const ScopedSaveFile&) = delete;
  ScopedSaveFile& operator=(const ScopedSaveFile&) = delete;

  /// Closes the current file and installs a new, empty one named `name`.
  SqliteSettingsStore& OpenNew(const std::string& name);
  SqliteSettingsStore& Store() { return *store_; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  ScopedFullDiskVfs disk_;
  ScratchFolder folder_;
  std::filesystem::path path_;
  SqliteSettingsStore* store_ = nullptr;
};

}  // namespace rampart::testing
