#pragma once
// The event rows of a flight, as the flight tool prints them and the golden
// rows keep them: departure, each kick's pause, the closest passes of Mars
// and (after Kick 3) of the Earth, and the end, afterDays past the Kick 4
// pause.
#include <functional>
#include <string>
#include <vector>

#include "tramonta/model/flight.h"

namespace rows {

inline constexpr const char* EventHeader = "event,date,jd,x_m,y_m,vx_m_s,vy_m_s,mars_m,earth_m";

// Flies the plan in m, firing each of Kicks 2 to 4 at its automatic pause;
// `pass` is called after the departure and after every pass.
std::vector<std::string> FlyEventRows(tramonta::MissionState& m, const tramonta::MissionPlan& plan,
                                      long double afterDays,
                                      const std::function<void()>& pass = {});

}  // namespace rows
