#pragma once
// The probe's two-body orbit about the planet it passes, after a kick along
// its direction of motion at a pause: the orbit's near and far points, and
// the least Kick 2 after which Mars holds the probe.
#include <optional>

#include "tramonta/planner/transfer_estimate.h"

namespace tramonta {

// The probe's position from the planet as the next frame feels it: the model
// holds the planet where the frame starts, one frame on from where the pause
// shows it.
Vec2 FromPlanet(const PauseState& p);

// The nearest and farthest points of the two-body orbit through r with
// velocity w about a body of parameter mu; nothing when it is not bound.
struct Apsides {
    long double near, far;
};
std::optional<Apsides> BoundApsides(Vec2 r, Vec2 w, long double mu);

// The Kick 2 of least magnitude, in whole m/s within ±KickLimit, that fired
// at `at` leaves the probe on a two-body orbit about Mars that stays between
// MarsPassRadius and MarsStayRadius from its centre, as a planned stay must;
// on a tie the braking one. Nothing when no kick holds the probe there: a
// probe too far from Mars, too fast, or moving across its direction of
// flight faster than Mars can hold.
std::optional<long double> HoldingKick2(const PauseState& at);

}  // namespace tramonta
