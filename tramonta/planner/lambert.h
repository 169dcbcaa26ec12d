#pragma once
// Lambert's problem in the plane of the model: the two-body arc about a
// central body that leads from one place to another in a given time.
#include <optional>

#include "tramonta/planner/plane_vector.h"

namespace tramonta {

// The velocities at both ends of an arc.
struct LambertArc {
    Vec2 departure, arrival;
};

// The single-revolution elliptic arc from r1 to r2 in `seconds` about a body
// of parameter mu, going round in the sense of `sense` (positive: counter-
// clockwise, the sense of Cross(r1, r2) > 0 for a short arc). Nothing where
// no ellipse of less than one revolution is slow enough (a parabola or
// hyperbola would be needed), or where the ends lie on one line through the
// body, which leaves the arc's plane undecided.
std::optional<LambertArc> Lambert(Vec2 r1, Vec2 r2, long double seconds, long double mu,
                                  long double sense);

}  // namespace tramonta
