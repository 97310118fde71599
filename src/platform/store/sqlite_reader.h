// SqliteReader: opens an SQLite file for reading exactly as it lies on the disk, together with
// its write-ahead journal, without changing, creating or locking any file. Used to look at a
// save file before anything opens it for writing (a foreign file must be moved aside as it
// was), and to read a file that cannot be written (full disk, read-only folder).
//
// A normal read-only connection still creates and rewrites the "-shm" index beside the file,
// and a read-write one folds the journal into the file when it closes. This one runs through a
// small VFS of ours over the system's: every file is opened read-only, the journal index lives
// in the connection's own memory (exclusive locking mode), writes, deletes and locks are
// refused or skipped, and a journal that does not exist reads as empty instead of being made.
#pragma once

#include <sqlite3.h>

#include <string>

namespace rampart {

class SqliteReader {
 public:
  /// Opens `path` through the untouched-reading VFS layered on the VFS named `baseVfs` (the
  /// system's default for null). Returns SQLITE_OK with a connection in `*db` that the caller
  /// closes with sqlite3_close_v2, or an SQLite error code with `*db` null (a missing file
  /// gives SQLITE_CANTOPEN).
  static int OpenUntouched(const std::string& path, const char* baseVfs, sqlite3** db);
};

}  // namespace rampart
