// Copying a save file safely: through SQLite's backup API from a connection that reads the
// source as it lies (its write-ahead journal included, nothing of it changed), into a file of
// its own with no journal beside it, which is then checked whole before anyone relies on it.
// A copy is made under a temporary name and only then renamed into place, so the place never
// holds half a file.
#pragma once

#include <functional>
#include <string>

namespace rampart {

/// Copies the save at `from` into a new file at `to` (replacing a stale one there) and checks
/// the copy (CheckSaveFile). Empty on success; otherwise the reason, with nothing left at `to`.
/// `vfs` names the SQLite VFS for both files (the system's for null).
std::string CopySaveFile(const std::string& from, const std::string& to, const char* vfs = nullptr);

/// Puts a checked copy of the save at `from` in the place of `to`: copies it (CopySaveFile) to
/// `temporary`, runs `beforeReplace` (when given; a non-empty reason it returns stops there),
/// removes the journals beside `to` and renames the copy over it. Empty on success; otherwise
/// the reason, with `to` as it was and nothing left at `temporary`.
std::string CopySaveFileOver(const std::string& from, const std::string& to,
                             const std::string& temporary, const char* vfs,
                             const std::function<std::string()>& beforeReplace = {});

/// Renames `from` to `to`, replacing it. Empty on success, or the reason.
std::string ReplaceFile(const std::string& from, const std::string& to);

/// Removes a file and the journal files SQLite may keep beside it ("-wal", "-shm", "-journal").
void RemoveWithJournals(const std::string& path);

/// Removes only the journal files beside `path`, keeping the file.
void RemoveJournals(const std::string& path);

}  // namespace rampart
