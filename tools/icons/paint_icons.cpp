// Paints the game's application icon at every size the desktop's icon theme uses and writes
// them as PNG files in the theme's layout: OUT/<size>x<size>/apps/rampart.png. Run by the build;
// the install step copies OUT into share/icons/hicolor.
#include <cstdio>
#include <filesystem>
#include <string>

#include "content/ui_art/game_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: rampart_paint_icons OUTPUT_FOLDER\n");
    return 2;
  }
  namespace fs = std::filesystem;
  for (const int size : rampart::kGameIconSizes) {
    const std::string side = std::to_string(size);
    const fs::path folder = fs::path(argv[1]) / (side + "x" + side) / "apps";
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path file = folder / "rampart.png";
    if (error || !rampart::PaintGameIcon(size).SavePng(file.string())) {
      std::fprintf(stderr, "rampart_paint_icons: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
