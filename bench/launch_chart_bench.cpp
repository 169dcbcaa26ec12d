// Times the quick launch-window chart the chart page shows: the chart of the
// 2026 window, from the planets' table to every cell's Lambert arc, as the
// page's button computes it. Prints "name value" lines.
#include <cstdio>

#include "bench/cpu_clock.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/window_missions.h"
#include "tramonta/planner/launch_chart.h"

using namespace tramonta;

int main() {
    const WindowMission* window = WindowMissionOf(2026);
    if (!window) return 1;
    const double planned = DateToJD(StartDateOf(window->plan.startDate));
    double least = 1e9;
    for (int round = 0; round < 5; ++round) {
        const Stopwatch clock;
        const LaunchChart chart(planned);
        const double seconds = clock.CpuSeconds();
        if (!chart.Cheapest()) return 1;
        if (seconds < least) least = seconds;
    }
    std::printf("chart_cpu_seconds %.3f\n", least);
    return 0;
}
