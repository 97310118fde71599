/*
 * Reads, edits and damages a settings database from outside the store that owns it, and swaps a
 * temporary one in as the process's store. The readers turn each row into text and give an empty
 * map on failure. ScopedSaveFile keeps a plain pointer to a store that Services owns, so each swap
 * ends the previous pointer's life.
 */
#include "support/save_file_probe.h"

#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "platform/engine/services.h"
#include "platform/store/memory_settings_store.h"
#include "platform/store/sqlite_reader.h"

namespace rampart::testing {
namespace fs = std::filesystem;

std::string ValueIn(const SavedRows& rows, const std::string& key) {
  const auto it = rows.find(key);
  return it == rows.end() ? "-" : it->second;
}

SavedRows ReadSavedRows(const fs::path& path) {
  SavedRows rows;
  sqlite3* db = nullptr;
  if (SqliteReader::OpenUntouched(path.string(), nullptr, &db) != SQLITE_OK) return rows;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &statement, nullptr) ==
      SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
      // SQL NULL arrives as a null pointer, which std::string must not be built from.
      rows[key ? key : ""] = value ? value : "";
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close_v2(db);
  return rows;
}

SavedRows ReadMainFileAlone(const fs::path& path) {
  // SQLite derives the journal's name from the database's, so under this new name it finds no
  // "-wal" file to replay.
  const fs::path copy = path.string() + ".alone-" + std::to_string(getpid());
  std::error_code error;
  fs::copy_file(path, copy, fs::copy_options::overwrite_existing, error);
  if (error) return {};
  SavedRows rows = ReadSavedRows(copy);
  fs::remove(copy, error);
  return rows;
}

bool ExecSql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  const bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

void DamageSettingsPage(const fs::path& path) {
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  // With 4096-byte pages this overwrites bytes 4096 to 8191, page two; opening with in and out
  // keeps the rest of the file.
  file.seekp(4096);
  file << std::string(4096, 'x');
}

ScratchFolder::ScratchFolder(const std::string& prefix) {
  static int counter = 0;
  dir_ = fs::temp_directory_path() /
         (prefix + "_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
  // A process id can come round again, so a leftover folder of the same name is cleared first.
  fs::remove_all(dir_);
  fs::create_directories(dir_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  fs::remove_all(dir_, error);
}

ScopedSaveFile::ScopedSaveFile() : folder_("rampart_save") {
  OpenNew("progress.db");
}

ScopedSaveFile::~ScopedSaveFile() {
  // Members are destroyed after this body, so the file is closed before folder_ deletes it.
  Services::SetStore(std::make_unique<MemorySettingsStore>());
}

SqliteSettingsStore& ScopedSaveFile::OpenNew(const std::string& name) {
  FullDiskVfs::Free();
  // The old store goes before the new file opens; references from an earlier OpenNew or Store are
  // dead from here.
  Services::SetStore(std::make_unique<MemorySettingsStore>());
  path_ = folder_ / name;
  auto store = std::make_unique<SqliteSettingsStore>(
      path_.string(), SqliteSettingsStore::Options{.vfs = FullDiskVfs::Name()});
  store_ = store.get();
  Services::SetStore(std::move(store));
  return *store_;
}

}  // namespace rampart::testing
