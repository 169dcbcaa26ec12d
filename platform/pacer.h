#pragma once
// The pace of a simulation loop: each step of simulated time takes a set
// amount of real time. A loop ahead of its pace sleeps, instead of keeping
// the processor busy; one behind it (a slow machine, a pause, a message box)
// takes up the pace from where it is, without rushing to catch up.
#include <chrono>

namespace plat {

class Pacer {
  public:
    // Sleeps until the steps paced so far, this one included (`seconds` of
    // real time), are due. A step of 0 seconds (the fastest pace) does not
    // wait at all.
    void Pace(double seconds);

  private:
    std::chrono::steady_clock::time_point due_{};
};

}  // namespace plat
