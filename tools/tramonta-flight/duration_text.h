#pragma once
// How long a run will take, as the tool announces it.
#include <string>

namespace flight {

// Seconds, rounded up, under two minutes; from then on the nearest whole
// minute, or hour from two hours: from 4 s on the figure is never more than
// a quarter off the estimate (rounded up to whole minutes, 61 s would be
// told as 2 minutes).
std::string DurationText(double seconds);

}  // namespace flight
