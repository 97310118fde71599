/*
 * Forwards SQLite's file system calls to a wrapped VFS, so a wrapper has to write only the calls
 * it changes. InitPassThrough fills the wrapper's table and stores the WrappedBase in pAppData;
 * the forwarders get the wrapped VFS back from there through BaseOf and hand it on as the VFS
 * argument in place of the wrapper.
 */
#include "platform/store/sqlite_wrapped_vfs.h"

namespace rampart::sqlite_vfs {
namespace {

int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
  return BaseOf(vfs)->xDelete(BaseOf(vfs), name, syncDir);
}

int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
  return BaseOf(vfs)->xAccess(BaseOf(vfs), name, flags, result);
}

int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  return BaseOf(vfs)->xFullPathname(BaseOf(vfs), name, size, out);
}

int Randomness(sqlite3_vfs* vfs, int size, char* out) {
  return BaseOf(vfs)->xRandomness(BaseOf(vfs), size, out);
}

int Sleep(sqlite3_vfs* vfs, int microseconds) {
  return BaseOf(vfs)->xSleep(BaseOf(vfs), microseconds);
}

int CurrentTime(sqlite3_vfs* vfs, double* now) {
  return BaseOf(vfs)->xCurrentTime(BaseOf(vfs), now);
}

int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
  sqlite3_vfs* base = BaseOf(vfs);
  // A VFS may leave this call out; the answer is then 0 and `out` stays untouched.
  return base->xGetLastError ? base->xGetLastError(base, size, out) : 0;
}

// A version-1 VFS has no millisecond clock: its day clock is converted.
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now) {
  sqlite3_vfs* base = BaseOf(vfs);
  // The version is tested first because the xCurrentTimeInt64 member exists only from version 2
  // on.
  if (base->iVersion >= 2 && base->xCurrentTimeInt64) return base->xCurrentTimeInt64(base, now);
  // Starting at 0 keeps *now defined if the call fails without writing. Day 2460000.5 becomes
  // 212544043200000 ms.
  double days = 0.0;
  const int rc = base->xCurrentTime(base, &days);
  *now = static_cast<sqlite3_int64>(days * 86400000.0);
  return rc;
}

}  // namespace

sqlite3_vfs* BaseOf(sqlite3_vfs* vfs) {
  return static_cast<WrappedBase*>(vfs->pAppData)->base;
}

void InitPassThrough(sqlite3_vfs& vfs, WrappedBase& data, int ownFileSize, const char* name) {
  sqlite3_vfs* base = data.base;
  vfs.iVersion = 2;
  // SQLite allocates szOsFile bytes per open file, so this one block must hold both the wrapper's
  // part and the wrapped file object.
  vfs.szOsFile = ownFileSize + base->szOsFile;
  vfs.mxPathname = base->mxPathname;
  vfs.zName = name;
  vfs.pAppData = &data;
  vfs.xOpen = nullptr;  // the wrapper's own, set by the caller
  vfs.xDelete = Delete;
  vfs.xAccess = Access;
  vfs.xFullPathname = FullPathname;
  vfs.xDlOpen = base->xDlOpen;
  vfs.xDlError = base->xDlError;
  vfs.xDlSym = base->xDlSym;
  vfs.xDlClose = base->xDlClose;
  vfs.xRandomness = Randomness;
  vfs.xSleep = Sleep;
  vfs.xCurrentTime = CurrentTime;
  vfs.xGetLastError = GetLastError;
  vfs.xCurrentTimeInt64 = CurrentTimeInt64;
}

}  // namespace rampart::sqlite_vfs
