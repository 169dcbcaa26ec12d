/*
 * Estimates the kicks of direct flights from the Earth to Mars over a grid of start days and
 * flight lengths. QuickTransferAt works out one pair from the two-body arc between the planets'
 * places; the constructor calls it for each cell, and Cheapest scans the results. A pair without
 * an arc stays an empty cell.
 */
#include "tramonta/planner/launch_chart.h"

#include <algorithm>
#include <cmath>

#include "tramonta/model/mission_run.h"
#include "tramonta/planner/lambert.h"

namespace tramonta {

std::optional<QuickTransfer> QuickTransferAt(const PlanetTable& table, double startJD,
                                             double days) {
    const double arrivalJD = startJD + days;
    const Vec2 earth = table.Position(EarthPlanet, startJD);
    const Vec2 earthVelocity = table.Velocity(EarthPlanet, startJD);
    const Vec2 mars = table.Position(MarsPlanet, arrivalJD);
    const Vec2 marsVelocity = table.Velocity(MarsPlanet, arrivalJD);
    // The probe goes round the Sun the way the planets do.
    const auto arc = Lambert(earth, mars, days * SecondsPerDay, GMSun, Cross(earth, earthVelocity));
    if (!arc) return std::nullopt;
    // The departure's excess speed v far from the Earth comes from the
    // speed sqrt(v^2 + 2 vc^2) at the parking orbit of circular speed vc.
    const long double excess = Norm(arc->departure - earthVelocity);
    // With vc = 4 and v = 2 the root is 6, so the kick is 2.
    const long double kick1 =
        std::sqrt(excess * excess + 2 * (ParkingOrbitSpeed * ParkingOrbitSpeed)) -
        ParkingOrbitSpeed;
    const long double speed = Norm(arc->arrival);
    // Mars's velocity along the probe's path less the probe's speed, so positive when the probe
    // must speed up; the sideways difference is not counted.
    const long double kick2 = Dot(marsVelocity, arc->arrival) / speed - speed;
    return QuickTransfer{.startJD = startJD,
                         .days = days,
                         .kick1 = kick1,
                         .arrival = Norm(arc->arrival - marsVelocity),
                         .kick2 = kick2};
}

// The table's range is computed from firstJD_, which must therefore be declared before table_ in
// the class.
LaunchChart::LaunchChart(double plannedJD)
    : firstJD_(plannedJD - (Columns - 1) / 2 * DayStep),
      table_(firstJD_, firstJD_ + (Columns - 1) * DayStep + LastDays()) {
    cells_.reserve(std::size_t(Columns) * Rows);
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            cells_.push_back(At(firstJD_ + column * DayStep, FirstDays + row * DaysStep));
}

const QuickTransfer* LaunchChart::Cheapest() const {
    const QuickTransfer* best = nullptr;
    // The strict comparison keeps the first of equal totals; the result points into cells_, or is
    // null when every cell is empty.
    for (const auto& cell : cells_)
        if (cell && (!best || cell->Total() < best->Total())) best = &*cell;
    return best;
}

}  // namespace tramonta
