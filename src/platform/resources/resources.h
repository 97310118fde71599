// Text resources by path below the game's data folder: "Localization/Localization" is the file
// <root>/Localization/Localization.json. Loads never throw; a missing resource is simply absent.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rampart {

class Resources {
 public:
  /// Largest text a resource may have; bigger files are refused with a logged error.
  static constexpr size_t kDefaultMaxTextBytes = size_t{8} << 20;

  /// Where the data folder was found and how.
  struct DataRoot {
    std::string path;     ///< the folder (may not exist when `found` is false)
    std::string source;   ///< "--data", "RAMPART_DATA", "executable folder" or "installed data"
    bool found = false;   ///< true when `path` is an existing folder
    std::string message;  ///< one sentence for the log
  };

  /// A resource set without a data folder: every load misses.
  Resources() = default;
  explicit Resources(std::string root) : root_(std::move(root)) {}

  /// The data folder, in this order: `commandLineDir` (--data), the RAMPART_DATA variable,
  /// "data" next to the executable, then ../share/rampart beside it (an installed game). A folder
  /// given explicitly (option or variable) that does not exist is reported, not skipped.
  /// Logs the outcome: info when found, error when not.
  static DataRoot Locate(std::string_view commandLineDir);
  /// The same search with the variable and executable folder passed in (for tests).
  static DataRoot Locate(std::string_view commandLineDir, std::string_view environmentDir,
                         std::string_view executableDir);

  const std::string& Root() const { return root_; }
  void SetRoot(std::string root) { root_ = std::move(root); }
  void SetMaxTextBytes(size_t bytes) { maxTextBytes_ = bytes; }

  /// The text of the resource at `path` (relative, '/'-separated, no ".." and no leading '/'):
  /// the exact file, else `path`.json, else `path`.txt. Nothing when no such file exists, when
  /// the path is not allowed, or when the file is too big or unreadable (the last three logged).
  std::optional<std::string> LoadText(std::string_view path) const;

 private:
  std::string root_;
  size_t maxTextBytes_ = kDefaultMaxTextBytes;
};

}  // namespace rampart
