#include "platform/store/sqlite_settings_store.h"

#include <sqlite3.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>

#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/store/memory_settings_store.h"
#include "platform/store/pending_changes.h"
#include "platform/store/save_schema.h"
#include "platform/store/sqlite_file_set.h"
#include "platform/store/sqlite_reader.h"

namespace rampart {
namespace fs = std::filesystem;

namespace {

using Value = MemorySettingsStore::Value;

constexpr const char* kTypeInt = "int";
constexpr const char* kTypeFloat = "float";
constexpr const char* kTypeString = "string";
// Below this much free space a failed write is put down to a full disk.
constexpr std::uintmax_t kLowSpaceBytes = 1u << 20;

// What looking at the file before opening it found.
enum class Inspection { kOurs, kEmpty, kDamaged, kUnreadable };

// Binds a string_view without copying; SQLite copies it before the statement runs.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

// Resets a statement when the scope ends, so every early return leaves it ready for reuse.
// Holds the owner's pointer by reference: a fallback inside the scope finalizes the statement
// and clears the pointer, and there is then nothing left to reset.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt*& statement) : statement_(statement) {}
  ~StatementUse() {
    if (!statement_) return;
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt*& statement_;
};

// Reads one row's typed value; nothing for a type we do not know or an integer out of range.
std::optional<Value> DecodeRow(sqlite3_stmt* statement, int typeColumn, int valueColumn) {
  const unsigned char* typeText = sqlite3_column_text(statement, typeColumn);
  if (!typeText) return std::nullopt;
  const std::string_view type(reinterpret_cast<const char*>(typeText));
  if (type == kTypeInt) {
    const sqlite3_int64 value = sqlite3_column_int64(statement, valueColumn);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    return static_cast<int>(value);
  }
  if (type == kTypeFloat) {
    // SQLite keeps NaN as NULL; read it back as the NaN that was written.
    if (sqlite3_column_type(statement, valueColumn) == SQLITE_NULL) {
      return std::numeric_limits<float>::quiet_NaN();
    }
    return static_cast<float>(sqlite3_column_double(statement, valueColumn));
  }
  if (type == kTypeString) return std::string(ColumnText(statement, valueColumn));
  return std::nullopt;
}

// A value of the wanted type from a lookup, or the default.
template <typename T>
T Typed(const std::optional<Value>& value, T defaultValue) {
  const T* typed = value ? std::get_if<T>(&*value) : nullptr;
  return typed ? *typed : defaultValue;
}

// Copies every readable row of `source` into `memory`; false when reading stopped early.
bool CopyRows(sqlite3* source, MemorySettingsStore& memory) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(source, "SELECT key, type, value FROM settings", -1, &statement,
                         nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return false;
  }
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    if (sqlite3_column_type(statement, 0) == SQLITE_NULL) continue;
    if (auto value = DecodeRow(statement, 1, 2)) memory.Put(ColumnText(statement, 0), *value);
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE;
}

// quick_check walks every page, so a file damaged past its header is caught here.
Inspection CheckIntegrity(sqlite3* db, std::string& why) {
  std::string verdict;
  const int rc = QueryText(db, "PRAGMA quick_check", verdict);
  if (rc != SQLITE_ROW) {
    why = sqlite3_errmsg(db);
    return IsSaveDamageCode(rc) ? Inspection::kDamaged : Inspection::kUnreadable;
  }
  if (verdict == "ok") return Inspection::kOurs;
  // The verdict lists every bad page; a line's worth is enough for the log.
  std::string text = verdict.substr(0, 120);
  for (char& c : text)
    c = c == '\n' ? ' ' : c;
  why = "integrity check: " + text;
  return Inspection::kDamaged;
}

// The file's integrity and schema, on a connection that only reads: ours (one table with our
// columns), empty (nothing in it yet), or damaged / foreign.
Inspection CheckFile(sqlite3* db, std::string& why) {
  if (const Inspection found = CheckIntegrity(db, why); found != Inspection::kOurs) return found;
  switch (InspectSaveSchema(db, why)) {
    case SaveSchema::kOurs:
      return Inspection::kOurs;
    case SaveSchema::kEmpty:
      return Inspection::kEmpty;
    case SaveSchema::kUnreadable:
      return Inspection::kUnreadable;
    case SaveSchema::kForeign:
    case SaveSchema::kDamaged:
      break;
  }
  return Inspection::kDamaged;
}

// Creates the folder without a word when that fails: used when trying the file again, where
// the failure is already known and reported.
bool MakeFolderQuietly(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return true;
  fs::create_directories(folder, error);
  return !error && fs::is_directory(folder, error);
}

}  // namespace

struct SqliteSettingsStore::Impl {
  // How one attempt to open the file for writing went.
  struct Attempt {
    OpenOutcome outcome = OpenOutcome::kInMemory;  // kInMemory: the attempt failed
    std::string why;                               // the failure, or the damage found
    std::string movedTo;                           // where a damaged file went
    bool readFile = false;                         // the failed file still holds progress
    bool diskFull = false;
  };

  Impl(SqliteSettingsStore& store, std::string filePath, Options opts)
      : owner(store),
        path(std::move(filePath)),
        options(std::move(opts)),
        files(path, options.rename) {}

  SqliteSettingsStore& owner;
  std::string path;
  Options options;
  SqliteFileSet files;
  OpenReport report;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  MemorySettingsStore memory;
  PendingChanges pending;
  // Every row of the file while it is in use, so that reads never reach it: read whole when
  // it opens, then kept up with every write that commits. A row of a type we cannot read
  // holds no value but still occupies its key. Let go when the session falls back to memory;
  // made again from the session's values when the file is written once more.
  std::map<std::string, std::optional<Value>, std::less<>> rows;
  bool batching = false;
  bool inMemory = false;
  bool warnedCheckpoint = false;

  void Close() {
    for (sqlite3_stmt** statement : {&upsert, &remove, &removeAll}) {
      sqlite3_finalize(*statement);
      *statement = nullptr;
    }
    sqlite3_close_v2(db);
    db = nullptr;
  }

  std::string LastError() const { return db ? sqlite3_errmsg(db) : "cannot open the file"; }

  void Open();
  Attempt OpenFile(bool again);
  bool SetAsideStrayJournals(Attempt& attempt);
  bool SetAsideIfNotOurs(Attempt& attempt);
  Inspection Inspect(std::string& why) const;
  bool OpenForWriting(Attempt& attempt);
  int Connect();
  int CreateTableIfMissing(bool& created);
  int PrepareStatements();
  bool LooksLikeFullDisk(int code) const;
  void StartInMemory(const std::string& reason, bool diskFull, bool readFile);
  bool TryAgain();
  void CommitBatch();
  int WriteAll(const MemorySettingsStore& values);
  void CheckpointNow();
  void Shutdown();

  void KeepRow(std::string_view key, std::optional<Value> value);
  void DropRow(std::string_view key);
  bool ReadRows();
  void KeepRows(const MemorySettingsStore& values);
  template <typename T>
  T Get(std::string_view key, T defaultValue);
  bool Has(std::string_view key);
  const std::optional<Value>* Find(std::string_view key) const;
  int StepUpsert(std::string_view key, const Value& value);
  int StepRun(sqlite3_stmt*& statement, std::string_view key);
  int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
  void Write(std::string_view key, const Value& value);
  void Delete(std::string_view key);
  void DeleteEverything();
};

// --- Opening -----------------------------------------------------------------------------

void SqliteSettingsStore::Impl::Open() {
  report.path = path;
  Attempt attempt = OpenFile(false);
  report.damagedCopy = attempt.movedTo;
  if (attempt.outcome != OpenOutcome::kInMemory && !ReadRows()) {
    attempt.why = "cannot read " + path + " (" + LastError() + ")";
    attempt.outcome = OpenOutcome::kInMemory;
    attempt.readFile = true;
  }
  if (attempt.outcome == OpenOutcome::kInMemory) {
    report.outcome = OpenOutcome::kInMemory;
    StartInMemory(attempt.why, attempt.diskFull, attempt.readFile);
    return;
  }
  report.outcome = attempt.outcome;
  if (attempt.outcome == OpenOutcome::kReplacedDamaged) {
    report.detail = "damaged settings moved to " + attempt.movedTo + "; started fresh";
  } else {
    report.detail = (attempt.outcome == OpenOutcome::kOpened ? "opened " : "created ") + path;
  }
}

// Looks at the file as it lies, moves it aside when it is not a healthy store of ours, then
// opens it for writing. `again` is a later try after a failure: the folder is then made
// without logging what is known already.
SqliteSettingsStore::Impl::Attempt SqliteSettingsStore::Impl::OpenFile(bool again) {
  Attempt attempt;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty() &&
      !(again ? MakeFolderQuietly(parent) : Paths::EnsureDirectory(parent.string()))) {
    attempt.why = "cannot create the folder of " + path;
    return attempt;
  }
  const bool existed = files.FileExists();
  if (!(existed ? SetAsideIfNotOurs(attempt) : SetAsideStrayJournals(attempt))) return attempt;
  if ((!existed || !attempt.movedTo.empty()) && files.HasJournal()) {
    // A journal still at the place of a file that is gone (a move undone only in part, another
    // program) must never be replayed into a fresh file.
    attempt.why = "journal files of " + path + " could not be moved aside";
    attempt.readFile = false;
    return attempt;
  }
  if (!OpenForWriting(attempt)) {
    attempt.readFile = existed && attempt.movedTo.empty();
    return attempt;
  }
  attempt.outcome = !attempt.movedTo.empty() ? OpenOutcome::kReplacedDamaged
                    : existed                ? OpenOutcome::kOpened
                                             : OpenOutcome::kCreated;
  return attempt;
}

// Journal files without their database: SQLite would drop them; they are kept aside instead.
bool SqliteSettingsStore::Impl::SetAsideStrayJournals(Attempt& attempt) {
  if (!files.HasJournal()) return true;
  std::string error;
  const std::string moved = files.MoveAside(error);
  if (moved.empty()) {
    attempt.why = "journal files of the missing " + path + " are in the way (" + error + ")";
    return false;
  }
  Log::Warning("Settings: journal files without their file " + path + " moved to " + moved + "-*");
  return true;
}

// A file that is not a healthy store of ours goes aside with its journal files; false when
// that fails (the session then starts from what can be read of it) or it cannot be read.
bool SqliteSettingsStore::Impl::SetAsideIfNotOurs(Attempt& attempt) {
  std::string why;
  Inspection found = Inspect(why);
  // Another game writing the file at this very moment can make one look torn: look twice.
  if (found == Inspection::kDamaged) found = Inspect(why);
  if (found == Inspection::kUnreadable) {
    attempt.why = "cannot read " + path + " (" + why + ")";
    return false;
  }
  if (found == Inspection::kEmpty && files.JournalsHoldUnseenContent()) {
    // SQLite would drop such a journal beside an empty file as stale. (The journals that a
    // first write killed before its commit leaves hold nothing, and may go.)
    found = Inspection::kDamaged;
    why = "an empty file with journal files beside it";
  }
  if (found != Inspection::kDamaged) return true;
  std::string error;
  attempt.movedTo = files.MoveAside(error);
  if (attempt.movedTo.empty()) {
    attempt.why = path + " is damaged (" + why + ") and " + error;
    attempt.readFile = true;
    return false;
  }
  Log::Warning("Settings file " + path + " is damaged (" + why + "); moved it to " +
               attempt.movedTo + " and started a fresh one");
  return true;
}

Inspection SqliteSettingsStore::Impl::Inspect(std::string& why) const {
  // The first write to a new file, killed before its commit: rolled back, the file is empty
  // (a reader that changes nothing cannot roll it back, and would call the file damaged).
  if (files.RollsBackToEmpty()) return Inspection::kEmpty;
  sqlite3* reader = nullptr;
  const int rc = SqliteReader::OpenUntouched(path, options.vfs, &reader);
  if (rc != SQLITE_OK) {
    why = sqlite3_errstr(rc);
    return IsSaveDamageCode(rc) ? Inspection::kDamaged : Inspection::kUnreadable;
  }
  const Inspection found = CheckFile(reader, why);
  sqlite3_close_v2(reader);
  return found;
}

// Opens the inspected file read-write with the write-ahead log and FULL sync, creating our
// table in an empty file. On failure nothing is left open, and the empty journal files the
// attempt made are removed again.
bool SqliteSettingsStore::Impl::OpenForWriting(Attempt& attempt) {
  const SqliteFileSet::Presence before = files.Present();
  bool created = false;
  int rc = Connect();
  if (rc == SQLITE_OK) rc = CreateTableIfMissing(created);
  if (rc == SQLITE_OK) rc = PrepareStatements();
  if (rc != SQLITE_OK) {
    attempt.why = "cannot use " + path + " (" + LastError() + ")";
    attempt.diskFull = LooksLikeFullDisk(rc);
    Close();
    files.RemoveLeftoversSince(before);
    return false;
  }
  // A new file holds its table on its own from the start.
  if (created) CheckpointNow();
  return true;
}

int SqliteSettingsStore::Impl::Connect() {
  Close();
  int rc =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, options.vfs);
  if (rc != SQLITE_OK) return rc;
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, options.busyTimeoutMs);
  if (sqlite3_db_readonly(db, "main") == 1) return SQLITE_READONLY;
  // The journal mode first, so that even a new table is made in the write-ahead log.
  sqlite3_stmt* mode = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(mode) == SQLITE_ROW ? SQLITE_OK : sqlite3_errcode(db);
  if (rc == SQLITE_OK && ColumnText(mode, 0) != "wal") rc = SQLITE_CANTOPEN;
  sqlite3_finalize(mode);
  if (rc == SQLITE_OK) rc = Exec("PRAGMA synchronous=FULL");
  return rc;
}

int SqliteSettingsStore::Impl::CreateTableIfMissing(bool& created) {
  sqlite3_stmt* count = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'settings'", -1,
                              &count, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(count) == SQLITE_ROW ? SQLITE_OK : sqlite3_errcode(db);
  created = rc == SQLITE_OK && sqlite3_column_int(count, 0) == 0;
  sqlite3_finalize(count);
  if (!created) return rc;
  const std::string create =
      "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
      "PRAGMA user_version = " +
      std::to_string(kSaveSchemaVersion);
  return Exec(create.c_str());
}

int SqliteSettingsStore::Impl::PrepareStatements() {
  const struct {
    const char* sql;
    sqlite3_stmt** statement;
  } statements[] = {
      {"INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
       &upsert},
      {"DELETE FROM settings WHERE key = ?1", &remove},
      {"DELETE FROM settings", &removeAll},
  };
  for (const auto& s : statements) {
    const int rc =
        sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

bool SqliteSettingsStore::Impl::LooksLikeFullDisk(int code) const {
  if ((code & 0xFF) == SQLITE_FULL) return true;
  const int error = db ? sqlite3_system_errno(db) : 0;
  if (error == ENOSPC || error == EDQUOT) return true;
  std::error_code failed;
  const fs::path parent = fs::path(path).parent_path();
  const fs::space_info space = fs::space(parent.empty() ? fs::path(".") : parent, failed);
  return !failed && space.available < kLowSpaceBytes;
}

// --- Falling back to memory and trying the file again -----------------------------------

void SqliteSettingsStore::Impl::StartInMemory(const std::string& reason, bool diskFull,
                                              bool readFile) {
  // Start the memory session from whatever the file still holds, so the player keeps their
  // progress on screen even when it can no longer be saved; then what a batch had grouped.
  const bool copied = db && CopyRows(db, memory);
  Close();
  if (!copied && readFile && files.FileExists()) {
    sqlite3* reader = nullptr;
    if (SqliteReader::OpenUntouched(path, options.vfs, &reader) == SQLITE_OK) {
      CopyRows(reader, memory);
    }
    sqlite3_close_v2(reader);
  }
  pending.ApplyTo(memory);
  pending.Reset();
  rows.clear();
  inMemory = true;
  const std::string until =
      diskFull ? "until space is freed on the disk" : "until the save file can be written again";
  report.detail = reason + "; settings are kept in memory " + until;
  Log::Error("Settings: " + reason + ". Progress is kept in memory and will not be saved " + until +
             ".");
  owner.RaiseNotice(diskFull ? NoticeKind::kNotSavingDiskFull : NoticeKind::kNotSaving, reason);
}

// Opens the file again, as at start, and saves the session's values into it in one
// transaction. Quiet when it fails: the player has been told already.
bool SqliteSettingsStore::Impl::TryAgain() {
  Attempt attempt = OpenFile(true);
  if (attempt.outcome == OpenOutcome::kInMemory) return false;
  const int rc = WriteAll(memory);
  if (rc != SQLITE_OK) {
    Close();
    return false;
  }
  inMemory = false;
  // The file now holds exactly what the session had.
  KeepRows(memory);
  memory.DeleteAll();
  CheckpointNow();
  Log::Info("Settings: saving to " + path + " again");
  owner.RaiseNotice(NoticeKind::kSavingAgain, "saving to " + path + " again");
  return true;
}

// Replaces the file's rows by `values` in one transaction; rolled back on failure.
int SqliteSettingsStore::Impl::WriteAll(const MemorySettingsStore& values) {
  int rc = Exec("BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) rc = StepRun(removeAll, {});
  for (const auto& [key, value] : values.Values()) {
    if (rc != SQLITE_OK) break;
    rc = StepUpsert(key, value);
  }
  if (rc == SQLITE_OK) rc = Exec("COMMIT");
  if (rc != SQLITE_OK) Exec("ROLLBACK");
  return rc;
}

// --- Batches and checkpoints --------------------------------------------------------------

void SqliteSettingsStore::Impl::CommitBatch() {
  if (inMemory) {
    TryAgain();
    return;
  }
  if (pending.Empty()) return;
  int rc = Exec("BEGIN IMMEDIATE");
  if (rc == SQLITE_OK && pending.clearedAll) rc = StepRun(removeAll, {});
  for (const auto& [key, value] : pending.changes) {
    if (rc != SQLITE_OK) break;
    rc = value ? StepUpsert(key, *value) : StepRun(remove, key);
  }
  if (rc == SQLITE_OK) rc = Exec("COMMIT");
  if (rc != SQLITE_OK) {
    const std::string error = LastError();
    const bool full = LooksLikeFullDisk(rc);
    Exec("ROLLBACK");
    // The file keeps what it had before the batch; the session goes on in memory with the
    // batch applied, and what was known of the file is let go with it.
    StartInMemory("saving " + std::to_string(pending.changes.size()) +
                      " settings together failed (" + error + ")",
                  full, true);
    return;
  }
  if (pending.clearedAll) rows.clear();
  for (const auto& [key, value] : pending.changes) {
    if (value) {
      KeepRow(key, *value);
    } else {
      DropRow(key);
    }
  }
  pending.Reset();
  CheckpointNow();
}

void SqliteSettingsStore::Impl::CheckpointNow() {
  if (!db) return;
  const int rc =
      sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc == SQLITE_OK || warnedCheckpoint) return;
  // Nothing is lost: the changes are safe in the journal until a checkpoint works.
  warnedCheckpoint = true;
  Log::Warning("Settings: cannot copy the journal into " + path + " (" + LastError() +
               "); the latest changes are kept in " + path + "-wal");
}

void SqliteSettingsStore::Impl::Shutdown() {
  // A batch still open commits now; a store in memory tries its file one last time.
  if (batching && !inMemory) CommitBatch();
  batching = false;
  if (inMemory) {
    TryAgain();
  } else {
    CheckpointNow();
  }
  Close();
}

// --- Reads and writes ---------------------------------------------------------------------

// What a read finds: a batch's pending change first, then the file's row; null when the key
// is missing (an empty optional: a row we cannot read).
const std::optional<Value>* SqliteSettingsStore::Impl::Find(std::string_view key) const {
  if (batching) {
    if (const std::optional<Value>* change = pending.Find(key)) {
      return change->has_value() ? change : nullptr;
    }
  }
  const auto it = rows.find(key);
  return it != rows.end() ? &it->second : nullptr;
}

void SqliteSettingsStore::Impl::KeepRow(std::string_view key, std::optional<Value> value) {
  if (const auto it = rows.find(key); it != rows.end()) {
    it->second = std::move(value);
  } else {
    rows.emplace(std::string(key), std::move(value));
  }
}

void SqliteSettingsStore::Impl::DropRow(std::string_view key) {
  if (const auto it = rows.find(key); it != rows.end()) rows.erase(it);
}

// Reads every row of the file; false (nothing kept) when it cannot be read to the end.
bool SqliteSettingsStore::Impl::ReadRows() {
  rows.clear();
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &statement, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
    if (sqlite3_column_type(statement, 0) != SQLITE_NULL) {
      KeepRow(ColumnText(statement, 0), DecodeRow(statement, 1, 2));
    }
    rc = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  if (rc == SQLITE_DONE) return true;
  rows.clear();
  return false;
}

void SqliteSettingsStore::Impl::KeepRows(const MemorySettingsStore& values) {
  rows.clear();
  for (const auto& [key, value] : values.Values())
    KeepRow(key, value);
}

template <typename T>
T SqliteSettingsStore::Impl::Get(std::string_view key, T defaultValue) {
  if (!inMemory) {
    const std::optional<Value>* row = Find(key);
    return row ? Typed(*row, defaultValue) : defaultValue;
  }
  if constexpr (std::is_same_v<T, int>) return memory.GetInt(key, defaultValue);
  if constexpr (std::is_same_v<T, float>) return memory.GetFloat(key, defaultValue);
  if constexpr (std::is_same_v<T, std::string>) return memory.GetString(key, defaultValue);
}

bool SqliteSettingsStore::Impl::Has(std::string_view key) {
  return inMemory ? memory.HasKey(key) : Find(key) != nullptr;
}

int SqliteSettingsStore::Impl::StepUpsert(std::string_view key, const Value& value) {
  StatementUse use(upsert);
  int rc = BindText(upsert, 1, key);
  if (rc == SQLITE_OK) {
    if (const int* i = std::get_if<int>(&value)) {
      rc = BindText(upsert, 2, kTypeInt);
      if (rc == SQLITE_OK) rc = sqlite3_bind_int64(upsert, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
      rc = BindText(upsert, 2, kTypeFloat);
      if (rc == SQLITE_OK) rc = sqlite3_bind_double(upsert, 3, *f);
    } else {
      rc = BindText(upsert, 2, kTypeString);
      if (rc == SQLITE_OK) rc = BindText(upsert, 3, std::get<std::string>(value));
    }
  }
  if (rc == SQLITE_OK) rc = sqlite3_step(upsert);
  return rc == SQLITE_DONE ? SQLITE_OK : (rc == SQLITE_OK ? SQLITE_ERROR : rc);
}

int SqliteSettingsStore::Impl::StepRun(sqlite3_stmt*& statement, std::string_view key) {
  StatementUse use(statement);
  int rc = SQLITE_OK;
  if (sqlite3_bind_parameter_count(statement) > 0) rc = BindText(statement, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : (rc == SQLITE_OK ? SQLITE_ERROR : rc);
}

void SqliteSettingsStore::Impl::Write(std::string_view key, const Value& value) {
  if (!inMemory && batching) {
    pending.Set(key, value);
    return;
  }
  if (!inMemory) {
    const int rc = StepUpsert(key, value);
    if (rc == SQLITE_OK) {
      KeepRow(key, value);
      return;
    }
    StartInMemory("saving \"" + std::string(key) + "\" failed (" + LastError() + ")",
                  LooksLikeFullDisk(rc), true);
  }
  memory.Put(key, value);
}

void SqliteSettingsStore::Impl::Delete(std::string_view key) {
  if (!inMemory && batching) {
    pending.Set(key, std::nullopt);
    return;
  }
  if (!inMemory) {
    const int rc = StepRun(remove, key);
    if (rc == SQLITE_OK) {
      DropRow(key);
      return;
    }
    StartInMemory("deleting a setting failed (" + LastError() + ")", LooksLikeFullDisk(rc), true);
  }
  memory.DeleteKey(key);
}

void SqliteSettingsStore::Impl::DeleteEverything() {
  if (!inMemory && batching) {
    pending.ClearAll();
    return;
  }
  if (!inMemory) {
    const int rc = StepRun(removeAll, {});
    if (rc == SQLITE_OK) {
      rows.clear();
      return;
    }
    StartInMemory("deleting all settings failed (" + LastError() + ")", LooksLikeFullDisk(rc),
                  true);
  }
  memory.DeleteAll();
}

// --- The store ----------------------------------------------------------------------------

SqliteSettingsStore::SqliteSettingsStore(const std::string& path)
    : SqliteSettingsStore(path, Options{}) {}

SqliteSettingsStore::SqliteSettingsStore(const std::string& path, Options options)
    : impl_(std::make_unique<Impl>(*this, path, std::move(options))) {
  impl_->Open();
}

SqliteSettingsStore::~SqliteSettingsStore() {
  impl_->Shutdown();
}

int SqliteSettingsStore::GetInt(std::string_view key, int defaultValue) const {
  return impl_->Get<int>(key, defaultValue);
}

float SqliteSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  return impl_->Get<float>(key, defaultValue);
}

std::string SqliteSettingsStore::GetString(std::string_view key,
                                           std::string_view defaultValue) const {
  return impl_->Get<std::string>(key, std::string(defaultValue));
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) {
  impl_->Write(key, value);
}

void SqliteSettingsStore::SetFloat(std::string_view key, float value) {
  impl_->Write(key, value);
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
  impl_->Write(key, std::string(value));
}

bool SqliteSettingsStore::HasKey(std::string_view key) const {
  return impl_->Has(key);
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
  impl_->Delete(key);
}

void SqliteSettingsStore::DeleteAll() {
  impl_->DeleteEverything();
}

bool SqliteSettingsStore::IsPersistent() const {
  return !impl_->inMemory;
}

void SqliteSettingsStore::Checkpoint() {
  // Inside a batch the batch's commit checkpoints.
  if (BatchDepth() > 0) return;
  if (impl_->inMemory) {
    impl_->TryAgain();
  } else {
    impl_->CheckpointNow();
  }
}

void SqliteSettingsStore::BeginBatch() {
  impl_->batching = true;
}

void SqliteSettingsStore::EndBatch() {
  impl_->batching = false;
  impl_->CommitBatch();
}

const SettingsStore::OpenReport& SqliteSettingsStore::Report() const {
  return impl_->report;
}

SqliteSettingsStore::Durability SqliteSettingsStore::ReadDurability() const {
  Durability durability;
  sqlite3* db = impl_->db;
  if (impl_->inMemory || !db) return durability;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    durability.journalMode = std::string(ColumnText(statement, 0));
  }
  sqlite3_finalize(statement);
  statement = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA synchronous", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    durability.synchronous = sqlite3_column_int(statement, 0);
  }
  sqlite3_finalize(statement);
  return durability;
}

}  // namespace rampart
