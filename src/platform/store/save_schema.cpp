/*
 * Judges an open SQLite database by what its schema lists, with helpers for reading text results
 * and sorting error codes. InspectSaveSchema first goes through the objects in sqlite_schema and,
 * only when settings stands alone, compares that table's columns with the expected list. An SQLite
 * failure in either pass is split by IsSaveDamageCode into damaged or unreadable.
 */
#include "platform/store/save_schema.h"

#include <sqlite3.h>

namespace rampart {

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  // Asked for after the text, since that call may convert the value to UTF-8 and so change its
  // length.
  const int bytes = sqlite3_column_bytes(statement, column);
  return text ? std::string_view(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes))
              : std::string_view();
}

int QueryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  // Copied before finalizing, which ends the view's life; without a row, out keeps its old value.
  if (rc == SQLITE_ROW) out = ColumnText(statement, 0);
  sqlite3_finalize(statement);
  return rc;
}

bool IsSaveDamageCode(int code) {
  // The low byte is the primary code: SQLITE_CORRUPT_INDEX, 779, gives 11, SQLITE_CORRUPT.
  const int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
         code == SQLITE_READONLY_ROLLBACK;
}

SaveSchema InspectSaveSchema(sqlite3* db, std::string& why) {
  sqlite3_stmt* statement = nullptr;
  auto fail = [&](int code) {
    why = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return IsSaveDamageCode(code) ? SaveSchema::kDamaged : SaveSchema::kUnreadable;
  };

  bool haveSettings = false;
  bool foreign = false;
  int rc = sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_schema", -1, &statement, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const std::string_view type = ColumnText(statement, 0);
    const std::string_view name = ColumnText(statement, 1);
    // An example is sqlite_autoindex_settings_1, the index behind a text primary key, which would
    // otherwise count as foreign.
    if (name.starts_with("sqlite_")) continue;  // SQLite's own bookkeeping
    if (type == "table" && name == "settings") {
      haveSettings = true;
    } else {
      foreign = true;
    }
  }
  if (rc != SQLITE_DONE) return fail(rc);
  sqlite3_finalize(statement);
  statement = nullptr;
  if (!haveSettings && !foreign) return SaveSchema::kEmpty;
  if (foreign || !haveSettings) {
    why = "not a settings file of this game";
    return SaveSchema::kForeign;
  }

  rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('settings') ORDER BY cid", -1,
                          &statement, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  std::string columns;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    columns += ColumnText(statement, 0);
    // pk counts from 1 within the primary key and is 0 outside it, so the star marks its first
    // column.
    columns += sqlite3_column_int(statement, 1) == 1 ? "*," : ",";
  }
  if (rc != SQLITE_DONE) return fail(rc);
  sqlite3_finalize(statement);
  if (columns != "key*,type,value,") {
    why = "unexpected settings columns " + columns;
    return SaveSchema::kForeign;
  }
  return SaveSchema::kOurs;
}

}  // namespace rampart
