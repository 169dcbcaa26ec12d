#pragma once
// Two-body orbits for the planner's first estimates: the probe under the Sun
// alone on an ellipse (Kepler's equation), and the escape asymptote of a
// hyperbola about a planet. Only estimates: every plan is judged by flying
// the model.
#include <optional>
#include <vector>

#include "tramonta/planner/plane_vector.h"

namespace tramonta {

class Ellipse {
  public:
    // The orbit through r with velocity v about a body of parameter mu;
    // nothing when the orbit is not bound.
    static std::optional<Ellipse> Through(Vec2 r, Vec2 v, long double mu);

    // The position and velocity `seconds` after the epoch, from one solution
    // of Kepler's equation.
    struct Motion {
        Vec2 position, velocity;
    };
    Motion At(long double seconds) const;
    // The times within one revolution after the epoch at which the orbit
    // reaches `radius` going out (first) and coming in (second); where it
    // never does, the time of the apsis that comes nearest, twice: a grazing
    // arc meets a planet there.
    std::vector<long double> TimesAtRadius(long double radius) const;
    long double Perihelion() const { return a_ * (1 - e_); }

  private:
    long double EccentricAnomaly(long double seconds) const;
    // Turned by the angle of the near point, omega_.
    Vec2 Turned(Vec2 a) const;
    long double mu_, a_, e_, omega_, sense_, n_, m0_;
    long double b_, cosOmega_, sinOmega_;  // the semi-minor axis; omega_'s cosine and sine
};

// The direction in which a probe at r with velocity v leaves a planet of
// parameter mu: the outgoing asymptote of its hyperbola. With the speed at
// infinity; nothing when the probe is bound.
struct Escape {
    Vec2 direction;
    long double speed;
};
std::optional<Escape> EscapeAsymptote(Vec2 r, Vec2 v, long double mu);

}  // namespace tramonta
