// How long the process has been running, for start-up read-outs ("first frame after 240 ms").
// On Linux it counts from the moment the system started the process (the kernel's start time,
// kept in clock ticks of 10 ms, so the figure errs up to one tick on the long side); elsewhere
// from the program's static initialisation.
#pragma once

namespace rampart {

class ProcessClock {
 public:
  /// Milliseconds since the process started; never negative.
  static double MillisecondsSinceStart();
};

}  // namespace rampart
