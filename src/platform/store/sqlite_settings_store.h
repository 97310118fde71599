// The settings store on an SQLite file: one table (key TEXT PRIMARY KEY, type, value), WAL
// journal with synchronous=FULL and one transaction per write (or per batch), so a value
// written survives a kill or power loss the moment the call returns. Keys and values always go
// in as bound parameters. A checkpoint (after a batch, on Checkpoint(), when the store closes)
// folds the journal into the main file, so the file alone holds everything up to that moment.
//
// What the file holds is read whole when it opens and kept in memory, and every write that
// commits updates that copy, so reads are answered from memory and never reach the file (a
// battle reads its coins every frame); writes still commit before they return.
//
// Before anything opens the file for writing it is read as it lies, journal included, through
// SqliteReader (nothing is created or changed), and:
// - a file that is not a database, is corrupt or has a foreign schema is renamed, with its
//   journal files, to "<file>.damaged-<timestamp>" (never overwritten) with a warning, and a
//   fresh store starts; one that cannot be moved aside is left alone and the session starts
//   from what could be read of it;
// - a file that cannot be written (full disk, read-only) is left exactly as it is and the
//   session starts from its contents, in memory;
// - a write that fails later is logged once as an error and the session carries on in memory
//   with everything it had.
// Either way a notice for the player is raised (LatestNotice), and the store tries its file
// again at each checkpoint moment: once that works, the session's values are saved and saving
// goes on as before.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "platform/store/settings_store.h"

namespace rampart {

class SqliteSettingsStore : public SettingsStore {
 public:
  struct Options {
    /// How long a write waits for another process holding the file before it counts as failed.
    int busyTimeoutMs = 1000;
    /// The SQLite VFS to run on; null for the system's. Tests pass one that injects faults.
    const char* vfs = nullptr;
    /// Moves a file aside; null for std::filesystem::rename. Tests inject failures here.
    std::function<std::error_code(const std::string& from, const std::string& to)> rename{};
  };

  /// Opens or creates the store at `path` (creating missing parent folders). Always usable;
  /// Report() tells how opening went.
  explicit SqliteSettingsStore(const std::string& path);
  SqliteSettingsStore(const std::string& path, Options options);
  /// Commits an open batch, checkpoints and closes the file.
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  /// False while the store keeps its values in memory.
  bool IsPersistent() const override;
  void Checkpoint() override;

  /// How opening went (outcome, damaged copy, a sentence of detail).
  const OpenReport& Report() const;

  /// The journal settings the open connection runs with, read back from SQLite ("wal" and 2
  /// for FULL); empty and -1 while the store keeps its values in memory.
  struct Durability {
    std::string journalMode;
    int synchronous = -1;
  };
  Durability ReadDurability() const;

 protected:
  void BeginBatch() override;
  void EndBatch() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rampart
