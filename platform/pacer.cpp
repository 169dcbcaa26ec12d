#include "platform/pacer.h"

#include <thread>

namespace plat {

namespace {

using Clock = std::chrono::steady_clock;

// How far a loop may fall behind its pace and still catch up.
constexpr auto kLeeway = std::chrono::milliseconds(100);

}  // namespace

void Pacer::Pace(double seconds) {
    const auto now = Clock::now();
    if (due_ < now - kLeeway) due_ = now;
    due_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    if (due_ > now) std::this_thread::sleep_until(due_);
}

}  // namespace plat
