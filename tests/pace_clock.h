#pragma once
// Measures a running simulation's pace against the clock from inside its
// loop: every 50 ms a timer reads the simulated time; after a second of
// settling it gives the simulated time per real second over the next one and
// a half seconds, and the share of that time the process spent on the
// processor. Shared by the window tests of both programs.
#include <sys/resource.h>

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

class PaceClock {
  public:
    // `now` reads the simulated time; `stop` ends the run when measured.
    PaceClock(std::function<double()> now, std::function<void()> stop)
        : now_(std::move(now)), stop_(std::move(stop)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start(50);
    }
    double pace = 0;      // simulated time per real second
    double cpuShare = 0;  // processor seconds per real second

  private:
    using Clock = std::chrono::steady_clock;
    static double CpuSeconds() {
        rusage use{};
        getrusage(RUSAGE_SELF, &use);
        return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
               static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
    }
    void Tick() {
        const auto t = Clock::now();
        if (ticks_++ == 20) {
            start_ = t;
            sim_ = now_();
            cpu_ = CpuSeconds();
        } else if (ticks_ > 20) {
            const double real = std::chrono::duration<double>(t - start_).count();
            if (real < 1.5) return;
            pace = (now_() - sim_) / real;
            cpuShare = (CpuSeconds() - cpu_) / real;
            timer_.stop();
            stop_();
        }
    }
    std::function<double()> now_;
    std::function<void()> stop_;
    QTimer timer_;
    int ticks_ = 0;
    Clock::time_point start_;
    double sim_ = 0, cpu_ = 0;
};
