/*
 * Judges whether a file can serve as a save, going from cheap tests to costly ones: existence and
 * kind, raw header bytes against the file's length, then integrity, version and schema through a
 * SQLite connection. The first failed test settles the verdict, and its reason begins with the
 * path so that a caller can log it unchanged; a good verdict has an empty reason.
 */
#include "platform/store/save_file_check.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/store/save_schema.h"
#include "platform/store/sqlite_reader.h"

namespace rampart {
namespace fs = std::filesystem;

namespace {

// The explicit length counts the closing NUL, which is part of the signature; without it the view
// would stop at 15 characters.
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr size_t kHeaderBytes = 100;

SaveCheck Verdict(SaveVerdict verdict, const std::string& path, const std::string& what) {
  return {verdict, path + " " + what};
}

// The first byte weighs most: 0x10 0x00 gives 4096. Four bytes are the most the result can hold.
uint32_t BigEndian(const unsigned char* bytes, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i)
    value = (value << 8) | bytes[i];
  return value;
}

// The file's header against its length: SQLite itself reads a file cut short as one with fewer
// pages, so a copy that stopped early would otherwise pass as a smaller, older save.
SaveCheck CheckHeader(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error)
    return Verdict(SaveVerdict::kUnreadable, path, "cannot be read (" + error.message() + ")");
  std::array<unsigned char, kHeaderBytes> header{};
  std::ifstream in(path, std::ios::binary);
  if (!in) return Verdict(SaveVerdict::kUnreadable, path, "cannot be opened");
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  const size_t got = static_cast<size_t>(in.gcount());
  // A file shorter than the signature is compared as far as it goes, so the first 10 bytes of a
  // save count as truncated, not as a foreign file.
  const size_t compared = std::min(got, kMagic.size());
  if (got == 0 || std::memcmp(header.data(), kMagic.data(), compared) != 0) {
    return Verdict(SaveVerdict::kNotASave, path, "is not a save file of this game");
  }
  if (got < kHeaderBytes) return Verdict(SaveVerdict::kTruncated, path, "is truncated");
  const uint32_t rawPageSize = BigEndian(&header[16], 2);
  // 65536 does not fit in two bytes, so the format stores it as 1.
  const uint64_t pageSize = rawPageSize == 1 ? 65536u : rawPageSize;
  // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is
  // not.
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) {
    return Verdict(SaveVerdict::kDamaged, path, "is damaged (its header is not valid)");
  }
  // The page count in the header is only kept up to date when these two counters agree.
  const bool countValid = BigEndian(&header[24], 4) == BigEndian(&header[92], 4);
  const uint64_t pages = BigEndian(&header[28], 4);
  // With 4096-byte pages and a count of 10, a file of 36864 bytes is whole pages but short of
  // 40960, so only the second test catches it. Without a valid count, only a partial last page
  // shows.
  if (size % pageSize != 0 || (countValid && pages * pageSize > size)) {
    return Verdict(SaveVerdict::kTruncated, path,
                   "is truncated (" + std::to_string(size) + " bytes of " +
                       std::to_string(countValid ? pages * pageSize : size) + ")");
  }
  return {SaveVerdict::kGood, {}};
}

SaveCheck CheckContents(const std::string& path, sqlite3* db) {
  std::string verdict;
  const int rc = QueryText(db, "PRAGMA integrity_check(1)", verdict);
  if (rc != SQLITE_ROW || verdict != "ok") {
    const std::string why = rc == SQLITE_ROW ? verdict.substr(0, 120) : sqlite3_errmsg(db);
    return Verdict(SaveVerdict::kDamaged, path, "is damaged (" + why + ")");
  }
  std::string version;
  QueryText(db, "PRAGMA user_version", version);
  // Tested before the schema, so a newer save whose tables differ is reported as newer rather than
  // as foreign.
  if (std::atoi(version.c_str()) > kSaveSchemaVersion) {
    return Verdict(SaveVerdict::kNewerVersion, path,
                   "comes from a newer version of the game (save version " + version +
                       ", this game reads up to " + std::to_string(kSaveSchemaVersion) + ")");
  }
  std::string schemaWhy;
  if (InspectSaveSchema(db, schemaWhy) != SaveSchema::kOurs) {
    return Verdict(SaveVerdict::kNotASave, path,
                   "is an SQLite database but not a save file of this game");
  }
  return {SaveVerdict::kGood, {}};
}

}  // namespace

SaveCheck CheckSaveFile(const std::string& path, const char* vfs) {
  std::error_code error;
  if (!fs::exists(path, error)) return Verdict(SaveVerdict::kMissing, path, "does not exist");
  if (!fs::is_regular_file(path, error)) {
    return Verdict(SaveVerdict::kNotASave, path, "is not a file");
  }
  if (SaveCheck header = CheckHeader(path); !header.Good()) return header;
  sqlite3* db = nullptr;
  const int rc = SqliteReader::OpenUntouched(path, vfs, &db);
  if (rc != SQLITE_OK) {
    // The low byte is the primary code, so extended forms of SQLITE_CORRUPT count as damage too.
    const int primary = rc & 0xFF;
    const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return Verdict(
        damaged ? SaveVerdict::kDamaged : SaveVerdict::kUnreadable, path,
        std::string(damaged ? "is damaged (" : "cannot be read (") + sqlite3_errstr(rc) + ")");
  }
  SaveCheck check = CheckContents(path, db);
  // The verdict owns its text, including any copied SQLite message, so it outlives the connection.
  sqlite3_close_v2(db);
  return check;
}

}  // namespace rampart
