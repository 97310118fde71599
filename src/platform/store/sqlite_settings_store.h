// The settings store on an SQLite file: one table (key TEXT PRIMARY KEY, type, value), WAL
// journal with synchronous=FULL and one transaction per write, so a value written survives a
// kill or power loss the moment the call returns. Keys and values always go in as bound
// parameters.
//
// Failures never reach the game:
// - a file that is not a database, is corrupt or has a foreign schema is renamed to
//   "<file>.damaged-<timestamp>" (never overwritten) with a warning, and a fresh store starts;
// - a location that cannot be written, or a write that fails later, is logged once as an error
//   and the store carries on in memory for the rest of the session, starting from whatever the
//   file still held.
#pragma once

#include <memory>
#include <string>

#include "platform/store/settings_store.h"

namespace rampart {

class SqliteSettingsStore : public SettingsStore {
 public:
  struct Options {
    /// How long a write waits for another process holding the file before it counts as failed.
    int busyTimeoutMs = 1000;
  };

  /// Opens or creates the store at `path` (creating missing parent folders). Always usable;
  /// Report() tells how opening went.
  explicit SqliteSettingsStore(const std::string& path);
  SqliteSettingsStore(const std::string& path, Options options);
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
  /// False once the store has fallen back to memory.
  bool IsPersistent() const override;

  /// How opening went (outcome, damaged copy, a sentence of detail).
  const OpenReport& Report() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rampart
