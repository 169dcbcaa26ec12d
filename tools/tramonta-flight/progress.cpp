/*
 * Counts long work on standard error without flooding it. Update records each new count and its
 * time but draws only when enough time has passed or the total is reached; Show does the drawing.
 * A flag remembers whether the current count has been drawn, which lets the destructor make up for
 * one held back and lets Say restore the line it interrupts.
 */
#include "tools/tramonta-flight/progress.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace flight {

namespace {

constexpr int BarWidth = 30;

std::string Clock(double seconds) {
    // Adding a half rounds to the nearest second: 3661.4 gives 1:01:01.
    const long s = long(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

}  // namespace

Progress::Progress(std::optional<std::size_t> total, bool offTerminal, std::string what,
                   std::size_t settled)
    : total_(total),
      what_(std::move(what)),
      settled_(std::max<std::size_t>(1, settled)),
      shown_(offTerminal || ::isatty(STDERR_FILENO) == 1),
      inPlace_(::isatty(STDERR_FILENO) == 1),
      start_(std::chrono::steady_clock::now()),
      counted_(start_),
      last_() {}

Progress::~Progress() {
    if (!shown_) return;
    if (!doneShown_) Show();
    if (inPlace_) std::fputc('\n', stderr);
}

void Progress::Update(std::size_t done, std::string detail) {
    // A repeated count is dropped only once drawn; one held back gets another chance here.
    if (done == done_ && doneShown_) return;
    done_ = done;
    detail_ = std::move(detail);
    doneShown_ = false;
    counted_ = std::chrono::steady_clock::now();
    // A few redraws a second are enough, a line every five seconds, and the
    // whole count always.
    const auto every = inPlace_ ? std::chrono::milliseconds(200) : std::chrono::seconds(5);
    // An empty total equals no count, so without a total the interval alone decides.
    if (shown_ && (done == total_ || counted_ - last_ >= every)) Show();
}

void Progress::Say(const std::string& line) {
    // The cursor still stands on the drawn line, so a line break must come before the message.
    const bool redraw = shown_ && inPlace_ && doneShown_;
    std::fprintf(stderr, "%s%s\n", redraw ? "\n" : "", line.c_str());
    if (redraw) Show();
}

void Progress::Show() {
    // Takes the time of the count, not of the drawing, so a redraw from Say shows the same elapsed
    // time.
    last_ = counted_;
    doneShown_ = true;
    const double elapsed = std::chrono::duration<double>(counted_ - start_).count();
    const char* lineStart = inPlace_ ? "\r" : "";
    const char* lineEnd = inPlace_ ? " " : "\n";
    if (!total_) {
        const std::string detail = detail_.empty() ? "" : " (" + detail_ + ")";
        std::fprintf(stderr, "%s%s %zu%s, begonnen nach %s%s", lineStart, what_.c_str(), done_,
                     detail.c_str(), Clock(elapsed).c_str(), lineEnd);
    } else {
        const std::size_t total = *total_;
        // Assumes the rest goes at the mean pace so far: 10 of 40 done in 60 s leaves 180 s. The
        // lower bound of 1 avoids dividing by zero.
        const double left =
            elapsed * double(total - done_) / double(std::max<std::size_t>(done_, 1));
        const int filled = total == 0 ? BarWidth : int(BarWidth * done_ / total);
        std::fprintf(stderr, "%s[%s%s] %zu/%zu %s, noch %s%s", lineStart,
                     std::string(filled, '#').c_str(), std::string(BarWidth - filled, '.').c_str(),
                     done_, total, what_.c_str(), done_ < settled_ ? "?" : Clock(left).c_str(),
                     lineEnd);
    }
    std::fflush(stderr);
}

}  // namespace flight
