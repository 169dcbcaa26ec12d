#include "platform/pacer.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <thread>
#endif

namespace plat {

namespace {

using Clock = std::chrono::steady_clock;

// How far a loop may fall behind its pace and still catch up.
constexpr auto kLeeway = std::chrono::milliseconds(100);

#ifdef __EMSCRIPTEN__
// In the browser a sleep yields to the page through a timer of a few
// milliseconds at least: a loop sleeps once it is that far ahead of its
// pace, and the steps in between take their time from that sleep.
constexpr auto kShortestSleep = std::chrono::milliseconds(4);

void SleepUntil(Clock::time_point due, Clock::time_point now) {
    if (due - now < kShortestSleep) return;
    emscripten_sleep(static_cast<unsigned>(
        std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count()));
}
#else
void SleepUntil(Clock::time_point due, Clock::time_point) {
    std::this_thread::sleep_until(due);
}
#endif

}  // namespace

void Pacer::Pace(double seconds) {
    if (seconds <= 0) return;  // no pace: not even the clock is read
    const auto now = Clock::now();
    if (due_ < now - kLeeway) due_ = now;
    due_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    if (due_ > now) SleepUntil(due_, now);
}

}  // namespace plat
