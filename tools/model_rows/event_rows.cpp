/*
 * Turns one simulated flight into comma-separated text rows. FlyPlan drives the mission state and
 * calls back at the departure, at kick pauses and after passes; the callback copies the state into
 * Row values, which become text after the flight, except for the departure's. The rows therefore
 * come out grouped by kind and not by time: departure, kicks, closest to Mars, closest to the
 * Earth, end.
 */
#include "tools/model_rows/event_rows.h"

#include <cmath>

#include "tools/model_rows/real_text.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/probe_dynamics.h"

namespace rows {

using namespace tramonta;

namespace {

// The state at the end of a frame (or right after Kick 1), with the
// distances computed as the readouts compute them.
struct Row {
    // An empty event marks a closest pass that was never captured; FlyEventRows then leaves that
    // row out.
    std::string event, date;
    long double jd, x, y, vx, vy, mars, earth;
};

Row Capture(const MissionState& m, const std::string& event) {
    return Row{event,
               JDToDateText(static_cast<double>(m.SimJD)),
               m.SimJD,
               m.ProbeX,
               m.ProbeY,
               m.ProbeVX,
               m.ProbeVY,
               ProbeDistance(m, Mars),
               ProbeDistance(m, Earth)};
}

// The order of the columns must match EventHeader.
std::string Text(const Row& r) {
    return r.event + "," + r.date + "," + Real(r.jd) + "," + Real(r.x) + "," + Real(r.y) + "," +
           Real(r.vx) + "," + Real(r.vy) + "," + Real(r.mars) + "," + Real(r.earth);
}

}  // namespace

std::vector<std::string> FlyEventRows(MissionState& m, const MissionPlan& plan,
                                      long double afterDays, const std::function<void()>& pass) {
    std::vector<std::string> out;
    std::vector<Row> kicks;
    Row closestMars{}, closestEarth{};
    // Starting from infinity lets the first finite distance win.
    closestMars.mars = HUGE_VALL;
    closestEarth.earth = HUGE_VALL;
    bool afterKick3 = false;
    long double endJD = 0;
    bool kick4Paused = false;
    FlyPlan(m, plan, [&](FlightEvent event, int kick) {
        switch (event) {
            case FlightEvent::Departure:
                out.push_back(Text(Capture(m, "departure")));
                if (pass) pass();
                return true;
            case FlightEvent::KickPause:
                kicks.push_back(Capture(m, "kick" + std::to_string(kick)));
                // Passes before this pause cannot supply the closest_earth row.
                if (kick == 3) afterKick3 = true;
                if (kick == 4 && !kick4Paused) {
                    kick4Paused = true;
                    // Only the first Kick 4 pause sets the end. With a pause at day 2450000 and
                    // afterDays 10, the callback returns false at the first pass at or beyond day
                    // 2450010.
                    endJD = m.SimJD + afterDays;
                }
                return true;
            case FlightEvent::Pass:
                break;
        }
        if (pass) pass();
        const long double dM = ProbeDistance(m, Mars);
        if (dM < closestMars.mars) closestMars = Capture(m, "closest_mars");
        if (afterKick3 && ProbeDistance(m, Earth) < closestEarth.earth)
            closestEarth = Capture(m, "closest_earth");
        return !(kick4Paused && m.SimJD >= endJD);
    });
    for (const Row& r : kicks) out.push_back(Text(r));
    if (!closestMars.event.empty()) out.push_back(Text(closestMars));
    if (!closestEarth.event.empty()) out.push_back(Text(closestEarth));
    out.push_back(Text(Capture(m, "end")));
    return out;
}

}  // namespace rows
