/*
 * Runs the game in a forked child and reports how it ended, with helpers that prepare its data
 * folder and collect its save files. RunGame sends the child's output into files and reads them
 * only after the wait, when they are complete. The call blocks until the child ends.
 */
#include "support/game_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace rampart::testing {

namespace fs = std::filesystem;

std::map<std::string, std::string> SaveFiles(const fs::path& dir, Backups backups) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    const bool backup = name.find(".backup-") != std::string::npos;
    // A prefix test, so "progress.db-wal" is taken too, while "progress.db.backup-1" passes only
    // with kIncluded.
    if (name.rfind("progress.db", 0) == 0 && (!backup || backups == Backups::kIncluded)) {
      files[name] = ReadFile(entry.path());
    }
  }
  return files;
}

fs::path ShippedData() {
  const char* data = std::getenv("RAMPART_DATA");
  // An empty variable counts as unset. DataWithLevels stores this path in links, where a relative
  // target would resolve from the link's own folder.
  return fs::absolute(data && *data ? data : "data");
}

fs::path DataWithLevels(const fs::path& folder, const std::string& levels) {
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(ShippedData())) {
    // A linked "levels" would carry the write below through into the shipped data.
    if (entry.path().filename() != "levels")
      fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
  }
  if (!levels.empty()) WriteFile(folder / "levels" / "levels.json", levels);
  return folder;
}

GameExit RunGame(const std::string& executable, const std::vector<std::string>& args,
                 const fs::path& dir) {
  const fs::path errors = dir / "stderr.txt";
  const fs::path output = dir / "stdout.txt";
  const std::string home = (dir / "home").string();
  fs::create_directories(home);
  const pid_t child = fork();
  if (child == 0) {
    const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err < 0 || out < 0) _exit(126);
    dup2(err, STDERR_FILENO);
    dup2(out, STDOUT_FILENO);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    unsetenv("RAMPART_DATA");
    std::vector<char*> argv = {const_cast<char*>(executable.c_str())};
    for (const std::string& a : args)
      argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The pending alarm survives execv, so a hung game dies of SIGALRM: status stays -1 and signal
    // is set.
    alarm(60);
    execv(executable.c_str(), argv.data());
    _exit(127);
  }
  GameExit result;
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child) {
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  }
  result.errors = ReadFile(errors);
  result.output = ReadFile(output);
  return result;
}

}  // namespace rampart::testing
