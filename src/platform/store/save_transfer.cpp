#include "platform/store/save_transfer.h"

#include <filesystem>

#include "platform/base/paths.h"
#include "platform/store/save_file_check.h"
#include "platform/store/save_file_copy.h"
#include "platform/store/sqlite_file_set.h"

namespace rampart {
namespace fs = std::filesystem;

namespace {

SaveTransfer Refused(const std::string& message) {
  return {false, message + "; nothing was changed", {}};
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return fs::equivalent(a, b, error) && !error;
}

// Keeps the save now in place: a healthy one as a checked copy (its journal folded in), a
// damaged one moved aside with its journals as the store would. Empty on success.
std::string KeepCurrentSave(const std::string& savePath, const char* vfs, std::string& keptAs) {
  std::error_code error;
  if (!fs::exists(savePath, error)) return {};
  if (CheckSaveFile(savePath, vfs).Good()) {
    // "<save>.before-import-YYYYMMDD-HHMMSS", a number added when that name or its journal is
    // taken.
    keptAs = SqliteFileSet(savePath, {}).FreeName(".before-import-");
    return CopySaveFile(savePath, keptAs, vfs);
  }
  std::string failure;
  keptAs = SqliteFileSet(savePath, {}).MoveAside(failure);
  return keptAs.empty() ? "cannot move the damaged save " + savePath + " aside (" + failure + ")"
                        : std::string();
}

}  // namespace

SaveTransfer ExportSave(const std::string& savePath, const std::string& file, const char* vfs) {
  const SaveCheck check = CheckSaveFile(savePath, vfs);
  if (!check.Good()) return Refused("cannot export: the save " + check.reason);
  if (SameFile(savePath, file)) return Refused("cannot export the save onto itself");
  const std::string failure = CopySaveFileOver(savePath, file, file + ".export-new", vfs);
  if (!failure.empty()) return Refused("cannot export: " + failure);
  return {true, "exported " + savePath + " to " + file, {}};
}

SaveTransfer ImportSave(const std::string& file, const std::string& savePath, const char* vfs) {
  const SaveCheck check = CheckSaveFile(file, vfs);
  if (!check.Good()) return Refused("cannot import: " + check.reason);
  if (SameFile(savePath, file)) return Refused("cannot import the save onto itself");
  const fs::path folder = fs::path(savePath).parent_path();
  if (!folder.empty() && !Paths::EnsureDirectory(folder.string())) {
    return Refused("cannot import: cannot create the folder of " + savePath);
  }
  SaveTransfer done;
  // The save in place is kept only once the new one has copied and checked.
  const std::string failure = CopySaveFileOver(file, savePath, savePath + ".import-new", vfs, [&] {
    return KeepCurrentSave(savePath, vfs, done.keptAs);
  });
  if (!failure.empty()) return Refused("cannot import: " + failure);
  done.ok = true;
  done.message = "imported " + file + " as " + savePath;
  if (!done.keptAs.empty()) done.message += "; the previous save is kept as " + done.keptAs;
  return done;
}

}  // namespace rampart
