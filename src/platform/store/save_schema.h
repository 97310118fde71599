// SaveSchema: what an open SQLite database holds, judged by our save layout — the one
// "settings" table with its key, type and value columns, and no table, index, view or trigger of
// anyone else's. Shared by the store, which opens the save every start, and by the save-file
// check that guards backups and imports, with the small readers of query results both use.
#pragma once

#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace rampart {

/// The layout version a save of this game carries in SQLite's user_version. A file with a
/// higher number comes from a newer game, whose layout this one cannot know.
inline constexpr int kSaveSchemaVersion = 1;

enum class SaveSchema {
  kOurs,        ///< our settings table and nothing else
  kEmpty,       ///< nothing in it yet
  kForeign,     ///< other objects, or a settings table of other columns
  kDamaged,     ///< reading the schema hit damaged bytes
  kUnreadable,  ///< reading the schema failed otherwise
};

/// Judges `db`'s schema; for anything but kOurs and kEmpty, `why` says what was found.
SaveSchema InspectSaveSchema(sqlite3* db, std::string& why);

/// Codes that mean the bytes of a file are not a healthy database of ours. A file with an
/// unfinished rollback journal is not one of ours either (ours always use the write-ahead log).
bool IsSaveDamageCode(int code);

/// A text column of the row `statement` stands on, all its bytes; empty for NULL. Valid until
/// the statement steps, resets or is finalized.
std::string_view ColumnText(sqlite3_stmt* statement, int column);

/// Runs `sql` and reads the first column of its first row into `out`. Returns SQLITE_ROW when
/// there was a row, otherwise the code that preparing or stepping failed with (SQLITE_DONE for
/// no rows); sqlite3_errmsg(db) still says why.
int QueryText(sqlite3* db, const char* sql, std::string& out);

}  // namespace rampart
