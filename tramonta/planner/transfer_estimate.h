#pragma once
// First estimates for the planner from two-body arcs: the probe on a Sun-only
// ellipse from its departure until it crosses the orbit of the target planet
// (or, where it only just falls short of it, reaches its far or near point),
// and its closest approach to the planet near there, found from that point
// by straight-line steps along the arc. They only seed the search; the model
// decides.
#include <vector>

#include "tramonta/model/mission_state.h"
#include "tramonta/planner/conic.h"

namespace tramonta {

// Positions and velocities of Earth and Mars from the model's ephemeris,
// tabulated every quarter day over a span and interpolated linearly.
class PlanetTable {
  public:
    PlanetTable(double firstJD, double lastJD);
    Vec2 Position(Planet p, double jd) const;
    Vec2 Velocity(Planet p, double jd) const;

  private:
    static constexpr double Step = 0.25;
    struct Row {
        Vec2 at[2];
    };
    double first_;
    std::vector<Row> rows_;
};

// A straight-line estimate of a passage: when, how close on which side
// (positive: the probe passes to the left of the planet, seen along its
// relative motion), how fast relative to the planet, and how much of that
// no kick along the probe's direction of flight can cancel.
struct Passage {
    double jd;
    long double signedMiss;
    long double relativeSpeed;
    long double crossSpeed;
};

// The passages of an arc that starts at `epochJD` at the crossings of the
// planet's orbit, going out and coming in, within `maxDays`; an arc that does
// not reach the orbit passes at its apsis nearest it, twice. An entry of
// nothing (relativeSpeed 0) where the steps find no passage within the days.
std::vector<Passage> Passages(const Ellipse& arc, double epochJD, Planet planet,
                              const PlanetTable& table, double maxDays);

// A Kick 1 speed at which the Sun-only arc from the model's departure meets
// Mars, with the passage there and the change of the miss per m/s.
struct Kick1Estimate {
    long double speed;
    Passage arrival;
    long double missPerSpeed;
};

// Every such speed between `low` and `high`, sampled every `step` m/s; the
// arrivals that a kick can stop best first.
std::vector<Kick1Estimate> Kick1Estimates(double startJD, long double low, long double high,
                                          long double step, const PlanetTable& table);

// Whether Kick 2 can hold a probe that arrives so on its way in, a day or
// so before the passage: within the kick limit along its direction of
// flight, and slow enough across it to stay near Mars.
bool HeldOnTheWayIn(const Passage& arrival);

// Whether Kick 2 may hold it at all: fired close to the nearest point of a
// close passage, where Mars's pull helps.
bool MayBeHeld(const Passage& arrival);

// The probe's state at a planned kick's pause, with the planet it is near.
struct PauseState {
    double day;  // the planned date's midnight
    Vec2 probe, velocity, planet, planetVelocity;
};

// A Kick 3 at a pause that sends the probe from Mars to the Earth.
struct ReturnEstimate {
    std::size_t pause;  // index into the pauses
    long double speed;
    Passage arrival;
    long double missPerSpeed;
};

// Every Kick 3 speed within ±limit that meets the Earth within `maxDays`,
// over all the pauses; the smallest speeds first.
std::vector<ReturnEstimate> ReturnEstimates(const std::vector<PauseState>& pauses,
                                            long double limit, const PlanetTable& table,
                                            double maxDays);

// The velocity after a kick of dv along the probe's direction of motion.
Vec2 Kicked(Vec2 velocity, long double dv);

}  // namespace tramonta
