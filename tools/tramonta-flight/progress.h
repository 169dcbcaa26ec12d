#pragma once
// A progress display on standard error for long work: how much is done and
// the time. On a terminal one line redrawn in place; elsewhere, when asked
// for, a line every few seconds that a log keeps readable.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace flight {

class Progress {
  public:
    // Counts `what` up to `total`, as a bar with the time left once `settled`
    // are done, before that a question mark; without a total, each count is
    // the thing begun, with the time it began.
    Progress(std::optional<std::size_t> total, bool offTerminal, std::string what = "Flüge",
             std::size_t settled = 1);
    ~Progress();  // shows the last count and ends the line
    // The count, and without a total what the thing begun is, such as a
    // date, shown after its number.
    void Update(std::size_t done, std::string detail = {});
    // A line of its own on standard error, the progress line drawn again
    // below it.
    void Say(const std::string& line);

  private:
    void Show();

    std::optional<std::size_t> total_;
    std::string what_, detail_;
    std::size_t settled_;
    bool shown_, inPlace_;
    std::size_t done_ = 0;
    bool doneShown_ = false;
    // The start, the last count and the last line shown.
    std::chrono::steady_clock::time_point start_, counted_, last_;
};

}  // namespace flight
