#include "save_transfer_command.h"

#include <cstdio>
#include <string>

#include "platform/base/paths.h"
#include "platform/store/save_transfer.h"

namespace rampart {

std::optional<int> RunSaveTransferCommand(const CommandLine& options) {
  if (options.exportSave.empty() && options.importSave.empty()) return std::nullopt;
  std::string save = options.savePath;
  if (save.empty()) {
    const std::string dir = Paths::UserDataDir();
    if (dir.empty()) {
      std::fprintf(stderr, "rampart: there is no user folder for the save (pass --save FILE)\n");
      return 1;
    }
    save = dir + "/progress.db";
  }
  const SaveTransfer done = options.exportSave.empty() ? ImportSave(options.importSave, save)
                                                       : ExportSave(save, options.exportSave);
  std::fprintf(done.ok ? stdout : stderr, "rampart: %s\n", done.message.c_str());
  return done.ok ? 0 : 1;
}

}  // namespace rampart
