// Times example mission 1 flown without a window, from Kick 1 to the pause
// at the planned Kick 4 date, and the bare sub-step arithmetic of the same
// number of frames as the floor. Prints "name value" lines.
#include <chrono>
#include <cstdio>

#include "tramonta/model/example_missions.h"
#include "tramonta/model/flight.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/mission_state.h"
#include "tramonta/model/probe_dynamics.h"

using namespace tramonta;

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void StartState() {
    ResetMissionState();
    SetStartBodies();
}

}  // namespace

int main() {
    StartState();
    long long passes = 0;
    const auto start = std::chrono::steady_clock::now();
    FlyPlan(ExampleMissions[0].plan, [&](FlightEvent event, int kick) {
        if (event == FlightEvent::Pass) ++passes;
        return !(event == FlightEvent::KickPause && kick == 4);
    });
    const double headless = Seconds(start);

    // The floor: the same frames of sub-steps, nothing else.
    StartState();
    BodyX[Earth] = AU;
    BodyX[Mars] = -1.5L * AU;
    ProbeX = 1.2L * AU;
    ProbeVY = 27000;
    const auto floorStart = std::chrono::steady_clock::now();
    for (long long i = 0; i < passes; ++i) IntegrateProbeFrame(0);
    const double floor = Seconds(floorStart);

    const double subSteps = double(passes) * 27;
    std::printf("passes %lld\n", passes);
    std::printf("headless_seconds %.3f\n", headless);
    std::printf("headless_ns_per_substep %.1f\n", headless * 1e9 / subSteps);
    std::printf("floor_seconds %.3f\n", floor);
    std::printf("floor_ns_per_substep %.1f\n", floor * 1e9 / subSteps);
    std::printf("probe_check %.3Lf\n", ProbeX / AU);  // keeps the floor's work observable
    return 0;
}
