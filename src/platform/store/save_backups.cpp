/*
 * Makes, lists, prunes and restores dated copies of one save, with the file names as the only
 * record: List reads the folder afresh at each call. TakeDaily and RestoreNewest both write
 * through CopySaveFileOver, giving it a temporary path beside the save, and both rely on List's
 * newest-first order, one to find what to prune, the other to choose what to try first.
 */
#include "platform/store/save_backups.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "platform/base/log.h"
#include "platform/store/save_file_check.h"
#include "platform/store/save_file_copy.h"

namespace rampart {
namespace fs = std::filesystem;

namespace {

constexpr const char* kBackupInfix = ".backup-";
constexpr size_t kDayLength = 10;  // YYYY-MM-DD

// True for "YYYY-MM-DD": the only names taken for backups (temporary copies are not).
bool IsDay(std::string_view text) {
  // The "new" that ends TakeDaily's temporary name has 3 characters, not 10, so List never offers
  // an unfinished copy.
  if (text.size() != kDayLength) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 4 || i == 7;
    if (dash ? text[i] != '-' : (text[i] < '0' || text[i] > '9')) return false;
  }
  return true;
}

}  // namespace

// At least one is kept, so a count of 0 or less cannot make pruning remove the newest backup.
SaveBackups::SaveBackups(std::string savePath, const char* vfs, int kept)
    : savePath_(std::move(savePath)), vfs_(vfs), kept_(std::max(1, kept)) {}

std::string SaveBackups::PathFor(const std::string& day) const {
  return savePath_ + kBackupInfix + day;
}

std::vector<std::string> SaveBackups::List() const {
  std::vector<std::string> found;
  const fs::path save(savePath_);
  const std::string prefix = save.filename().string() + kBackupInfix;
  std::error_code error;
  const fs::path folder = save.has_parent_path() ? save.parent_path() : fs::path(".");
  // With an error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && IsDay(std::string_view(name).substr(prefix.size())) &&
        entry.is_regular_file(error)) {
      // For a bare file name the parent is empty, so the path matches PathFor's spelling although
      // "." was searched.
      found.push_back((save.parent_path() / name).string());
    }
  }
  // The day in the name sorts as text.
  std::sort(found.begin(), found.end(), std::greater<>());
  return found;
}

bool SaveBackups::TakeDaily(const std::string& day) {
  const std::string target = PathFor(day);
  std::error_code error;
  if (fs::exists(target, error)) return true;
  const std::string failure = CopySaveFileOver(savePath_, target, savePath_ + ".backup-new", vfs_);
  if (!failure.empty()) {
    Log::Warning("Settings: no backup of " + savePath_ + " today: " + failure +
                 "; the earlier backups are kept");
    return false;
  }
  const std::vector<std::string> backups = List();
  // Reached only after a successful copy. With 5 kept and 6 found, only index 5, the oldest, goes.
  for (size_t i = static_cast<size_t>(kept_); i < backups.size(); ++i)
    fs::remove(backups[i], error);
  Log::Info("Settings: backed up " + savePath_ + " to " + target);
  return true;
}

std::string SaveBackups::RestoreNewest() const {
  const std::string temporary = savePath_ + ".restore-new";
  for (const std::string& backup : List()) {
    const SaveCheck check = CheckSaveFile(backup, vfs_);
    if (!check.Good()) {
      Log::Warning("Settings: backup " + check.reason + "; trying an older one");
      continue;
    }
    const std::string failure = CopySaveFileOver(backup, savePath_, temporary, vfs_);
    if (failure.empty()) return backup;
    Log::Warning("Settings: cannot restore " + backup + ": " + failure);
    // A failed copy ends the search; only a failed check moves on to an older backup.
    return {};
  }
  return {};
}

std::string SaveBackups::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16] = {};
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

}  // namespace rampart
