#include "tramonta/planner/planner_flights.h"

#include <algorithm>
#include <cmath>

#include "tramonta/model/calendar.h"
#include "tramonta/model/ephemerides.h"
#include "tramonta/model/flight.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/probe_dynamics.h"
#include "tramonta/planner/mars_reach.h"

namespace tramonta {

namespace {

// A date that never pauses a flight: the day before its start.
plat::Date Unplanned(double startJD) {
    return JDToPickerDate(startJD - 1);
}

// The midnight whose planned kick would pause the run about now.
double PauseDay(const MissionState& m) {
    return std::nearbyint(static_cast<double>(m.SimJD) - 0.6) + 0.5;
}

Vec2 BodyAt(const MissionState& m, Body b) {
    return {m.BodyX[b], m.BodyY[b]};
}

// Watches the probe pass a planet, pass by pass: the closest distance with its
// side, the pauses near the planet with the state one pass before them, and
// when the passage is over.
class PassageWatch {
  public:
    PassageWatch(const MissionState& m, Body body, double untilJD, long double near,
                 PassageEnd end = PassageEnd::Close)
        : m(m), body_(body), until_(untilJD), near_(near), end_(end) {
        approach_.closest = HUGE_VALL;
        approach_.signedClosest = HUGE_VALL;
        approach_.closestJD = 0;
        approach_.closestSpeed = 0;
    }
    // After each pass; false once the passage is over.
    bool Pass() {
        const Vec2 planet = BodyAt(m, body_);
        const long double d = ProbeDistance(m, body_);
        if (started_) {
            const Vec2 planetVelocity = (1 / FrameSeconds) * (planet - previousPlanet_);
            const Vec2 r = Vec2{m.ProbeX, m.ProbeY} - planet;
            const Vec2 v = Vec2{m.ProbeVX, m.ProbeVY} - planetVelocity;
            if (d < approach_.closest) {
                approach_.closest = d;
                approach_.signedClosest = Cross(r, v) >= 0 ? d : -d;
                approach_.closestJD = static_cast<double>(m.SimJD);
                approach_.closestSpeed = Norm(v);
                approach_.atClosest = PauseState{approach_.closestJD,
                                                 {m.ProbeX, m.ProbeY},
                                                 {m.ProbeVX, m.ProbeVY},
                                                 planet,
                                                 planetVelocity};
            }
            const double day = PauseDay(m);
            if (d < near_ && PlannedKickDue(m, day))
                approach_.pauses.push_back(PausePoint{
                    PauseState{
                        day, {m.ProbeX, m.ProbeY}, {m.ProbeVX, m.ProbeVY}, planet, planetVelocity},
                    before_});
        }
        started_ = true;
        previousPlanet_ = planet;
        before_ = m;
        return !Passed(d) && !Inside() && !OutOfReach() && m.SimJD < until_;
    }
    Approach Result() { return std::move(approach_); }

  private:
    // The probe moves away from the planet past its closest approach: a
    // million km farther than there, after a close one; after a distant one,
    // also a quarter farther, which the slow turn of a far flight's distance
    // does not reach before its nearest point.
    bool Passed(long double d) const {
        constexpr long double Close = 2e9L, Receded = 1e9L;
        if (approach_.closest < Close) return d > approach_.closest + Receded;
        return end_ == PassageEnd::First &&
               d > approach_.closest + std::max(Receded, approach_.closest / 4);
    }

    // A first passage toward Mars that has stayed beyond FarFromMars so far,
    // looked at now and then: whether its Sun-only orbit keeps it so to the
    // end of the flight.
    bool OutOfReach() {
        constexpr int LookEvery = 24000;  // passes: 30 days
        if (body_ != Mars || end_ != PassageEnd::First || approach_.closest <= FarFromMars ||
            m.FrameCount % LookEvery != 1)
            return false;
        approach_.staysFar = StaysFarFromMars(m, until_, FarFromMars);
        return approach_.staysFar;
    }

    // The probe can no longer come nearer Mars than it has been, nor within
    // `near` of it: falling sunward inside Mars's orbit by more than that,
    // or on an orbit about the Sun whose far point stays inside Mars's orbit
    // by more than that. Mars's pull on a probe so far off moves the far
    // point by far less than FarPointMargin.
    bool Inside() const {
        if (body_ != Mars) return false;
        const long double MarsPerihelion = MarsSemiMajorAxis * (1 - MarsEccentricity1900);
        constexpr long double FarPointMargin = 1e9L;
        const long double r = std::sqrt(m.ProbeX * m.ProbeX + m.ProbeY * m.ProbeY);
        if (m.ProbeX * m.ProbeVX + m.ProbeY * m.ProbeVY < 0 &&
            r < MarsPerihelion - approach_.closest)
            return true;
        const long double energy = (m.ProbeVX * m.ProbeVX + m.ProbeVY * m.ProbeVY) / 2 - GMSun / r;
        if (!(energy < 0)) return false;
        const long double a = -GMSun / (2 * energy);
        const long double h = m.ProbeX * m.ProbeVY - m.ProbeY * m.ProbeVX;
        const long double farPoint = a * (1 + std::sqrt(std::max(0.0L, 1 - h * h / (GMSun * a))));
        return farPoint + FarPointMargin < MarsPerihelion - std::max(approach_.closest, near_);
    }

    const MissionState& m;
    Body body_;
    double until_;
    long double near_;
    PassageEnd end_;
    bool started_ = false;
    Vec2 previousPlanet_;
    MissionState before_;
    Approach approach_;
};

}  // namespace

Approach FlyToMars(double startJD, const std::string& speedText, double untilJD, long double near,
                   PassageEnd end) {
    const plat::Date none = Unplanned(startJD);
    const MissionPlan plan{JDToDateText(startJD), speedText, none, "0", none, "0", none, "0"};
    MissionState m;
    PassageWatch watch(m, Mars, untilJD, near, end);
    FlyPlan(m, plan,
            [&](FlightEvent event, int) { return event != FlightEvent::Pass || watch.Pass(); });
    return watch.Result();
}

std::vector<PausePoint> FlyStay(const PausePoint& kick2, long double dv2, long double radius,
                                double lastDay) {
    MissionState m = kick2.before;
    m.Kick2JD = kick2.state.day;
    std::vector<PausePoint> pauses;
    MissionState before;
    Vec2 previousMars;
    bool kicked = false;
    FlyOn(m, {dv2, 0, 0}, [&](FlightEvent event, int) {
        if (event == FlightEvent::KickPause) {
            kicked = true;
            return true;
        }
        const Vec2 mars = BodyAt(m, Mars);
        if (kicked) {
            if (ProbeDistance(m, Mars) > radius) return false;
            const double day = PauseDay(m);
            if (PlannedKickDue(m, day))
                pauses.push_back(PausePoint{PauseState{day,
                                                       {m.ProbeX, m.ProbeY},
                                                       {m.ProbeVX, m.ProbeVY},
                                                       mars,
                                                       (1 / FrameSeconds) * (mars - previousMars)},
                                            before});
        }
        previousMars = mars;
        before = m;
        return m.SimJD < lastDay + 0.2;
    });
    return pauses;
}

Approach FlyHome(const PausePoint& kick3, long double dv2, long double dv3, double untilJD,
                 long double near) {
    MissionState m = kick3.before;
    m.Kick3JD = kick3.state.day;
    PassageWatch watch(m, Earth, untilJD, near);
    bool kicked = false;
    FlyOn(m, {dv2, dv3, 0}, [&](FlightEvent event, int) {
        if (event == FlightEvent::KickPause) kicked = true;
        return event != FlightEvent::Pass || !kicked || watch.Pass();
    });
    return watch.Result();
}

bool FlyHeld(const PausePoint& kick4, const std::array<long double, 3>& kicks, long double nearest,
             long double farthest, double days) {
    MissionState m = kick4.before;
    m.Kick4JD = kick4.state.day;
    long double endJD = HUGE_VALL;
    bool held = true;
    FlyOn(m, {kicks[0], kicks[1], kicks[2]}, [&](FlightEvent event, int) {
        if (event == FlightEvent::KickPause) {
            endJD = m.SimJD + days;
            return true;
        }
        const long double d = ProbeDistance(m, Earth);
        held = d >= nearest && (d <= farthest || endJD == HUGE_VALL);
        return held && m.SimJD < endJD;
    });
    return held;
}

}  // namespace tramonta
