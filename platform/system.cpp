// The message pump that handlers call between simulation steps, the beep and
// the pause.
#include "platform/system.h"

#include <QApplication>
#include <QEventLoop>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/qt_bridge.h"

namespace plat {

namespace {

using Clock = std::chrono::steady_clock;

// Pending messages are looked at no more often than this: a simulation pass
// calls ProcessMessages up to a hundred thousand times a second, and asking
// Qt each time would cost more than the pass.
constexpr auto kPumpInterval = std::chrono::milliseconds(2);

Clock::time_point lastPump;
bool terminated = false;

std::function<void()>& BeepSink() {
    static std::function<void()> sink;
    return sink;
}

}  // namespace

void detail::SetTerminated(bool value) {
    terminated = value;
}

bool Terminated() {
    return terminated;
}

void ProcessMessages() {
    const auto now = Clock::now();
    if (now - lastPump < kPumpInterval) return;
    lastPump = now;
    if (!QCoreApplication::instance()) return;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitAndProcessMessages() {
    if (!QCoreApplication::instance() || terminated) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    lastPump = Clock::now();
}

void Beep() {
    const auto sink = BeepSink();
    if (sink) {
        sink();
    } else {
        QApplication::beep();
    }
}

void SetBeepSink(std::function<void()> sink) {
    BeepSink() = std::move(sink);
}

void SleepMs(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace plat
