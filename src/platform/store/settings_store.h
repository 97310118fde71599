// The persistent key-value store of saved progress and settings: integers, floats and strings
// by key. A value remembers the type it was stored with; reading it as another type gives the
// caller's default, as does reading a missing key. Failures never reach the caller: a backend
// logs them and carries on (see SqliteSettingsStore).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace rampart {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  /// The integer stored under `key`, or `defaultValue` when the key is missing or not an integer.
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  /// The float stored under `key`, or `defaultValue` when the key is missing or not a float.
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  /// The string stored under `key`, or `defaultValue` when the key is missing or not a string.
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

  /// Stores `value` under `key`, replacing whatever was there (of any type).
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  /// True when something of any type is stored under `key`.
  virtual bool HasKey(std::string_view key) const = 0;
  /// Removes `key`; nothing happens when it is missing.
  virtual void DeleteKey(std::string_view key) = 0;
  /// Removes every key.
  virtual void DeleteAll() = 0;

  /// True while values reach a file and survive the program; false for a memory store.
  virtual bool IsPersistent() const = 0;

  /// How opening the store went.
  enum class OpenOutcome {
    kOpened,           ///< the existing file was opened
    kCreated,          ///< a new file was created
    kReplacedDamaged,  ///< the file was damaged: it was moved aside and a fresh one started
    kInMemory,         ///< no usable file: values live in memory for this session
  };
  struct OpenReport {
    OpenOutcome outcome = OpenOutcome::kInMemory;
    std::string path;         ///< the file asked for (empty for a memory store)
    std::string damagedCopy;  ///< where a damaged file was moved, when it was
    std::string detail;       ///< a sentence for the log or a status line
  };
  struct Opening {
    std::unique_ptr<SettingsStore> store;  ///< never null
    OpenReport report;
  };

  /// Opens the SQLite store at `path`, or a memory store when `path` is empty. A damaged file
  /// is moved aside; an unusable location gives a store that keeps values in memory. The
  /// outcome is logged and returned; the store is always usable.
  static Opening Open(const std::string& path);
};

}  // namespace rampart
