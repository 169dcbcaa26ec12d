#pragma once
// A throw run without a window: the same steps and end tests as the
// window's run, with no drawing, readouts, throttle or message processing.
// Used by the command-line tool and the tests.
#include <functional>

#include "radedi/model/throw_physics.h"

namespace radedi {

struct ThrowResult {
    ThrowEnd end = ThrowEnd::None;
    long long steps = 0;
};

// Runs the prepared throw `s` (StartSpeed set, StartThrow called) to its
// end. `afterStep`, if given, is called after every step with its number,
// when `s` holds the state after that step.
ThrowResult RunToEnd(ThrowState& s, const std::function<void(long long step)>& afterStep = {});

}  // namespace radedi
