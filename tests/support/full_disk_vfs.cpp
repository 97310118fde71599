/*
 * Presents a SQLite VFS that hands file work to the system's default one but refuses writes once a
 * byte budget is spent, so a full disk can be played out on real files. Each file SQLite opens
 * through it is wrapped; their writes draw on one budget shared by the whole process, and growing
 * the shared-memory index is refused while that budget is zero. AllowBytes sets the budget before
 * the work under test, and the counters are read after it.
 */
#include "support/full_disk_vfs.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include "platform/store/sqlite_wrapped_vfs.h"

namespace rampart::testing {
namespace {

struct State {
  std::int64_t allowed = FullDiskVfs::kUnlimited;
  std::int64_t written = 0;
  std::int64_t locks = 0;
  int lastErrno = 0;
};

State& Disk() {
  static State state;
  return state;
}

// Takes `bytes` from the room left; false (and the disk full) when they do not fit.
bool Take(std::int64_t bytes) {
  State& disk = Disk();
  if (disk.allowed != FullDiskVfs::kUnlimited) {
    if (bytes > disk.allowed) {
      // What is left is given up too: with 100 allowed, a write of 60 leaves 40, one of 50 fails,
      // and a later one of 10 then fails as well.
      disk.allowed = 0;
      disk.lastErrno = ENOSPC;
      return false;
    }
    disk.allowed -= bytes;
  }
  disk.written += bytes;
  return true;
}

bool Full() {
  return Disk().allowed == 0;
}

// A file of ours: the system VFS's file follows the header; `shmRegions` counts the index
// regions this connection has mapped (mapping more would grow the index file).
struct File {
  sqlite3_file header;
  sqlite3_file* real;
  int shmRegions;
  int padding[3];
};
// The system VFS's file object starts right after this one, so the size must be a multiple of the
// strictest alignment; with 8-byte pointers it is 8 + 8 + 4 + 12 = 32.
static_assert(sizeof(File) % alignof(std::max_align_t) == 0);

sqlite3_vfs* g_base = nullptr;

sqlite3_file* Real(sqlite3_file* file) {
  return reinterpret_cast<File*>(file)->real;
}
const sqlite3_io_methods* Methods(sqlite3_file* file) {
  return Real(file)->pMethods;
}

int Close(sqlite3_file* f) {
  return Methods(f)->xClose(Real(f));
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return Methods(f)->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  // Charged by length, not by growth, so overwriting the same page costs again.
  if (!Take(amount)) return SQLITE_FULL;
  return Methods(f)->xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return Methods(f)->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  return Methods(f)->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Methods(f)->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
  ++Disk().locks;
  return Methods(f)->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Methods(f)->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Methods(f)->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Methods(f)->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Methods(f)->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Methods(f)->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  auto* file = reinterpret_cast<File*>(f);
  // Regions already mapped stay usable on a full disk: with shmRegions at 1, region 0 passes and
  // region 1 is refused.
  if (region >= file->shmRegions && Full()) {
    Disk().lastErrno = ENOSPC;
    *out = nullptr;
    return SQLITE_IOERR_SHMSIZE;
  }
  const int rc = Methods(f)->xShmMap(Real(f), region, size, extend, out);
  // Success with a null pointer means the region does not exist and was not asked for, so it is
  // not counted as mapped.
  if (rc == SQLITE_OK && *out && region >= file->shmRegions) file->shmRegions = region + 1;
  return rc;
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  // SQLite releases these locks through the same call, so a release counts here, unlike in Unlock.
  ++Disk().locks;
  return Methods(f)->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  Methods(f)->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  reinterpret_cast<File*>(f)->shmRegions = 0;
  return Methods(f)->xShmUnmap(Real(f), deleteFlag);
}

// Version 2: no memory-mapped reads, so every write goes through Write above.
const sqlite3_io_methods kMethods = {
    2,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    nullptr,
    nullptr,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<File*>(f);
  // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the real
  // open succeeds.
  file->header.pMethods = nullptr;
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  file->shmRegions = 0;
  std::memset(file->real, 0, static_cast<size_t>(g_base->szOsFile));
  const int rc = g_base->xOpen(g_base, name, file->real, flags, outFlags);
  if (rc != SQLITE_OK) {
    // A failed open may still leave methods set; SQLite sees only the null header, so the inner
    // file must be closed here.
    if (file->real->pMethods) file->real->pMethods->xClose(file->real);
    return rc;
  }
  file->header.pMethods = &kMethods;
  return SQLITE_OK;
}

// The cause of the last injected failure, as the system VFS would report its errno.
int GetLastError(sqlite3_vfs*, int, char*) {
  return Disk().lastErrno ? Disk().lastErrno : errno;
}

sqlite3_vfs& Vfs() {
  static sqlite3_vfs vfs = [] {
    static sqlite_vfs::WrappedBase wrapped;
    g_base = sqlite3_vfs_find(nullptr);
    wrapped.base = g_base;
    sqlite3_vfs v{};
    sqlite_vfs::InitPassThrough(v, wrapped, static_cast<int>(sizeof(File)),
                                "rampart-test-full-disk");
    v.xOpen = Open;
    v.xGetLastError = GetLastError;
    return v;
  }();
  // Registered once and not as the default, so only connections that name this VFS are affected.
  static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
  (void)registered;
  return vfs;
}

}  // namespace

const char* FullDiskVfs::Name() {
  return Vfs().zName;
}

void FullDiskVfs::AllowBytes(std::int64_t bytes) {
  Vfs();
  State& disk = Disk();
  disk.allowed = bytes;
  disk.written = 0;
  disk.lastErrno = 0;
}

std::int64_t FullDiskVfs::BytesWritten() {
  return Disk().written;
}

std::int64_t FullDiskVfs::Locks() {
  // Runs on for the whole process: AllowBytes does not reset it, so compare two readings.
  return Disk().locks;
}

}  // namespace rampart::testing
