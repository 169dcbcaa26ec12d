#pragma once
// The launch-window chart's quick method: for a start date and a flight
// time, the two-body arc about the Sun from the Earth's place to Mars's
// (Lambert's problem), and the speed changes it takes to leave the Earth's
// 500 km orbit on it and to stay with Mars at its end. Not the model's
// flight: the model leaves along the Earth's direction of motion, this arc
// in whatever direction it needs; it shows where a window's cheap flights
// lie.
#include <optional>
#include <vector>

#include "tramonta/planner/transfer_estimate.h"

namespace tramonta {

struct QuickTransfer {
    double startJD, days;
    // Kick 1 as the model's departure takes it: from the 500 km orbit to
    // the arc's speed relative to the Earth far from it.
    long double kick1;
    // The arc's speed relative to Mars on arrival: what a probe must lose
    // to stay with Mars.
    long double arrival;
    // Kick 2 along the direction of flight that leaves the least speed
    // relative to Mars, as the model fires it.
    long double kick2;
    long double Total() const { return kick1 + arrival; }
};

// The quick transfer leaving on `startJD` and arriving `days` later; nothing
// where no elliptic arc of less than one revolution takes that long.
std::optional<QuickTransfer> QuickTransferAt(const PlanetTable& table, double startJD, double days);

// A grid of quick transfers: start dates across, flight times up.
class LaunchChart {
  public:
    // Start dates every two days within 40 days of `plannedJD`, flight
    // times from 100 to 451 days every 9 days.
    explicit LaunchChart(double plannedJD);

    static constexpr int Columns = 41, Rows = 40;
    static constexpr double DayStep = 2, FirstDays = 100, DaysStep = 9;
    double FirstJD() const { return firstJD_; }
    double LastJD() const { return firstJD_ + (Columns - 1) * DayStep; }
    static constexpr double LastDays() { return FirstDays + (Rows - 1) * DaysStep; }

    const std::optional<QuickTransfer>& Cell(int column, int row) const {
        return cells_[std::size_t(row) * Columns + std::size_t(column)];
    }
    // The cell that takes the least speed change in all; none where no arc
    // joins the planets.
    const QuickTransfer* Cheapest() const;
    // The quick transfer of any start date and flight time within the chart.
    std::optional<QuickTransfer> At(double startJD, double days) const {
        return QuickTransferAt(table_, startJD, days);
    }

  private:
    double firstJD_;
    PlanetTable table_;
    std::vector<std::optional<QuickTransfer>> cells_;
};

}  // namespace tramonta
