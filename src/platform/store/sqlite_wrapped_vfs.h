// A SQLite VFS that wraps another one: the wrapper changes a few calls (opening files, deleting
// them) and passes every other call through to the VFS it wraps. The read-only save reader and
// the tests' full-disk VFS are both made this way.
#pragma once

#include <sqlite3.h>

namespace rampart::sqlite_vfs {

/// What a wrapping VFS's `pAppData` points at: the VFS it wraps.
struct WrappedBase {
  sqlite3_vfs* base = nullptr;
};

/// The VFS that `vfs` wraps.
sqlite3_vfs* BaseOf(sqlite3_vfs* vfs);

/// Makes `vfs` a version-2 VFS named `name` over `data.base`, whose files hold `ownFileSize`
/// bytes of the wrapper's before the wrapped VFS's file object, with every call but opening
/// passing through to the wrapped VFS. xOpen is left null: the caller sets its own, which lays
/// out that file object, before registering `vfs`. `data` and `name` must outlive `vfs`.
void InitPassThrough(sqlite3_vfs& vfs, WrappedBase& data, int ownFileSize, const char* name);

}  // namespace rampart::sqlite_vfs
