#pragma once
// A progress bar on standard error for long work: the flights done and the
// time left. On a terminal one bar redrawn in place; elsewhere, when asked
// for, a line every few seconds that a log keeps readable.
#include <chrono>
#include <cstddef>

namespace flight {

class Progress {
  public:
    Progress(std::size_t total, bool offTerminal);
    ~Progress();  // ends the bar's line
    void Update(std::size_t done);

  private:
    std::size_t total_;
    bool shown_, inPlace_;
    std::chrono::steady_clock::time_point start_, last_;
};

}  // namespace flight
