// Every argument the models pass to the correctly rounded functions while
// they fly the nine example missions as the flight tool does and throw the
// golden throws, and while they fly the launch windows' missions, against
// MPFR. The models here are a test build that reports each argument
// (NUMERIC_RECORD_ARGUMENTS); each is checked as it comes, on the two
// threads that fly: the planets' angles grow with the clock, so nearly every
// one is new (some 5 million a mission). All 67 windows take half an hour;
// by default the first, one in the middle and the last are flown, and
// WINDOW_MISSIONS=all flies every one.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "numeric/elementary.h"
#include "radedi/model/throw_physics.h"
#include "radedi/model/unattended_run.h"
#include "tests/numeric/mpfr_reference.h"
#include "tests/numeric/x87_text.h"
#include "tramonta/model/example_missions.h"
#include "tramonta/model/flight.h"
#include "tramonta/model/mission_state.h"
#include "tramonta/model/window_missions.h"

namespace numeric {

namespace {

struct Tally {
    std::atomic<long long> checked{0}, differences{0};
    std::mutex mutex;
    std::vector<std::string> firstDifferences;
};

Tally& Counts() {
    static Tally t;
    return t;
}

void Expect(const char* what, X87 ours, X87 reference, X87 first, X87 second) {
    if (Same(ours, reference)) return;
    Tally& t = Counts();
    ++t.differences;
    std::ostringstream text;
    text << what << " " << first << " " << second << ": " << ours << " instead of " << reference;
    const std::lock_guard<std::mutex> lock(t.mutex);
    if (t.firstDifferences.size() < 5) t.firstDifferences.push_back(text.str());
}

}  // namespace

namespace recording {

void Note(Function f, X87 first, X87 second) {
    ++Counts().checked;
    switch (f) {
        case Function::Sin:
            Expect("sin", Sin(first), reference::Sin(first), first, second);
            break;
        case Function::Cos:
            Expect("cos", Cos(first), reference::Cos(first), first, second);
            break;
        case Function::SinCos: {
            const X87SinCos both = SinCos(first), expected = reference::SinCos(first);
            Expect("sin", both.sin, expected.sin, first, second);
            Expect("cos", both.cos, expected.cos, first, second);
            break;
        }
        case Function::SinCosMultiples: {
            // 2x and 3x as the models form them.
            const ExtendedReal x = detail::Real(first);
            const X87 twice = detail::Fields(2 * x), thrice = detail::Fields(3 * x);
            const X87SinCosMultiples all = SinCosOfMultiples(first, twice, thrice);
            for (const auto& [ours, argument] :
                 {std::pair{all.once, first}, std::pair{all.twice, twice},
                  std::pair{all.thrice, thrice}}) {
                const X87SinCos expected = reference::SinCos(argument);
                Expect("sin", ours.sin, expected.sin, argument, second);
                Expect("cos", ours.cos, expected.cos, argument, second);
            }
            break;
        }
        case Function::Atan:
            Expect("atan", Atan(first), reference::Atan(first), first, second);
            break;
        case Function::Atan2:
            Expect("atan2", Atan2(first, second), reference::Atan2(first, second), first, second);
            break;
    }
}

}  // namespace recording

namespace {

// The flight tool's flight: to 30 days past the Kick 4 pause.
void Fly(const tramonta::MissionPlan& plan) {
    tramonta::MissionState m;
    bool paused = false;
    long double end = 0;
    tramonta::FlyPlan(m, plan, [&](tramonta::FlightEvent event, int kick) {
        if (event == tramonta::FlightEvent::KickPause && kick == 4 && !paused) {
            paused = true;
            end = m.SimJD + 30;
        }
        return !(paused && m.SimJD >= end);
    });
}

// The golden throws (tests/radedi/golden): speed in km/h, height in km.
void Throw(long double speedKmh, int heightKm) {
    radedi::ThrowState s;
    s.StartSpeed = speedKmh / radedi::KmhFactor;
    radedi::StartThrow(s, heightKm);
    radedi::RunToEnd(s);
    radedi::LandingRange(s);
}

// The plans flown on two threads while `meanwhile` runs on this one, then
// the tally, counted afresh for each test.
void ExpectEveryArgumentRoundsAsMpfr(
    const std::vector<tramonta::MissionPlan>& plans,
    const std::function<void()>& meanwhile = [] {}) {
    Tally& t = Counts();
    t.checked = t.differences = 0;
    t.firstDifferences.clear();
    std::vector<std::thread> flights;
    for (std::size_t first = 0; first < 2; ++first) {
        flights.emplace_back([first, &plans] {
            for (std::size_t n = first; n < plans.size(); n += 2) Fly(plans[n]);
        });
    }
    meanwhile();
    for (std::thread& thread : flights) thread.join();
    EXPECT_GT(t.checked, 1000000LL * static_cast<long long>(plans.size()))
        << "the flights reported too few arguments";
    EXPECT_EQ(t.differences, 0);
    for (const std::string& d : t.firstDifferences) ADD_FAILURE() << d;
    std::printf("%lld arguments checked\n", t.checked.load());
}

TEST(RecordedArguments, EveryArgumentOfTheExamplesAndGoldenThrowsRoundsAsMpfr) {
    std::vector<tramonta::MissionPlan> plans;
    for (const tramonta::ExampleMission& e : tramonta::ExampleMissions) plans.push_back(e.plan);
    ExpectEveryArgumentRoundsAsMpfr(plans, [] {
        const std::pair<long double, int> throws[] = {
            {0, 1}, {7000, 1000}, {20000.5L, 400}, {25000, 1000}, {27800, 200}};
        for (const auto& [speed, height] : throws) Throw(speed, height);
    });
}

TEST(RecordedArguments, EveryArgumentOfTheWindowMissionsRoundsAsMpfr) {
    const char* which = std::getenv("WINDOW_MISSIONS");
    const bool all = which != nullptr && std::string(which) == "all";
    const std::span<const tramonta::WindowMission> windows = tramonta::WindowMissions();
    std::vector<tramonta::MissionPlan> plans;
    for (std::size_t n = 0; n < windows.size(); ++n) {
        if (all || n == 0 || n == windows.size() / 2 || n + 1 == windows.size()) {
            plans.push_back(windows[n].plan);
        }
    }
    ExpectEveryArgumentRoundsAsMpfr(plans);
}

}  // namespace
}  // namespace numeric
