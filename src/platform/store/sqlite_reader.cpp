#include "platform/store/sqlite_reader.h"

#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "platform/store/sqlite_wrapped_vfs.h"

namespace rampart {
namespace {

// One reading VFS per VFS underneath it, registered with SQLite on first use and kept for the
// life of the process (SQLite holds a pointer to it).
struct ReaderVfs : sqlite_vfs::WrappedBase {
  sqlite3_vfs vfs{};
  std::string name;
};

// A file opened through the reader. The underlying VFS's own file object follows this header
// in the same allocation; `real` is null for a journal that does not exist.
struct ReaderFile {
  sqlite3_file header;
  sqlite3_file* real;
};
static_assert(sizeof(ReaderFile) % alignof(std::max_align_t) == 0,
              "the underlying file object must start aligned");

sqlite3_file* Real(sqlite3_file* file) {
  return reinterpret_cast<ReaderFile*>(file)->real;
}

// --- Files -------------------------------------------------------------------------------

int FileClose(sqlite3_file* file) {
  sqlite3_file* real = Real(file);
  return real && real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}

int FileRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  sqlite3_file* real = Real(file);
  if (!real) {
    std::memset(buffer, 0, static_cast<size_t>(amount));
    return SQLITE_IOERR_SHORT_READ;
  }
  return real->pMethods->xRead(real, buffer, amount, offset);
}

int FileWrite(sqlite3_file*, const void*, int, sqlite3_int64) {
  return SQLITE_READONLY;
}

int FileTruncate(sqlite3_file*, sqlite3_int64) {
  return SQLITE_READONLY;
}

// Nothing is ever written, so there is nothing to sync.
int FileSync(sqlite3_file*, int) {
  return SQLITE_OK;
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  sqlite3_file* real = Real(file);
  if (!real) {
    *size = 0;
    return SQLITE_OK;
  }
  return real->pMethods->xFileSize(real, size);
}

// The reader is the only one looking, for a moment: locks are granted without touching the
// file (a lock on a file opened read-only would fail anyway).
int FileLock(sqlite3_file*, int) {
  return SQLITE_OK;
}

int FileCheckReservedLock(sqlite3_file*, int* reserved) {
  *reserved = 0;
  return SQLITE_OK;
}

int FileControl(sqlite3_file* file, int op, void* arg) {
  sqlite3_file* real = Real(file);
  return real ? real->pMethods->xFileControl(real, op, arg) : SQLITE_NOTFOUND;
}

int FileSectorSize(sqlite3_file* file) {
  sqlite3_file* real = Real(file);
  return real ? real->pMethods->xSectorSize(real) : 4096;
}

int FileDeviceCharacteristics(sqlite3_file* file) {
  sqlite3_file* real = Real(file);
  return real ? real->pMethods->xDeviceCharacteristics(real) : 0;
}

// Version 1: no shared-memory methods, so SQLite keeps the journal index in heap memory (it
// does so in exclusive locking mode) and never creates or maps a "-shm" file.
const sqlite3_io_methods kFileMethods = {
    1,
    FileClose,
    FileRead,
    FileWrite,
    FileTruncate,
    FileSync,
    FileSize,
    FileLock,
    FileLock,
    FileCheckReservedLock,
    FileControl,
    FileSectorSize,
    FileDeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// --- The VFS -----------------------------------------------------------------------------

constexpr int kOwnFiles = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL;
constexpr int kWritingFlags =
    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_DELETEONCLOSE | SQLITE_OPEN_EXCLUSIVE;

int VfsOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* own = reinterpret_cast<ReaderFile*>(file);
  own->header.pMethods = nullptr;
  own->real = nullptr;
  // Temporary files are kept in memory (temp_store); anything else would be a write.
  if (!(flags & kOwnFiles) || !name) return SQLITE_CANTOPEN;
  flags = (flags & ~kWritingFlags) | SQLITE_OPEN_READONLY;
  if (outFlags) *outFlags = flags;
  sqlite3_vfs* base = sqlite_vfs::BaseOf(vfs);
  if (flags & (SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL)) {
    int exists = 0;
    if (base->xAccess(base, name, SQLITE_ACCESS_EXISTS, &exists) != SQLITE_OK) exists = 0;
    if (!exists) {
      own->header.pMethods = &kFileMethods;
      return SQLITE_OK;
    }
  }
  auto* real = reinterpret_cast<sqlite3_file*>(own + 1);
  std::memset(real, 0, static_cast<size_t>(base->szOsFile));
  const int rc = base->xOpen(base, name, real, flags, outFlags);
  if (rc != SQLITE_OK) {
    if (real->pMethods) real->pMethods->xClose(real);
    return rc;
  }
  own->real = real;
  own->header.pMethods = &kFileMethods;
  return SQLITE_OK;
}

// SQLite removes a journal it finds stale (one beside an empty file) before reading on as if
// it were gone; the reader leaves every file where it is and lets SQLite read on.
int VfsDelete(sqlite3_vfs*, const char*, int) {
  return SQLITE_OK;
}

// The reading VFS over `baseName` (the default VFS for null), registered on first use.
sqlite3_vfs* ReaderOver(const char* baseName) {
  static std::map<std::string, std::unique_ptr<ReaderVfs>> readers;
  sqlite3_vfs* base = sqlite3_vfs_find(baseName);
  if (!base) return nullptr;
  std::unique_ptr<ReaderVfs>& reader = readers[base->zName];
  if (reader) return &reader->vfs;
  reader = std::make_unique<ReaderVfs>();
  reader->base = base;
  reader->name = std::string("rampart-untouched-") + base->zName;
  sqlite3_vfs& vfs = reader->vfs;
  sqlite_vfs::InitPassThrough(vfs, *reader, static_cast<int>(sizeof(ReaderFile)),
                              reader->name.c_str());
  vfs.xOpen = VfsOpen;
  vfs.xDelete = VfsDelete;
  if (sqlite3_vfs_register(&vfs, 0) != SQLITE_OK) {
    reader.reset();
    return nullptr;
  }
  return &vfs;
}

}  // namespace

int SqliteReader::OpenUntouched(const std::string& path, const char* baseVfs, sqlite3** db) {
  *db = nullptr;
  sqlite3_vfs* vfs = ReaderOver(baseVfs);
  if (!vfs) return SQLITE_ERROR;
  int rc = sqlite3_open_v2(path.c_str(), db, SQLITE_OPEN_READONLY, vfs->zName);
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(*db, 1);
    // Exclusive mode keeps the journal index in memory; the connection never checkpoints.
    sqlite3_db_config(*db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    rc = sqlite3_exec(*db, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA temp_store=MEMORY", nullptr,
                      nullptr, nullptr);
  }
  if (rc != SQLITE_OK) {
    sqlite3_close_v2(*db);
    *db = nullptr;
  }
  return rc;
}

}  // namespace rampart
