// SaveBackups: the rolling backups kept beside a save file, one per day the game was played,
// named "<save>.backup-YYYY-MM-DD", the newest few kept. A backup is made through
// CopySaveFile (a consistent copy, checked whole) under a temporary name and kept only when
// it verifies; a failure (a full disk) leaves the earlier backups as they were. When the save
// is found damaged, the newest backup that still verifies takes its place.
#pragma once

#include <string>
#include <vector>

namespace rampart {

class SaveBackups {
 public:
  /// Backups kept beside a save: the last five days the game was played.
  static constexpr int kDefaultKept = 5;

  /// The backups of the save at `savePath`, made through the SQLite VFS named `vfs` (the
  /// system's for null), `kept` of them at most.
  explicit SaveBackups(std::string savePath, const char* vfs = nullptr, int kept = kDefaultKept);

  /// The backup files that exist, newest first.
  std::vector<std::string> List() const;
  /// The file name of the backup of `day` ("YYYY-MM-DD").
  std::string PathFor(const std::string& day) const;

  /// Backs the save up as the backup of `day`, unless that day has one already, then removes
  /// the oldest beyond the number kept. True when the day has a good backup afterwards; false
  /// (logged as a warning, earlier backups untouched) when the copy failed or did not verify.
  bool TakeDaily(const std::string& day);

  /// Puts a copy of the newest backup that verifies in the save's place, replacing whatever is
  /// there (nothing may have the save open). Returns that backup's path; empty when no backup
  /// verifies or the copy failed (the save's place is then left as it was).
  std::string RestoreNewest() const;

  /// Today's date in local time, "YYYY-MM-DD".
  static std::string Today();

 private:
  std::string savePath_;
  const char* vfs_;
  int kept_;
};

}  // namespace rampart
