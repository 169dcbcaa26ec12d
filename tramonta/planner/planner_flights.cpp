#include "tramonta/planner/planner_flights.h"

#include <algorithm>
#include <cmath>

#include "tramonta/model/calendar.h"
#include "tramonta/model/flight.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/probe_dynamics.h"

namespace tramonta {

namespace {

// A date that never pauses a flight: the day before its start.
plat::Date Unplanned(double startJD) {
    const CalendarDay d = JDToDate(startJD - 1);
    return plat::Date{d.year, d.month, d.day};
}

// The midnight whose planned kick would pause the run about now.
double PauseDay() {
    return std::nearbyint(static_cast<double>(SimJD) - 0.6) + 0.5;
}

Vec2 BodyAt(Body b) {
    return {BodyX[b], BodyY[b]};
}

// Watches the probe pass a planet, pass by pass: the closest distance with its
// side, the pauses near the planet with the state one pass before them, and
// when the passage is over.
class PassageWatch {
  public:
    PassageWatch(Body body, double untilJD, long double near)
        : body_(body), until_(untilJD), near_(near) {
        approach_.closest = HUGE_VALL;
        approach_.signedClosest = HUGE_VALL;
        approach_.closestJD = 0;
        approach_.closestSpeed = 0;
    }
    // After each pass; false once the passage is over.
    bool Pass() {
        const Vec2 planet = BodyAt(body_);
        const long double d = ProbeDistance(body_);
        if (started_) {
            const Vec2 planetVelocity = (1 / FrameSeconds) * (planet - previousPlanet_);
            const Vec2 r = Vec2{ProbeX, ProbeY} - planet;
            const Vec2 v = Vec2{ProbeVX, ProbeVY} - planetVelocity;
            if (d < approach_.closest) {
                approach_.closest = d;
                approach_.signedClosest = Cross(r, v) >= 0 ? d : -d;
                approach_.closestJD = static_cast<double>(SimJD);
                approach_.closestSpeed = Norm(v);
                approach_.atClosest = PauseState{approach_.closestJD,
                                                 {ProbeX, ProbeY},
                                                 {ProbeVX, ProbeVY},
                                                 planet,
                                                 planetVelocity};
            }
            const double day = PauseDay();
            if (d < near_ && PlannedKickDue(day))
                approach_.pauses.push_back(PausePoint{
                    PauseState{day, {ProbeX, ProbeY}, {ProbeVX, ProbeVY}, planet, planetVelocity},
                    before_});
        }
        started_ = true;
        previousPlanet_ = planet;
        before_ = TakeSnapshot();
        const bool passed = approach_.closest < 2e9L && d > approach_.closest + 1e9L;
        return !passed && !Inside() && SimJD < until_;
    }
    Approach Result() { return std::move(approach_); }

  private:
    // The probe can no longer come nearer Mars than it has been, nor within
    // `near` of it: falling sunward inside Mars's orbit by more than that,
    // or on an orbit about the Sun whose far point stays inside Mars's orbit
    // by more than that. Mars's pull on a probe so far off moves the far
    // point by far less than FarPointMargin.
    bool Inside() const {
        if (body_ != Mars) return false;
        constexpr long double MarsPerihelion = MarsSemiMajorAxis * (1 - 0.0935L);
        constexpr long double FarPointMargin = 1e9L;
        const long double r = std::sqrt(ProbeX * ProbeX + ProbeY * ProbeY);
        if (ProbeX * ProbeVX + ProbeY * ProbeVY < 0 && r < MarsPerihelion - approach_.closest)
            return true;
        const long double energy = (ProbeVX * ProbeVX + ProbeVY * ProbeVY) / 2 - GMSun / r;
        if (!(energy < 0)) return false;
        const long double a = -GMSun / (2 * energy);
        const long double h = ProbeX * ProbeVY - ProbeY * ProbeVX;
        const long double farPoint = a * (1 + std::sqrt(std::max(0.0L, 1 - h * h / (GMSun * a))));
        return farPoint + FarPointMargin < MarsPerihelion - std::max(approach_.closest, near_);
    }

    Body body_;
    double until_;
    long double near_;
    bool started_ = false;
    Vec2 previousPlanet_;
    MissionSnapshot before_{};
    Approach approach_;
};

}  // namespace

Approach FlyToMars(double startJD, const std::string& speedText, double untilJD, long double near) {
    const CalendarDay start = JDToDate(startJD);
    const plat::Date none = Unplanned(startJD);
    const MissionPlan plan{StartDateText(start.day, start.month, start.year),
                           speedText,
                           none,
                           "0",
                           none,
                           "0",
                           none,
                           "0"};
    PassageWatch watch(Mars, untilJD, near);
    FlyPlan(plan,
            [&](FlightEvent event, int) { return event != FlightEvent::Pass || watch.Pass(); });
    return watch.Result();
}

std::vector<PausePoint> FlyStay(const PausePoint& kick2, long double dv2, long double radius,
                                double lastDay) {
    RestoreSnapshot(kick2.before);
    Kick2JD = kick2.state.day;
    std::vector<PausePoint> pauses;
    MissionSnapshot before{};
    Vec2 previousMars;
    bool kicked = false;
    FlyOn({dv2, 0, 0}, [&](FlightEvent event, int) {
        if (event == FlightEvent::KickPause) {
            kicked = true;
            return true;
        }
        const Vec2 mars = BodyAt(Mars);
        if (kicked) {
            if (ProbeDistance(Mars) > radius) return false;
            const double day = PauseDay();
            if (PlannedKickDue(day))
                pauses.push_back(PausePoint{PauseState{day,
                                                       {ProbeX, ProbeY},
                                                       {ProbeVX, ProbeVY},
                                                       mars,
                                                       (1 / FrameSeconds) * (mars - previousMars)},
                                            before});
        }
        previousMars = mars;
        before = TakeSnapshot();
        return SimJD < lastDay + 0.2;
    });
    return pauses;
}

Approach FlyHome(const PausePoint& kick3, long double dv2, long double dv3, double untilJD,
                 long double near) {
    RestoreSnapshot(kick3.before);
    Kick3JD = kick3.state.day;
    PassageWatch watch(Earth, untilJD, near);
    bool kicked = false;
    FlyOn({dv2, dv3, 0}, [&](FlightEvent event, int) {
        if (event == FlightEvent::KickPause) kicked = true;
        return event != FlightEvent::Pass || !kicked || watch.Pass();
    });
    return watch.Result();
}

bool FlyHeld(const PausePoint& kick4, const std::array<long double, 3>& kicks, long double nearest,
             long double farthest, double days) {
    RestoreSnapshot(kick4.before);
    Kick4JD = kick4.state.day;
    long double endJD = HUGE_VALL;
    bool held = true;
    FlyOn(kicks, [&](FlightEvent event, int) {
        if (event == FlightEvent::KickPause) {
            endJD = SimJD + days;
            return true;
        }
        const long double d = ProbeDistance(Earth);
        held = d >= nearest && (d <= farthest || endJD == HUGE_VALL);
        return held && SimJD < endJD;
    });
    return held;
}

}  // namespace tramonta
