#include "tramonta/planner/planner.h"

#include <algorithm>
#include <cmath>

#include "platform/format.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/probe_dynamics.h"
#include "tramonta/planner/plan_check.h"
#include "tramonta/planner/planet_orbit.h"
#include "tramonta/planner/planner_flights.h"

namespace tramonta {

namespace {

constexpr double MaxTransferDays = 500;
// Distances from a planet within which the pauses of a passage are kept.
constexpr long double NearMars = 4e8L;
constexpr long double NearEarth = 2e9L;
// The sides and distances at which Kick 1 is aimed past Mars, in metres.
constexpr long double MarsAims[] = {6e7L, -6e7L, 1.5e8L, -1.5e8L};
// The nearest an orbit about Mars may come to its centre: the distances the
// readouts show lag a frame of the planet's motion, some 2,600 km, behind
// those the probe feels, and the Sun's pull moves the near point over the
// stay.
constexpr long double MinNearPoint = 6.5e6L;
// Kick 3 is aimed to pass the Earth at this distance, and a passage counts
// within these.
constexpr long double EarthAim = 2e7L;
constexpr long double HomeNearest = 1e7L, HomeFarthest = 4e7L;
// The orbit about the Earth after Kick 4: its near point clear of the
// surface by more than the 3,200 km the Earth moves in a frame, its far point
// well inside the hold radius, where the Sun's pull cannot draw it away
// within the year.
constexpr long double MinEarthNearPoint = 1.1e7L, EarthNearGoal = 2e7L;
constexpr long double EarthHoldFar = 0.75L * EarthHoldRadius, EarthFarGoal = 1.5e8L;

double LastDayJD() {
    return DateToJD(31, 12, LastStartYear);
}

// Kick 2 at a pause near Mars: the increment whose two-body orbit about Mars
// afterwards has its far point nearest 100,000 km from Mars, with its near
// point clear of the planet and its far point well inside the stay radius.
struct Capture {
    const PausePoint* pause;
    long double dv2;
    long double score;  // smaller is better
};
std::optional<Capture> BestCapture(const PausePoint& p) {
    const Vec2 r = FromPlanet(p.state);
    std::optional<Capture> best;
    for (long double dv = -KickLimit; dv <= KickLimit; dv += 5) {
        const Vec2 w = Kicked(p.state.velocity, dv) - p.state.planetVelocity;
        const std::optional<Apsides> orbit = BoundApsides(r, w, GMMars);
        if (!orbit || orbit->far > 0.7L * MarsStayRadius || orbit->near < MinNearPoint) continue;
        const long double score = std::fabs(std::log(orbit->far / 1e8L));
        if (!best || score < best->score) best = Capture{&p, dv, score};
    }
    return best;
}

// Kick 3 from its estimate: the secant method on the side and distance of the
// Earth passage that the model flies, aimed at EarthAim.
struct Home {
    long double dv3;
    Approach approach;
};
std::optional<Home> AimHome(const PausePoint& pause, long double dv2, const ReturnEstimate& est) {
    const double until = est.arrival.jd + 60;
    long double slope = est.missPerSpeed;
    long double x = FlownSpeed(est.speed);
    Approach a = FlyHome(pause, dv2, x, until, NearEarth);
    const long double aim = a.signedClosest >= 0 ? EarthAim : -EarthAim;
    for (int round = 0; round < 8; ++round) {
        if (a.closest >= HomeNearest && a.closest <= HomeFarthest) return Home{x, std::move(a)};
        const long double step = -(a.signedClosest - aim) / slope;
        long double next = FlownSpeed(x + step);
        if (next == x) next = FlownSpeed(x + std::copysign(0.1L, step));
        if (!(std::fabs(next) <= KickLimit)) return std::nullopt;
        Approach b = FlyHome(pause, dv2, next, until, NearEarth);
        const long double measured = (b.signedClosest - a.signedClosest) / (next - x);
        if (a.closest < NearEarth && b.closest < NearEarth && std::isfinite(measured) &&
            measured != 0 && (measured > 0) == (slope > 0))
            slope = measured;
        x = next;
        a = std::move(b);
    }
    return std::nullopt;
}

// Kick 4 at a pause near the Earth: the whole m/s within the limit whose
// two-body orbit about the Earth afterwards keeps both its near point above
// EarthNearGoal and its far point below EarthFarGoal best, within the hard
// bounds; nothing when no increment binds the probe so.
std::optional<long double> HoldAtEarth(const PauseState& p) {
    const Vec2 r = FromPlanet(p);
    std::optional<long double> best;
    long double bestScore = 0;
    for (long double dv = -KickLimit; dv <= KickLimit; ++dv) {
        const std::optional<Apsides> orbit =
            BoundApsides(r, Kicked(p.velocity, dv) - p.planetVelocity, GMEarth);
        if (!orbit || orbit->far > EarthHoldFar || orbit->near < MinEarthNearPoint) continue;
        const long double score = std::min(orbit->near / EarthNearGoal, EarthFarGoal / orbit->far);
        if (score <= bestScore) continue;
        bestScore = score;
        best = dv;
    }
    return best;
}

MissionPlan Assemble(double startJD, const std::string& kick1, double kick2Day, long double dv2,
                     double kick3Day, long double dv3, double kick4Day, long double dv4) {
    return MissionPlan{
        JDToDateText(startJD),    kick1,          JDToPickerDate(kick2Day), SpeedText(dv2),
        JDToPickerDate(kick3Day), SpeedText(dv3), JDToPickerDate(kick4Day), SpeedText(dv4)};
}

// Kick 4 on arrival: at the last pause before the nearest point of the Earth
// passage, or at one a little after it, whichever the check accepts first.
std::optional<Plan> Finish(double startJD, const std::string& kick1, const Capture& c,
                           long double dv2, const PausePoint& k3, const Home& home) {
    std::vector<const PausePoint*> pauses;
    for (const PausePoint& p : home.approach.pauses)
        if (p.state.day + 0.1 <= home.approach.closestJD + Kick4AfterPassDays) pauses.push_back(&p);
    std::sort(pauses.begin(), pauses.end(),
              [](const PausePoint* a, const PausePoint* b) { return a->state.day > b->state.day; });
    for (std::size_t i = 0; i < pauses.size() && i < 2; ++i) {
        const PausePoint& k4 = *pauses[i];
        if (k4.state.day > LastDayJD()) continue;
        const std::optional<long double> dv4 = HoldAtEarth(k4.state);
        // The year at the Earth flown on from the way home first: the whole
        // flight of the check only for a probe that the Earth holds.
        if (!dv4 || !FlyHeld(k4, {dv2, home.dv3, *dv4}, EarthPassRadius, EarthHoldRadius, HoldDays))
            continue;
        const MissionPlan plan = Assemble(startJD, kick1, c.pause->state.day, dv2, k3.state.day,
                                          home.dv3, k4.state.day, *dv4);
        if (const PlanCheck check = CheckPlan(plan); check.ok) return Plan{plan, check};
    }
    return std::nullopt;
}

// Kick 2 as the capture says, the stay, and the way home from the best of
// the estimated returns.
std::optional<Plan> Complete(double startJD, const std::string& kick1, const Capture& c) {
    const long double dv2 = FlownSpeed(c.dv2);
    const double lastDay = std::min(c.pause->state.day + MaxStayDays, LastDayJD());
    const std::vector<PausePoint> stay = FlyStay(*c.pause, dv2, MarsStayRadius, lastDay);
    if (stay.size() < 10) return std::nullopt;
    std::vector<PauseState> states;
    for (const PausePoint& p : stay) states.push_back(p.state);
    const PlanetTable table(stay.front().state.day, stay.back().state.day + MaxTransferDays + 60);
    // The slowest arrivals first: Kick 4, along the probe's direction of
    // flight, can bind only a probe that meets the Earth slowly.
    std::vector<ReturnEstimate> returns =
        ReturnEstimates(states, KickLimit, table, MaxTransferDays);
    std::stable_sort(returns.begin(), returns.end(),
                     [](const ReturnEstimate& a, const ReturnEstimate& b) {
                         return a.arrival.relativeSpeed < b.arrival.relativeSpeed;
                     });
    std::vector<double> triedDays;
    for (const ReturnEstimate& est : returns) {
        if (triedDays.size() >= 8) break;
        const PausePoint& k3 = stay[est.pause];
        const bool nearTried = std::any_of(triedDays.begin(), triedDays.end(), [&](double d) {
            return std::fabs(d - k3.state.day) < 2;
        });
        if (nearTried) continue;
        triedDays.push_back(k3.state.day);
        if (const auto home = AimHome(k3, dv2, est))
            if (auto plan = Finish(startJD, kick1, c, dv2, k3, *home)) return plan;
    }
    return std::nullopt;
}

// The estimated transfers of a start day whose Kick 1 Kick 2 may hold, each
// a step of 2 m/s from the least to the most Kick 1.
std::vector<Kick1Estimate> HeldEstimates(double startJD) {
    if (startJD > LastWorkingStartJD()) return {};
    const PlanetTable table(startJD, startJD + MaxTransferDays + 60);
    std::vector<Kick1Estimate> estimates =
        Kick1Estimates(startJD, EscapeKickMin, Kick1Max, 2, table);
    std::erase_if(estimates, [](const Kick1Estimate& e) { return !MayBeHeld(e.arrival); });
    return estimates;
}

}  // namespace

double LastWorkingStartJD() {
    return LastDayJD() - MinMissionDays;
}

bool MayPlan(double startJD) {
    return !HeldEstimates(startJD).empty();
}

std::optional<Plan> PlanMission(double startJD) {
    const std::vector<Kick1Estimate> estimates = HeldEstimates(startJD);
    // Kick 1 of one speed, to Mars, and the best two captures of its pauses.
    std::optional<Plan> plan;
    const auto fly = [&](long double speed, double untilJD) {
        const std::string kick1 =
            SpeedText(std::clamp(speed, static_cast<long double>(EscapeKickMin), Kick1Max));
        Approach approach = FlyToMars(startJD, kick1, untilJD, NearMars);
        std::vector<Capture> captures;
        for (const PausePoint& p : approach.pauses) {
            // A kick after a passage through the planet comes too late.
            const bool afterGrazing =
                p.state.day + 0.1 > approach.closestJD && approach.closest < MarsPassRadius;
            if (afterGrazing) continue;
            if (const auto c = BestCapture(p)) captures.push_back(*c);
        }
        std::sort(captures.begin(), captures.end(),
                  [](const Capture& a, const Capture& b) { return a.score < b.score; });
        for (std::size_t i = 0; i < captures.size() && i < 2 && !plan; ++i)
            plan = Complete(startJD, kick1, captures[i]);
        return approach;
    };
    std::vector<long double> tried;
    for (const Kick1Estimate& est : estimates) {
        // The two crossings of a grazing arc give the same passage.
        const bool same = std::any_of(tried.begin(), tried.end(),
                                      [&](long double v) { return std::fabs(v - est.speed) < 1; });
        if (same) continue;
        if (tried.size() >= 3) break;
        tried.push_back(est.speed);
        const double until = est.arrival.jd + 40;
        if (HeldOnTheWayIn(est.arrival)) {
            // A slow arrival passes Mars at some distance on either side: the
            // pause on the way in is where Kick 2 holds it.
            for (const long double aim : MarsAims) {
                fly(est.speed + aim / est.missPerSpeed, until);
                if (plan) return plan;
            }
            continue;
        }
        // A fast one is held only by a kick near the nearest point of a close
        // passage: the secant method on the passage's side and distance to
        // pass through Mars, then the 0.1 m/s steps of the speed texts around
        // it, whose passages come a little earlier or later.
        long double x = FlownSpeed(est.speed), slope = est.missPerSpeed;
        Approach a = fly(x, until);
        for (int round = 0; round < 4 && !plan && std::fabs(a.signedClosest) > MarsAimNear;
             ++round) {
            const long double next = FlownSpeed(x - a.signedClosest / slope);
            if (next == x) break;
            Approach b = fly(next, until);
            const long double measured = (b.signedClosest - a.signedClosest) / (next - x);
            if (std::isfinite(measured) && measured != 0 && (measured > 0) == (slope > 0))
                slope = measured;
            x = next;
            a = std::move(b);
        }
        for (const long double k : {-1, 1, -2, 2, -3, 3}) {
            if (plan) break;
            fly(x + k / 10, until);
        }
        if (plan) return plan;
    }
    return std::nullopt;
}

}  // namespace tramonta
