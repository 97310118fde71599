#include "platform/store/sqlite_settings_store.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/store/memory_settings_store.h"

namespace rampart {
namespace fs = std::filesystem;

namespace {

constexpr const char* kTypeInt = "int";
constexpr const char* kTypeFloat = "float";
constexpr const char* kTypeString = "string";
constexpr int kSchemaVersion = 1;

// The outcome of one attempt to open the file.
enum class Attempt { kOk, kDamaged, kUnusable };

// Codes that mean the bytes of the file are not a healthy database of ours.
bool IsDamageCode(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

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
std::optional<MemorySettingsStore::Value> DecodeRow(sqlite3_stmt* statement, int typeColumn,
                                                    int valueColumn) {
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
  if (type == kTypeString) {
    const unsigned char* text = sqlite3_column_text(statement, valueColumn);
    const int bytes = sqlite3_column_bytes(statement, valueColumn);
    return std::string(text ? reinterpret_cast<const char*>(text) : "", static_cast<size_t>(bytes));
  }
  return std::nullopt;
}

}  // namespace

struct SqliteSettingsStore::Impl {
  std::string path;
  Options options;
  OpenReport report;
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  MemorySettingsStore memory;
  bool inMemory = false;

  ~Impl() { Close(); }

  void Close() {
    for (sqlite3_stmt** statement : {&select, &upsert, &remove, &removeAll}) {
      sqlite3_finalize(*statement);
      *statement = nullptr;
    }
    sqlite3_close_v2(db);
    db = nullptr;
  }

  std::string LastError() const { return db ? sqlite3_errmsg(db) : "cannot open the file"; }

  void Open();
  Attempt TryOpen(std::string& why);
  Attempt CheckSchema(std::string& why);
  bool MoveAside(std::string& movedTo);
  void FallBackToMemory(const std::string& reason, bool readFile = true);
  void CopyRowsInto(sqlite3* source);
  std::optional<MemorySettingsStore::Value> Read(std::string_view key);
  void Write(std::string_view key, const MemorySettingsStore::Value& value);
  void Run(sqlite3_stmt*& statement, std::string_view key, const char* action);
};

void SqliteSettingsStore::Impl::Open() {
  report.path = path;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty() && !Paths::EnsureDirectory(parent.string())) {
    report.outcome = OpenOutcome::kInMemory;
    FallBackToMemory("cannot create the folder of " + path);
    return;
  }
  const bool existed = Exists(path);

  std::string why;
  Attempt attempt = TryOpen(why);
  if (attempt == Attempt::kDamaged) {
    std::string movedTo;
    if (MoveAside(movedTo)) {
      report.damagedCopy = movedTo;
      Log::Warning("Settings file " + path + " is damaged (" + why + "); moved it to " + movedTo +
                   " and started a fresh one");
      attempt = TryOpen(why);
      if (attempt == Attempt::kOk) {
        report.outcome = OpenOutcome::kReplacedDamaged;
        report.detail = "damaged settings moved to " + movedTo + "; started fresh";
        return;
      }
      report.outcome = OpenOutcome::kInMemory;
      FallBackToMemory("cannot use the fresh file " + path + " (" + why + ")");
      return;
    }
    // Reading rows out of a damaged file could hand back garbage: start empty instead.
    report.outcome = OpenOutcome::kInMemory;
    FallBackToMemory(path + " is damaged (" + why + ") and cannot be moved aside", false);
    return;
  }
  if (attempt == Attempt::kUnusable) {
    report.outcome = OpenOutcome::kInMemory;
    FallBackToMemory("cannot use " + path + " (" + why + ")");
    return;
  }
  report.outcome = existed ? OpenOutcome::kOpened : OpenOutcome::kCreated;
  report.detail = (existed ? "opened " : "created ") + path;
}

Attempt SqliteSettingsStore::Impl::TryOpen(std::string& why) {
  Close();
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    why = LastError();
    Close();
    return IsDamageCode(rc) ? Attempt::kDamaged : Attempt::kUnusable;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, options.busyTimeoutMs);
  if (sqlite3_db_readonly(db, "main") == 1) {
    why = "the file is read-only";
    Close();
    return Attempt::kUnusable;
  }

  // Check the file only reading it first: a file that is not ours must be moved aside exactly
  // as it was, so the journal mode is switched only once the file passed.
  Attempt result = CheckSchema(why);
  if (result == Attempt::kOk) {
    rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr,
                      nullptr);
    if (rc != SQLITE_OK) {
      why = LastError();
      result = IsDamageCode(rc) ? Attempt::kDamaged : Attempt::kUnusable;
    }
  }
  if (result == Attempt::kOk) {
    const char* kSelect = "SELECT type, value FROM settings WHERE key = ?1";
    const char* kUpsert =
        "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
    const char* kRemove = "DELETE FROM settings WHERE key = ?1";
    const char* kRemoveAll = "DELETE FROM settings";
    if (sqlite3_prepare_v3(db, kSelect, -1, SQLITE_PREPARE_PERSISTENT, &select, nullptr) ||
        sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) ||
        sqlite3_prepare_v3(db, kRemove, -1, SQLITE_PREPARE_PERSISTENT, &remove, nullptr) ||
        sqlite3_prepare_v3(db, kRemoveAll, -1, SQLITE_PREPARE_PERSISTENT, &removeAll, nullptr)) {
      why = LastError();
      result = Attempt::kUnusable;
    }
  }
  if (result != Attempt::kOk) Close();
  return result;
}

Attempt SqliteSettingsStore::Impl::CheckSchema(std::string& why) {
  sqlite3_stmt* statement = nullptr;
  auto fail = [&](int code) {
    why = LastError();
    sqlite3_finalize(statement);
    return IsDamageCode(code) ? Attempt::kDamaged : Attempt::kUnusable;
  };

  // quick_check walks every page, so a file damaged past its header is caught here.
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  rc = sqlite3_step(statement);
  if (rc != SQLITE_ROW) return fail(rc);
  const unsigned char* verdict = sqlite3_column_text(statement, 0);
  if (!verdict || std::string_view(reinterpret_cast<const char*>(verdict)) != "ok") {
    // The verdict lists every bad page; a line's worth is enough for the log.
    std::string text = verdict ? reinterpret_cast<const char*>(verdict) : "no answer";
    for (char& c : text)
      c = c == '\n' ? ' ' : c;
    why = "integrity check: " + text.substr(0, 120);
    sqlite3_finalize(statement);
    return Attempt::kDamaged;
  }
  sqlite3_finalize(statement);
  statement = nullptr;

  // Our table must have exactly our columns; any other table means the file is not ours.
  int tables = 0;
  bool haveSettings = false;
  rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", -1, &statement,
                          nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    const std::string_view name = text ? reinterpret_cast<const char*>(text) : "";
    if (name.starts_with("sqlite_")) continue;  // SQLite's own bookkeeping tables
    ++tables;
    haveSettings |= name == "settings";
  }
  if (rc != SQLITE_DONE) return fail(rc);
  sqlite3_finalize(statement);
  statement = nullptr;

  if (tables == 0) {
    const std::string create =
        "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
        "PRAGMA user_version = " +
        std::to_string(kSchemaVersion);
    rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    return Attempt::kOk;
  }
  if (!haveSettings || tables != 1) {
    why = "not a settings file of this game";
    return Attempt::kDamaged;
  }
  rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('settings') ORDER BY cid", -1,
                          &statement, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  std::string columns;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const unsigned char* name = sqlite3_column_text(statement, 0);
    columns += name ? reinterpret_cast<const char*>(name) : "";
    columns += sqlite3_column_int(statement, 1) == 1 ? "*," : ",";
  }
  if (rc != SQLITE_DONE) return fail(rc);
  sqlite3_finalize(statement);
  if (columns != "key*,type,value,") {
    why = "unexpected settings columns " + columns;
    return Attempt::kDamaged;
  }
  return Attempt::kOk;
}

bool SqliteSettingsStore::Impl::MoveAside(std::string& movedTo) {
  Close();
  const std::string stem = path + ".damaged-" + Timestamp();
  std::string target = stem;
  for (int n = 2; Exists(target) || Exists(target + "-wal"); ++n) {
    target = stem + "-" + std::to_string(n);
  }
  std::error_code error;
  fs::rename(path, target, error);
  if (error) {
    Log::Error("Cannot move the damaged settings file " + path + " aside: " + error.message());
    return false;
  }
  // The journal files belong to the damaged file; left behind they could be replayed into
  // the fresh one.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (!Exists(path + suffix)) continue;
    fs::rename(path + suffix, target + suffix, error);
    if (error) {
      Log::Error("Cannot move " + path + suffix + " aside: " + error.message());
      return false;
    }
  }
  movedTo = target;
  return true;
}

void SqliteSettingsStore::Impl::CopyRowsInto(sqlite3* source) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(source, "SELECT key, type, value FROM settings", -1, &statement,
                         nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return;
  }
  while (sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* key = sqlite3_column_text(statement, 0);
    const int keyBytes = sqlite3_column_bytes(statement, 0);
    if (!key) continue;
    if (auto value = DecodeRow(statement, 1, 2)) {
      memory.Put(
          std::string_view(reinterpret_cast<const char*>(key), static_cast<size_t>(keyBytes)),
          std::move(*value));
    }
  }
  sqlite3_finalize(statement);
}

void SqliteSettingsStore::Impl::FallBackToMemory(const std::string& reason, bool readFile) {
  // Start the memory session from whatever the file still holds, so the player keeps their
  // progress on screen even when it can no longer be saved.
  if (db) {
    CopyRowsInto(db);
  } else if (readFile && Exists(path)) {
    sqlite3* reader = nullptr;
    if (sqlite3_open_v2(path.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      CopyRowsInto(reader);
    }
    sqlite3_close_v2(reader);
  }
  Close();
  inMemory = true;
  report.detail = reason + "; settings are kept in memory for this session";
  Log::Error("Settings: " + reason +
             ". Progress is kept in memory for this session and will not be saved.");
}

std::optional<MemorySettingsStore::Value> SqliteSettingsStore::Impl::Read(std::string_view key) {
  if (inMemory) return std::nullopt;
  StatementUse use(select);
  int rc = BindText(select, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(select);
  if (rc == SQLITE_ROW) return DecodeRow(select, 0, 1);
  if (rc == SQLITE_DONE) return std::nullopt;
  const std::string error = LastError();
  sqlite3_reset(select);
  FallBackToMemory("reading \"" + std::string(key) + "\" failed (" + error + ")");
  return std::nullopt;
}

void SqliteSettingsStore::Impl::Write(std::string_view key,
                                      const MemorySettingsStore::Value& value) {
  if (!inMemory) {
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
    if (rc == SQLITE_DONE) return;
    const std::string error = LastError();
    sqlite3_reset(upsert);
    FallBackToMemory("saving \"" + std::string(key) + "\" failed (" + error + ")");
  }
  memory.Put(key, value);
}

void SqliteSettingsStore::Impl::Run(sqlite3_stmt*& statement, std::string_view key,
                                    const char* action) {
  StatementUse use(statement);
  int rc = SQLITE_OK;
  if (sqlite3_bind_parameter_count(statement) > 0) rc = BindText(statement, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE) return;
  const std::string error = LastError();
  sqlite3_reset(statement);
  FallBackToMemory(std::string(action) + " failed (" + error + ")");
}

SqliteSettingsStore::SqliteSettingsStore(const std::string& path)
    : SqliteSettingsStore(path, Options{}) {}

SqliteSettingsStore::SqliteSettingsStore(const std::string& path, Options options)
    : impl_(std::make_unique<Impl>()) {
  impl_->path = path;
  impl_->options = options;
  impl_->Open();
}

SqliteSettingsStore::~SqliteSettingsStore() = default;

int SqliteSettingsStore::GetInt(std::string_view key, int defaultValue) const {
  if (impl_->inMemory) return impl_->memory.GetInt(key, defaultValue);
  const auto value = impl_->Read(key);
  if (impl_->inMemory) return impl_->memory.GetInt(key, defaultValue);
  const int* i = value ? std::get_if<int>(&*value) : nullptr;
  return i ? *i : defaultValue;
}

float SqliteSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  if (impl_->inMemory) return impl_->memory.GetFloat(key, defaultValue);
  const auto value = impl_->Read(key);
  if (impl_->inMemory) return impl_->memory.GetFloat(key, defaultValue);
  const float* f = value ? std::get_if<float>(&*value) : nullptr;
  return f ? *f : defaultValue;
}

std::string SqliteSettingsStore::GetString(std::string_view key,
                                           std::string_view defaultValue) const {
  if (impl_->inMemory) return impl_->memory.GetString(key, defaultValue);
  const auto value = impl_->Read(key);
  if (impl_->inMemory) return impl_->memory.GetString(key, defaultValue);
  const std::string* s = value ? std::get_if<std::string>(&*value) : nullptr;
  return s ? *s : std::string(defaultValue);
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
  if (impl_->inMemory) return impl_->memory.HasKey(key);
  // A row of a type we cannot read still occupies the key.
  StatementUse use(impl_->select);
  int rc = BindText(impl_->select, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(impl_->select);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  const std::string error = impl_->LastError();
  sqlite3_reset(impl_->select);
  impl_->FallBackToMemory("reading \"" + std::string(key) + "\" failed (" + error + ")");
  return impl_->memory.HasKey(key);
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
  if (!impl_->inMemory) impl_->Run(impl_->remove, key, "deleting a setting");
  if (impl_->inMemory) impl_->memory.DeleteKey(key);
}

void SqliteSettingsStore::DeleteAll() {
  if (!impl_->inMemory) impl_->Run(impl_->removeAll, {}, "deleting all settings");
  if (impl_->inMemory) impl_->memory.DeleteAll();
}

bool SqliteSettingsStore::IsPersistent() const {
  return !impl_->inMemory;
}

const SettingsStore::OpenReport& SqliteSettingsStore::Report() const {
  return impl_->report;
}

}  // namespace rampart
