// SaveSchema: what an open SQLite database holds, judged by our save layout — the one
// "settings" table with its key, type and value columns, and no table, index, view or trigger of
// anyone else's. Shared by the store, which opens the save every start, and by the save-file
// check that guards backups and imports.
#pragma once

#include <string>

struct sqlite3;

namespace rampart {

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

}  // namespace rampart
