#pragma once
// The launch-window chart as SVG, in German: start date across, Kick 1 up,
// and in each cell of the grid what reaching Mars costs, Kick 1 + Kick 2, in
// colour with a colour bar: the least of the flights Mars holds in it, those
// cells dotted, or else an estimate from the cell's own flight as if aimed;
// the cells whose flights never come near Mars hatched grey. Lines of the
// least distance from Mars and of the flight time, the planner's best start
// of each launch window and the example missions' starts marked.
#include <string>
#include <vector>

#include "tools/tramonta-flight/best_starts.h"
#include "tools/tramonta-flight/launch_windows.h"

namespace flight {

// The grid must be dates in order, each with the same speeds upwards, as
// `options` made them; the aimed flights lie between the grid's speeds.
std::vector<std::string> WindowChart(const std::vector<GridPoint>& grid,
                                     const std::vector<GridPoint>& aimed,
                                     const std::vector<BestStart>& best,
                                     const GridOptions& options);

}  // namespace flight
