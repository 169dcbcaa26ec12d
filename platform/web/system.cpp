// The message pump that handlers call between simulation steps, the beep and
// the pause, in the browser: the program yields to the page with ASYNCIFY,
// so a loop inside a handler keeps the page responsive.
#include "platform/system.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/toolkit.h"
#include "platform/web/page.h"

namespace plat {

namespace {

// Pending messages are handled once per frame of the display: a simulation
// pass calls ProcessMessages up to a million times a second, and yielding
// to the page costs a turn of its event loop each time. A click on "Pause"
// then takes effect within a frame.
constexpr double kPumpMs = 16;
// Reading the clock is a call into the page, as dear as a step of the probe:
// a loop that calls often reads it on every `clockStride`th call only, about
// once a millisecond as its calls of the last frame tell (every 64th at
// most). After the page's wait, and after any event (a pace changed by the
// speed bar makes the calls slower at once), the next call reads it and the
// stride is learnt anew.
constexpr int kClockReadsPerPump = 16;
constexpr int kMaxClockStride = 64;

double lastPump = 0;
int clockStride = 1, callsToClock = 0, callsSincePump = 0;
bool terminated = false;

std::vector<std::function<void()>>& AfterTasks() {
    static std::vector<std::function<void()>> tasks;
    return tasks;
}

std::function<void()>& BeepSink() {
    static std::function<void()> sink;
    return sink;
}

// The next call reads the clock, and the stride is learnt anew.
void ReadClockNext() {
    clockStride = 1;
    callsToClock = callsSincePump = 0;
}

// Runs the handlers of every event the page has queued, then what waited
// for them; whether there was any.
bool HandlePending() {
    int event[5];
    bool any = false;
    while (page_next_event(event)) {
        any = true;
        detail::HandleEvent(event);
    }
    auto tasks = std::move(AfterTasks());
    AfterTasks().clear();
    for (const auto& task : tasks) task();
    return any;
}

}  // namespace

void detail::SetTerminated(bool value) {
    terminated = value;
}

void detail::AfterPendingMessages(std::function<void()> task) {
    AfterTasks().push_back(std::move(task));
}

bool Terminated() {
    return terminated;
}

void ProcessMessages() {
    ++callsSincePump;
    if (--callsToClock > 0) return;
    callsToClock = clockStride;
    const double now = emscripten_get_now();
    if (now - lastPump < kPumpMs) return;
    lastPump = now;
    clockStride = std::clamp(callsSincePump / kClockReadsPerPump, 1, kMaxClockStride);
    callsToClock = clockStride;
    callsSincePump = 0;
    detail::ShowSurfaces();
    page_yield();  // the page paints and queues the input
    if (HandlePending()) ReadClockNext();
}

// Sleeps until the page queues an event: a paused loop uses no processor.
void WaitAndProcessMessages() {
    if (terminated) return;
    detail::ShowSurfaces();
    page_wait_event();
    ReadClockNext();  // for a handler that runs a loop of its own
    HandlePending();
    lastPump = emscripten_get_now();
    ReadClockNext();
}

void Beep() {
    const auto sink = BeepSink();
    if (sink) {
        sink();
    } else {
        page_beep();
    }
}

void SetBeepSink(std::function<void()> sink) {
    BeepSink() = std::move(sink);
}

void SleepMs(int milliseconds) {
    detail::ShowSurfaces();
    emscripten_sleep(milliseconds);
}

std::string HomeFolder() {
    return "/home/web_user";
}

}  // namespace plat
