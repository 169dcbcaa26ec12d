#pragma once
// The launch-window chart as SVG: start date across, Kick 1 speed up, the
// closest approach to Mars in colour with contour lines, and the example
// missions' starts marked.
#include <string>
#include <vector>

#include "tools/tramonta-flight/launch_windows.h"

namespace flight {

// The grid must be dates in order, each with the same speeds upwards.
std::vector<std::string> WindowChart(const std::vector<GridPoint>& grid);

}  // namespace flight
