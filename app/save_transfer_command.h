// The command-line save transfer: `--export-save FILE` and `--import-save FILE` run instead of
// the game, on the save file the game would use (`--save FILE` or the user's own).
#pragma once

#include <optional>

#include "content/command_line.h"

namespace rampart {

/// Runs the export or import the command line asks for, printing the outcome; the process exit
/// status (0 done, 1 refused with nothing changed), or nothing when neither is asked for.
std::optional<int> RunSaveTransferCommand(const CommandLine& options);

}  // namespace rampart
