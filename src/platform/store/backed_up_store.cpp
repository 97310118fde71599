#include "platform/store/backed_up_store.h"

#include "platform/base/log.h"
#include "platform/store/save_backups.h"

namespace rampart {

BackedUpStore OpenBackedUpStore(const std::string& path, const std::string& day,
                                SqliteSettingsStore::Options options) {
  using Outcome = SettingsStore::OpenOutcome;
  BackedUpStore opened;
  opened.store = std::make_unique<SqliteSettingsStore>(path, options);
  opened.report = opened.store->Report();
  SaveBackups backups(path, options.vfs);
  if (opened.report.outcome == Outcome::kReplacedDamaged) {
    // The store started a fresh file in the damaged one's place; closed, the backup replaces it.
    opened.store.reset();
    const std::string restored = backups.RestoreNewest();
    opened.store = std::make_unique<SqliteSettingsStore>(path, options);
    if (!restored.empty() && opened.store->Report().outcome == Outcome::kOpened) {
      opened.report.restoredFrom = restored;
      opened.report.detail = "damaged settings moved to " + opened.report.damagedCopy +
                             "; progress restored from " + restored;
      Log::Warning("Settings: " + opened.report.detail);
      opened.store->RaiseNotice(SettingsStore::NoticeKind::kRestoredFromBackup, restored);
    }
  }
  // A new file holds nothing worth a backup yet; one the store could not use is not copied.
  const Outcome now = opened.store->Report().outcome;
  if (opened.store->IsPersistent() && now != Outcome::kCreated) backups.TakeDaily(day);
  return opened;
}

}  // namespace rampart
