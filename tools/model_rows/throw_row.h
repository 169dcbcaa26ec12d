#pragma once
// A throw's state and its last row, as the throw tool prints them and the
// golden rows keep them.
#include <string>

#include "radedi/model/throw_physics.h"
#include "radedi/model/unattended_run.h"

namespace rows {

inline constexpr const char* ThrowHeader =
    "outcome,steps,sim_time_s,x_m,y_m,distance_m,speed_m_s,range_km";

// sim_time_s,x_m,y_m,distance_m,speed_m_s
std::string StateColumns(const radedi::ThrowState& s);

// The row of a throw that has ended.
std::string EndRow(const radedi::ThrowState& s, const radedi::ThrowResult& result);

}  // namespace rows
