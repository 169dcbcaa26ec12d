// The models as the web pages run them: example missions flown without a
// window (those named on the command line, all nine without one) and throws
// whose landing ranges the desktop shows, each judged as on the desktop.
// Prints one line per flight and throw with its time; fails when one misses.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "radedi/model/throw_physics.h"
#include "radedi/model/unattended_run.h"
#include "tramonta/model/example_missions.h"
#include "tramonta/model/flight.h"
#include "tramonta/model/probe_dynamics.h"
#include "tramonta/planner/plan_limits.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Between the Kick 2 and Kick 3 pauses the probe stays near Mars; after
// Kick 3 it passes the Earth within 50,000 km.
bool FlyExample(int number) {
    using namespace tramonta;
    tramonta::MissionState m;
    int phase = 1;
    long double farthestAtMars = 0, closestToEarth = HUGE_VALL;
    double stopAt = 0, toKick4 = 0;
    const Clock::time_point start = Clock::now();
    FlyPlan(m, ExampleMissions[number - 1].plan, [&](FlightEvent event, int kick) {
        if (event == FlightEvent::KickPause) {
            phase = kick;
            if (kick == 4) {
                toKick4 = SecondsSince(start);
                stopAt = static_cast<double>(m.SimJD) + 30;
            }
            return true;
        }
        if (event != FlightEvent::Pass) return true;
        if (phase == 2)
            farthestAtMars =
                std::fmax(farthestAtMars, static_cast<long double>(ProbeDistance(m, Mars)));
        if (phase >= 3)
            closestToEarth =
                std::fmin(closestToEarth, static_cast<long double>(ProbeDistance(m, Earth)));
        return !(phase == 4 && m.SimJD >= stopAt);
    });
    const bool caught = phase == 4 && farthestAtMars > 0 && farthestAtMars < MarsStayRadius;
    const bool home = closestToEarth < 5e7L;
    std::printf(
        "Beispiel %d: %s at Mars (farthest %.0Lf km), %s (closest to the Earth %.0Lf km), "
        "Kick 1 to the Kick 4 pause %.2f s\n",
        number, caught ? "caught" : "NOT caught", farthestAtMars / 1000, home ? "home" : "NOT home",
        closestToEarth / 1000, toKick4);
    return caught && home;
}

bool Throw(double speedKmh, int heightKm, const std::string& expected) {
    radedi::ThrowState s;
    s.StartSpeed = speedKmh / radedi::KmhFactor;
    radedi::StartThrow(s, heightKm);
    const Clock::time_point start = Clock::now();
    const radedi::ThrowResult result = radedi::RunToEnd(s);
    const double seconds = SecondsSince(start);
    const std::string text = result.end == radedi::ThrowEnd::Landed
                                 ? radedi::RangeText(radedi::LandingRange(s))
                                 : std::string("not landed");
    const bool ok = text == expected;
    std::printf("%g km/h from %d km: %s (%s), %lld steps in %.2f s\n", speedKmh, heightKm,
                text.c_str(), ok ? "as on the desktop" : ("desktop: " + expected).c_str(),
                result.steps, seconds);
    return ok;
}

// Throws whose ends the desktop's tests keep (tests/radedi/golden/throws.csv):
// the range the desktop's x87 arithmetic gives, in km.
const struct {
    double speedKmh;
    int heightKm;
    const char* desktopRangeKm;
} DesktopThrows[] = {{0, 1, "0"},
                     {7000, 1000, "980.509818445315304736"},
                     {20000.5, 400, "2386.81161861819771319"},
                     {25000, 1000, "11961.1012913496495305"},
                     {27800, 200, "17282.4069859398904665"}};

}  // namespace

int main(int argc, char** argv) {
    bool ok = true;
    for (int number = 1; number <= 9; ++number) {
        bool named = argc == 1;
        for (int i = 1; i < argc; ++i) named = named || std::atoi(argv[i]) == number;
        if (named) ok = FlyExample(number) && ok;
    }
    ok = Throw(20000, 400, "Wurfweite = 2387 Km") && ok;
    for (const auto& t : DesktopThrows)
        ok = Throw(t.speedKmh, t.heightKm,
                   radedi::RangeText(std::strtold(t.desktopRangeKm, nullptr))) &&
             ok;
    return ok ? 0 : 1;
}
