#pragma once
// How long a run will take, as the tool announces it.
#include <string>

namespace flight {

// Seconds under a minute, else whole minutes, or hours when long; rounded
// up, so that an estimate never promises less than it says.
std::string DurationText(double seconds);

}  // namespace flight
