#include "platform/store/save_file_copy.h"

#include <sqlite3.h>

#include <filesystem>

#include "platform/store/save_file_check.h"
#include "platform/store/sqlite_file_set.h"
#include "platform/store/sqlite_reader.h"

namespace rampart {
namespace fs = std::filesystem;

namespace {

// Copies every page of `source` into the file at `to` and leaves it with a rollback journal
// (the pages keep the source's write-ahead mark otherwise, and the copy would look for a
// "-wal" of its own), so the file alone is the whole save.
std::string BackUpInto(sqlite3* source, const std::string& to, const char* vfs) {
  sqlite3* target = nullptr;
  int rc = sqlite3_open_v2(to.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
  std::string error;
  if (rc == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (backup) {
      rc = sqlite3_backup_step(backup, -1);
      const int finished = sqlite3_backup_finish(backup);
      rc = rc == SQLITE_DONE ? finished : rc;
    } else {
      rc = sqlite3_errcode(target);
    }
  }
  if (rc == SQLITE_OK) {
    rc = sqlite3_exec(target, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
  }
  if (rc != SQLITE_OK) {
    error = target ? sqlite3_errmsg(target) : sqlite3_errstr(rc);
    if (error == "not an error") error = sqlite3_errstr(rc);
  }
  sqlite3_close_v2(target);
  return error;
}

}  // namespace

std::string CopySaveFile(const std::string& from, const std::string& to, const char* vfs) {
  RemoveWithJournals(to);
  sqlite3* source = nullptr;
  int rc = SqliteReader::OpenUntouched(from, vfs, &source);
  std::string error = rc == SQLITE_OK ? BackUpInto(source, to, vfs)
                                      : "cannot read " + from + " (" + sqlite3_errstr(rc) + ")";
  sqlite3_close_v2(source);
  if (error.empty()) {
    // What was written is read back whole before it counts as a copy.
    const SaveCheck check = CheckSaveFile(to, vfs);
    if (!check.Good()) error = "the copy does not verify: " + check.reason;
  } else {
    error = "copying " + from + " to " + to + " failed (" + error + ")";
  }
  if (!error.empty()) RemoveWithJournals(to);
  return error;
}

std::string CopySaveFileOver(const std::string& from, const std::string& to,
                             const std::string& temporary, const char* vfs,
                             const std::function<std::string()>& beforeReplace) {
  std::string failure = CopySaveFile(from, temporary, vfs);
  if (failure.empty() && beforeReplace) failure = beforeReplace();
  if (failure.empty()) {
    // Journals of whatever stood at `to` belong to it alone and must never be read with the
    // copy.
    RemoveJournals(to);
    failure = ReplaceFile(temporary, to);
  }
  if (!failure.empty()) RemoveWithJournals(temporary);
  return failure;
}

std::string ReplaceFile(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return error ? "cannot rename " + from + " to " + to + " (" + error.message() + ")"
               : std::string();
}

void RemoveJournals(const std::string& path) {
  std::error_code ignored;
  for (const char* suffix : SqliteFileSet::kJournalSuffixes)
    fs::remove(path + suffix, ignored);
}

void RemoveWithJournals(const std::string& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
  RemoveJournals(path);
}

}  // namespace rampart
