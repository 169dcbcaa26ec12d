#pragma once
// The launch-window chart as SVG, in German: start date across, Kick 1 up,
// and in each cell of the grid the least Kick 1 + Kick 2 of the flights Mars
// holds in it, in colour with a colour bar; the cells no kick holds hatched
// grey. Lines of the least distance from Mars and of the flight time, the
// best start of each launch window and the example missions' starts marked.
#include <string>
#include <vector>

#include "tools/tramonta-flight/launch_windows.h"

namespace flight {

// The grid must be dates in order, each with the same speeds upwards, as
// `options` made them; the aimed flights lie between the grid's speeds.
std::vector<std::string> WindowChart(const std::vector<GridPoint>& grid,
                                     const std::vector<GridPoint>& aimed,
                                     const GridOptions& options);

}  // namespace flight
