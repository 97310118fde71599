// SqliteFileSet: a database file and the journal files SQLite keeps beside it ("-wal", "-shm",
// "-journal"), handled as one: moved aside together, all or nothing, under a name that never
// overwrites an earlier copy.
#pragma once

#include <functional>
#include <string>
#include <system_error>

namespace rampart {

class SqliteFileSet {
 public:
  /// Renames a file; returns the error, empty on success.
  using RenameFunction =
      std::function<std::error_code(const std::string& from, const std::string& to)>;

  /// The journal files' suffixes, in the order they are moved.
  static constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

  /// The set of `path`; `rename` moves files (std::filesystem::rename when empty).
  SqliteFileSet(std::string path, RenameFunction rename);

  const std::string& Path() const { return path_; }
  /// True when the database file itself exists.
  bool FileExists() const;
  /// True when a "-wal" or "-journal" lies beside the file (whether or not the file exists).
  bool HasJournal() const;
  /// True when a journal beside the file may hold something that a reader of the file does
  /// not see: a "-wal" with frames beside an empty file (SQLite drops the log of a file that
  /// holds no database yet), or a "-journal" with a page record or whose valid header records a
  /// file that was not empty. A first write to a new file killed before its commit leaves
  /// neither.
  bool JournalsHoldUnseenContent() const;
  /// True when a valid "-journal" beside the file records that the file was empty when its
  /// unfinished transaction began: rolling it back, as SQLite does before the next read or
  /// write, empties the file, so nothing committed is in it whatever its bytes. False when a
  /// "-wal" with frames lies beside it too.
  bool RollsBackToEmpty() const;

  /// Moves the file (when it exists) and each journal file that exists to
  /// "<file>.damaged-<date>-<time>" plus the same suffix, a number added when that name is
  /// taken. Journals go first and the file last; when a move fails the ones already made are
  /// undone, so either everything is aside or nothing moved. Returns the new name of the file,
  /// or empty with `error` set.
  std::string MoveAside(std::string& error) const;
  /// "<file><infix><date>-<time>" at the local time now ("<file>.damaged-20261230-140509" for
  /// MoveAside), with "-2", "-3" … added when that name or a journal beside it exists already.
  std::string FreeName(const std::string& infix) const;

  /// What of the set exists now, so that files an attempt creates can be removed after it.
  struct Presence {
    bool wal = false;
    bool shm = false;
  };
  Presence Present() const;
  /// Removes the "-wal" and "-shm" that did not exist in `before` and hold nothing a reader
  /// needs (an empty journal, an index SQLite rebuilds), as a failed opening leaves them.
  void RemoveLeftoversSince(const Presence& before) const;

 private:
  std::error_code Rename(const std::string& from, const std::string& to) const;

  std::string path_;
  RenameFunction rename_;
};

}  // namespace rampart
