// FullDiskVfs: an SQLite VFS over the system's one that can run out of space on command, for
// tests of a disk that is full when the game starts or fills in the middle of a save. It works
// as root too (a read-only folder does not stop root; this does).
//
// While the disk is full, every write fails as a full disk makes it fail (SQLITE_FULL with
// ENOSPC), and so does mapping a part of a "-shm" index the connection has not mapped before
// (the index file would have to grow). Reads, new empty files, syncs and shrinking stay
// possible, as on a real full disk.
#pragma once

#include <cstdint>
#include <limits>

namespace rampart::testing {

class FullDiskVfs {
 public:
  /// The VFS's name for sqlite3_open_v2 and SqliteSettingsStore::Options::vfs (registered on
  /// first use).
  static const char* Name();
  /// The disk is full from now on.
  static void Fill() { AllowBytes(0); }
  /// The disk fills once `bytes` more bytes have been written (a write that does not fit
  /// fails whole).
  static void AllowBytes(std::int64_t bytes);
  /// Room enough again.
  static void Free() { AllowBytes(kUnlimited); }
  /// Bytes written through the VFS since the last AllowBytes / Fill / Free.
  static std::int64_t BytesWritten();
  /// Lock calls on files of the VFS so far. SQLite locks the file (or, with a write-ahead log,
  /// its index) for every statement it runs there, so an unchanged count means that nothing
  /// reached the file.
  static std::int64_t Locks();

  static constexpr std::int64_t kUnlimited = std::numeric_limits<std::int64_t>::max();
};

/// Frees the disk when it ends, so one test's full disk never leaks into the next.
class ScopedFullDiskVfs {
 public:
  ScopedFullDiskVfs() { FullDiskVfs::Free(); }
  ~ScopedFullDiskVfs() { FullDiskVfs::Free(); }
  ScopedFullDiskVfs(const ScopedFullDiskVfs&) = delete;
  ScopedFullDiskVfs& operator=(const ScopedFullDiskVfs&) = delete;
  const char* Name() const { return FullDiskVfs::Name(); }
};

}  // namespace rampart::testing
