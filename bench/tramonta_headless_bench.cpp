// Times example mission 1 flown without a window, from Kick 1 to the pause
// at the planned Kick 4 date, and as its floor the work every pass must do:
// the planets for the clock and the probe's 27 sub-steps, for the same
// number of passes. Prints "name value" lines.
#include <cstdio>

#include "bench/cpu_clock.h"
#include "tramonta/model/ephemerides.h"
#include "tramonta/model/example_missions.h"
#include "tramonta/model/flight.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/mission_state.h"
#include "tramonta/model/probe_dynamics.h"

using namespace tramonta;

int main() {
    long long passes = 0;
    double startJD = 0;
    const Stopwatch flight;
    MissionState flown;
    FlyPlan(flown, ExampleMissions[0].plan, [&](FlightEvent event, int kick) {
        if (event == FlightEvent::Departure) startJD = flown.StartJD;
        if (event == FlightEvent::Pass) ++passes;
        return !(event == FlightEvent::KickPause && kick == 4);
    });
    const double headless = flight.WallSeconds(), headlessCpu = flight.CpuSeconds();

    // The floor: the same passes of planets and sub-steps, nothing else.
    MissionState m;
    SetStartBodies(m);
    m.ProbeX = 1.2L * AU;
    m.ProbeVY = 27000;
    const Stopwatch floorClock;
    double jd = startJD;
    for (long long i = 0; i < passes; ++i) {
        ComputePlanets(m, jd);
        IntegrateProbeFrame(m);
        jd += static_cast<double>(FrameDays);
    }
    const double floor = floorClock.WallSeconds(), floorCpu = floorClock.CpuSeconds();

    const double subSteps = double(passes) * 27;
    std::printf("passes %lld\n", passes);
    std::printf("headless_seconds %.3f\n", headless);
    std::printf("headless_cpu_seconds %.3f\n", headlessCpu);
    std::printf("headless_ns_per_substep %.1f\n", headless * 1e9 / subSteps);
    std::printf("floor_seconds %.3f\n", floor);
    std::printf("floor_cpu_seconds %.3f\n", floorCpu);
    std::printf("probe_check %.3Lf\n", m.ProbeX / AU);  // keeps the floor's work observable
    return 0;
}
