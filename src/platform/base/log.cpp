/*
 * Sends each message to stderr, an optional file and the registered captures, in that order. All
 * of them hang off one process-wide state, which Log changes and LogCapture joins and leaves
 * through its constructor and destructor. The level threshold applies to stderr alone.
 */
#include "platform/base/log.h"

#include <algorithm>
#include <cstdio>

namespace rampart {
namespace {

struct LogState {
  LogLevel stderrLevel = LogLevel::Info;
  std::FILE* file = nullptr;
  std::vector<LogCapture*> captures;

  ~LogState() {
    if (file) std::fclose(file);
  }
};

// Built on first use, so logging also works while other globals are still being initialised.
LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  if (level >= s.stderrLevel) {
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(message.size()),
                 message.data());
  }
  if (s.file) {
    std::fprintf(s.file, "[%s] %.*s\n", Prefix(level), static_cast<int>(message.size()),
                 message.data());
    // Flushing each message keeps it in the file if the process crashes soon after.
    std::fflush(s.file);
  }
  for (LogCapture* capture : s.captures)
    capture->entries_.push_back({level, std::string(message)});
}

void Log::SetStderrLevel(LogLevel level) {
  State().stderrLevel = level;
}

// The old file is closed first, so a failed open returns false and leaves file logging off.
bool Log::SetFile(const std::string& path) {
  LogState& s = State();
  if (s.file) {
    std::fclose(s.file);
    s.file = nullptr;
  }
  if (path.empty()) return true;
  s.file = std::fopen(path.c_str(), "a");
  return s.file != nullptr;
}

LogCapture::LogCapture() {
  State().captures.push_back(this);
}

LogCapture::~LogCapture() {
  auto& captures = State().captures;
  // Removal by address lets captures end in any order.
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(std::string_view message) const {
  return Count(message) > 0;
}

bool LogCapture::ContainsFragment(std::string_view fragment) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.message.find(fragment) != std::string::npos;
  });
}

int LogCapture::Count(std::string_view message) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](const LogEntry& e) { return e.message == message; }));
}

}  // namespace rampart
