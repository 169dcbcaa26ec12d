// The message pump that handlers call between simulation steps, the beep and
// the pause.
#include "platform/system.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/qt/qt_bridge.h"

namespace plat {

namespace {

using Clock = std::chrono::steady_clock;

// A simulation pass calls ProcessMessages up to half a million times a
// second. Pending messages are handled once per frame of the display, so the
// screen is flushed no more often than it can show a picture, but at least
// every 16 ms, so that a click on "Pause" takes effect within 20 ms.
Clock::duration PumpInterval() {
    static const Clock::duration interval = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double hz = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60;
        const auto frame =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / hz));
        return std::clamp<Clock::duration>(frame, std::chrono::milliseconds(4),
                                           std::chrono::milliseconds(16));
    }();
    return interval;
}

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
    if (!QCoreApplication::instance()) return;
    const auto now = Clock::now();
    if (now - lastPump < PumpInterval()) return;
    lastPump = now;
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

std::string HomeFolder() {
    return QDir::homePath().toStdString();
}

}  // namespace plat
