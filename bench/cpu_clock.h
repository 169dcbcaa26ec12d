#pragma once
// Wall time and the process's CPU time, read together, so that ratios of CPU
// times hold on a loaded machine.
#include <chrono>
#include <ctime>

struct Stopwatch {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    std::clock_t cpu = std::clock();
    double WallSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    }
    double CpuSeconds() const { return double(std::clock() - cpu) / CLOCKS_PER_SEC; }
};
