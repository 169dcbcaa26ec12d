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

// Runs the prepared throw (StartSpeed set, StartThrow called) to its end.
// `afterStep`, if given, sees the state after every step with its number.
ThrowResult RunToEnd(const std::function<void(long long step)>& afterStep = {});

}  // namespace radedi
