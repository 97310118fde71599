#include "platform/base/process_clock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef __linux__
#include <time.h>
#include <unistd.h>
#endif

namespace rampart {
namespace {

const auto kStaticStart = std::chrono::steady_clock::now();

#ifdef __linux__
// The process's start in seconds after boot, from field 22 of /proc/self/stat; < 0 when unknown.
double KernelStartSeconds() {
  std::FILE* f = std::fopen("/proc/self/stat", "r");
  if (f == nullptr) return -1.0;
  char buffer[1024];
  size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
  std::fclose(f);
  buffer[n] = '\0';
  // The command name (field 2) is in parentheses and may hold spaces: count from its end.
  const char* p = std::strrchr(buffer, ')');
  if (p == nullptr) return -1.0;
  unsigned long long ticks = 0;
  // After ")": state (3) … starttime (22), i.e. 19 fields with starttime last.
  int field = 2;
  for (const char* q = p + 1; *q != '\0'; ++q) {
    if (*q == ' ') {
      ++field;
      if (field == 22) {
        ticks = std::strtoull(q + 1, nullptr, 10);
        break;
      }
    }
  }
  long perSecond = sysconf(_SC_CLK_TCK);
  if (field != 22 || perSecond <= 0) return -1.0;
  return static_cast<double>(ticks) / static_cast<double>(perSecond);
}
#endif

}  // namespace

double ProcessClock::MillisecondsSinceStart() {
#ifdef __linux__
  static const double start = KernelStartSeconds();
  timespec now{};
  if (start >= 0.0 && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
    double seconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    return std::max(0.0, (seconds - start) * 1000.0);
  }
#endif
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kStaticStart)
      .count();
}

}  // namespace rampart
