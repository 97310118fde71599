// The persistent key-value store of saved progress and settings: integers, floats and strings
// by key. A value remembers the type it was stored with; reading it as another type gives the
// caller's default, as does reading a missing key. Failures never reach the caller: a backend
// logs them and carries on (see SqliteSettingsStore).
//
// Every write is its own transaction, except inside a Batch: the writes of one event (a
// battle's outcome, a purchase) then commit together or not at all. Checkpoint() marks the
// moments after which the main file must hold everything committed on its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace rampart {

class SettingsStore {
 public:
  SettingsStore();
  virtual ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  /// Groups the writes made while it lives (through any caller, on this store) into one
  /// transaction, committed when it ends or at Commit(). Reads in the meantime see the
  /// grouped writes. Batches nest: an inner one joins the outer one, and only the outermost
  /// commits. A batch that outlives its store does nothing.
  class Batch {
   public:
    explicit Batch(SettingsStore& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    /// Ends this batch now (the outermost commits, then checkpoints); later calls do nothing.
    void Commit();

   private:
    std::weak_ptr<SettingsStore*> store_;
  };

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

  /// Makes the main file hold every committed write on its own (copying the write-ahead
  /// journal into it), so losing the journal after a crash loses nothing up to here. Called
  /// after a settings change and on quit; a batch's commit does it by itself. Inside a batch it
  /// waits for the batch's commit. A store that had stopped saving tries its file again here.
  virtual void Checkpoint() {}

  /// What the player should be told about saving.
  enum class NoticeKind {
    kNone,
    kNotSavingDiskFull,   ///< progress is kept in memory until space is freed on the disk
    kNotSaving,           ///< progress is kept in memory: the save file cannot be written
    kSavingAgain,         ///< saving works again after a notice above
    kRestoredFromBackup,  ///< the save was damaged: it was put aside and a backup restored
  };
  struct Notice {
    uint32_t serial = 0;  ///< grows with every notice raised; 0 while there has been none
    NoticeKind kind = NoticeKind::kNone;
    std::string detail;  ///< the cause, for the log
  };
  /// The latest notice. A caller that remembers the serial it showed shows each notice once.
  const Notice& LatestNotice() const { return notice_; }
  /// Raises a notice for the player (see LatestNotice).
  void RaiseNotice(NoticeKind kind, std::string detail);

  /// How opening the store went.
  enum class OpenOutcome {
    kOpened,           ///< the existing file was opened
    kCreated,          ///< a new file was created
    kReplacedDamaged,  ///< the file was damaged: it was moved aside and a fresh one started
    kInMemory,         ///< no usable file: values live in memory until it can be written
  };
  struct OpenReport {
    OpenOutcome outcome = OpenOutcome::kInMemory;
    std::string path;          ///< the file asked for (empty for a memory store)
    std::string damagedCopy;   ///< where a damaged file was moved, when it was
    std::string restoredFrom;  ///< the backup that then took the damaged file's place, if any
    std::string detail;        ///< a sentence for the log or a status line
  };
  struct Opening {
    std::unique_ptr<SettingsStore> store;  ///< never null
    OpenReport report;
  };

  /// Opens the SQLite store at `path`, or a memory store when `path` is empty. A damaged file
  /// is moved aside and the newest good backup beside it restored (SaveBackups); a healthy file
  /// gets the day's backup. An unusable location gives a store that keeps values in memory.
  /// The outcome is logged and returned; the store is always usable.
  static Opening Open(const std::string& path);
  /// The player's own save file, the one used without --save: "progress.db" in the user's data
  /// folder, or empty when there is no such folder.
  static std::string DefaultSavePath();

 protected:
  /// The outermost batch began: the backend groups writes until EndBatch.
  virtual void BeginBatch() {}
  /// The outermost batch ended: commit what it grouped (and checkpoint).
  virtual void EndBatch() {}
  /// Nested batches open now.
  int BatchDepth() const { return batchDepth_; }

 private:
  void EnterBatch();
  void LeaveBatch();

  int batchDepth_ = 0;
  Notice notice_;
  // What batches hold: it dies with the store, so a batch that outlives it does nothing.
  std::shared_ptr<SettingsStore*> self_;
};

}  // namespace rampart
