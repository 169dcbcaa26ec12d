#include "tools/tramonta-flight/progress.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace flight {

namespace {

constexpr int BarWidth = 30;

std::string Clock(double seconds) {
    const long s = long(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

}  // namespace

Progress::Progress(std::size_t total, bool offTerminal)
    : total_(total),
      shown_(offTerminal || ::isatty(STDERR_FILENO) == 1),
      inPlace_(::isatty(STDERR_FILENO) == 1),
      start_(std::chrono::steady_clock::now()),
      last_() {}

Progress::~Progress() {
    if (inPlace_) std::fputc('\n', stderr);
}

void Progress::Update(std::size_t done) {
    if (!shown_) return;
    const auto now = std::chrono::steady_clock::now();
    // A few redraws a second are enough, a line every five seconds, and the
    // last one always.
    const auto every = inPlace_ ? std::chrono::milliseconds(200) : std::chrono::seconds(5);
    if (done < total_ && now - last_ < every) return;
    last_ = now;
    const double elapsed = std::chrono::duration<double>(now - start_).count();
    const double left = done == 0 ? 0 : elapsed * double(total_ - done) / double(done);
    const int filled = total_ == 0 ? BarWidth : int(BarWidth * done / total_);
    std::fprintf(stderr, "%s[%s%s] %zu/%zu flights, %s left%s", inPlace_ ? "\r" : "",
                 std::string(filled, '#').c_str(), std::string(BarWidth - filled, '.').c_str(),
                 done, total_, done == 0 ? "?" : Clock(left).c_str(), inPlace_ ? " " : "\n");
    std::fflush(stderr);
}

}  // namespace flight
