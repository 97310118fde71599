// Running the built game as a separate process, without a display or sound and with a user
// folder of the test's own, and looking at the files it leaves: for the tests that check how
// the game starts, refuses to start or ends on bad input.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/file_bytes.h"

namespace rampart::testing {

/// Whether SaveFiles lists the day's backups the game takes of a healthy save, copies beside it
/// ("progress.db.backup-…").
enum class Backups { kIncluded, kLeftOut };

/// Every file of the save in `dir` (the "progress.db" database and any journal beside it, and
/// the backups as `backups` says) with its bytes.
std::map<std::string, std::string> SaveFiles(const std::filesystem::path& dir,
                                             Backups backups = Backups::kIncluded);

/// The shipped data folder (RAMPART_DATA, or "data" in the working folder), made absolute.
std::filesystem::path ShippedData();

/// A data folder at `folder` like the shipped one (its entries linked) whose level table is
/// `levels`; it has none when `levels` is empty.
std::filesystem::path DataWithLevels(const std::filesystem::path& folder,
                                     const std::string& levels);

/// How the game ended: its exit status (-1 when it did not exit by itself), the signal that
/// ended it (0 for none) and what it wrote on stderr and stdout.
struct GameExit {
  int status = -1;
  int signal = 0;
  std::string errors;
  std::string output;
};

/// Runs `executable` with `args`, without a display or sound, with its user folder (HOME and
/// XDG_DATA_HOME) at `dir`/home and no RAMPART_DATA; its stderr goes to `dir`/stderr.txt and
/// its stdout to `dir`/stdout.txt.
/// A run that has not ended after a minute is stopped.
GameExit RunGame(const std::string& executable, const std::vector<std::string>& args,
                 const std::filesystem::path& dir);

}  // namespace rampart::testing
