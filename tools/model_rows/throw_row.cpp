/*
 * Joins a throw's numbers into comma-separated columns, EndRow wrapping those of StateColumns in
 * outcome, step count and range.
 */
#include "tools/model_rows/throw_row.h"

#include "tools/model_rows/real_text.h"

namespace rows {

std::string StateColumns(const radedi::ThrowState& s) {
    return Real(s.SimTime) + "," + Real(s.PosX) + "," + Real(s.PosY) + "," + Real(s.Distance) +
           "," + Real(s.Speed);
}

std::string EndRow(const radedi::ThrowState& s, const radedi::ThrowResult& result) {
    const bool landed = result.end == radedi::ThrowEnd::Landed;
    // A throw that has not landed leaves the range empty but keeps its comma, so the row still has
    // eight columns.
    return std::string(landed ? "landed" : "time") + "," + std::to_string(result.steps) + "," +
           StateColumns(s) + "," + (landed ? Real(radedi::LandingRange(s)) : "");
}

}  // namespace rows
