// The engine's log: information, warnings and errors go to stderr, optionally to a file, and to
// any number of memory captures (tests read what a script logged). One process-wide log, like a
// game engine's console; it is only used from the main loop.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rampart {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
  LogLevel level;
  std::string message;
};

class Log {
 public:
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  /// Messages below this level are not printed to stderr (captures still see everything).
  static void SetStderrLevel(LogLevel level);
  /// Also append every message to this file; an empty path stops file logging.
  static bool SetFile(const std::string& path);
};

/// Records every message written while it exists. Captures nest.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  /// True when some message equals `message` exactly.
  bool Contains(std::string_view message) const;
  /// True when some message contains `fragment`.
  bool ContainsFragment(std::string_view fragment) const;
  int Count(std::string_view message) const;
  void Clear() { entries_.clear(); }

 private:
  friend class Log;
  std::vector<LogEntry> entries_;
};

}  // namespace rampart
