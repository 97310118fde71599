/*
 * Settles which save file to work on, runs a single export or import on it, and turns the result
 * into one printed line and an exit status.
 */
#include "save_transfer_command.h"

#include <cstdio>
#include <string>

#include "platform/store/save_transfer.h"
#include "platform/store/settings_store.h"

namespace rampart {

std::optional<int> RunSaveTransferCommand(const CommandLine& options) {
  if (options.exportSave.empty() && options.importSave.empty()) return std::nullopt;
  std::string save = options.savePath;
  if (save.empty()) save = SettingsStore::DefaultSavePath();
  if (save.empty()) {
    std::fprintf(stderr, "rampart: there is no user folder for the save (pass --save FILE)\n");
    return 1;
  }
  // Export wins whenever its file is named; the save is the source there and the destination on
  // import.
  const SaveTransfer done = options.exportSave.empty() ? ImportSave(options.importSave, save)
                                                       : ExportSave(save, options.exportSave);
  std::fprintf(done.ok ? stdout : stderr, "rampart: %s\n", done.message.c_str());
  return done.ok ? 0 : 1;
}

}  // namespace rampart
