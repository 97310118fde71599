// The rampart executable.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "game_app.h"
#include "save_transfer_command.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  rampart::CommandLine options = rampart::CommandLine::Parse(args);
  if (!options.Ok()) {
    std::fprintf(stderr, "rampart: %s\n", options.error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(rampart::CommandLine::HelpText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("rampart %s\n", RAMPART_VERSION);
    return 0;
  }
  // An export or import ends the process here, before GameApp is built and opens a store or
  // window. The optional keeps status 0, a finished transfer, apart from nullopt, which means play
  // the game; options is moved from only afterwards.
  if (const std::optional<int> status = rampart::RunSaveTransferCommand(options)) return *status;
  rampart::GameApp app(std::move(options));
  return app.Run();
}
