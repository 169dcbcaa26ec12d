#pragma once
// A progress bar on standard error for long work: the flights done and the
// time left. Only on a terminal; piped or redirected output gets none.
#include <chrono>
#include <cstddef>

namespace flight {

class Progress {
  public:
    explicit Progress(std::size_t total);
    ~Progress();  // ends the bar's line
    void Update(std::size_t done);

  private:
    std::size_t total_;
    bool shown_;
    std::chrono::steady_clock::time_point start_, last_;
};

}  // namespace flight
