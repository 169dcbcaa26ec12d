/*
 * Decides whether a plan works as a mission and names the first reason why not. LimitFailure tests
 * the typed values alone, and only a plan that passes is flown. The observer in CheckPlan then
 * follows the probe's distance from Mars and from the Earth, and the verdict is drawn from those
 * distances after the flight.
 */
#include "tramonta/model/plan_check.h"

#include <cmath>

#include "platform/error.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/flight.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/mission_state.h"
#include "tramonta/model/probe_dynamics.h"

namespace tramonta {

namespace {

double JD(const plat::Date& d) {
    return DateToJD(d.day, d.month, d.year);
}

bool PickerYear(int year) {
    return year >= FirstStartYear && year <= LastStartYear;
}

std::string LimitFailure(const MissionPlan& plan) {
    const long double kick1 = plat::StrToFloat(plan.kick1Speed);
    if (!(kick1 >= EscapeKickMin && kick1 <= Kick1Max)) return "Kick 1 outside 3153.1 to 6000 m/s";
    for (const std::string* s : {&plan.kick2Speed, &plan.kick3Speed, &plan.kick4Speed})
        if (!(std::fabs(plat::StrToFloat(*s)) <= KickLimit)) return "a kick outside ±4000 m/s";
    const CalendarDay start = StartDateOf(plan.startDate);
    if (!PickerYear(start.year) || !PickerYear(plan.kick2Date.year) ||
        !PickerYear(plan.kick3Date.year) || !PickerYear(plan.kick4Date.year))
        return "a date outside 1950 to 2096";
    const double startJD = DateToJD(start.day, start.month, start.year);
    // Strictly rising dates, so two kicks on one day are refused; a stay of exactly MaxStayDays
    // still passes below.
    if (!(startJD < JD(plan.kick2Date) && JD(plan.kick2Date) < JD(plan.kick3Date) &&
          JD(plan.kick3Date) < JD(plan.kick4Date)))
        return "kick dates out of order";
    if (JD(plan.kick3Date) - JD(plan.kick2Date) > MaxStayDays)
        return "a stay at Mars of more than 600 days";
    return "";
}

}  // namespace

PlanCheck CheckPlan(const MissionPlan& plan) {
    PlanCheck check{false, LimitFailure(plan)};
    if (!check.failure.empty()) return check;
    int pauses = 0;  // kick pauses so far
    double endJD = 0;
    // Infinity lets the first measured distance replace it, and a flight that never gets to Kick 3
    // cannot seem to have met the Earth.
    check.closestToEarth = HUGE_VALL;
    FlyPlan(plan, [&](FlightEvent event, int kick) {
        if (event == FlightEvent::KickPause) {
            // The next kick is always `pauses` + 2: with none so far, Kick 2. Any other ends the
            // flight uncounted.
            if (kick != pauses + 2) return false;
            ++pauses;
            if (kick == 4) endJD = static_cast<double>(SimJD) + EarthPassAfterKick4Days;
            return true;
        }
        if (event != FlightEvent::Pass) return true;
        // FlyOn reports a pass before its kick pause, so the pass on which Kick 3 comes due still
        // counts as part of the stay at Mars.
        if (pauses == 1) {
            check.farthestFromMars = std::max(check.farthestFromMars, ProbeDistance(Mars));
            if (check.farthestFromMars > MarsStayRadius) return false;
        }
        // Measured from Kick 3 on, so an approach close enough before Kick 4 already ends the
        // flight as a success.
        if (pauses >= 2)
            check.closestToEarth = std::min(check.closestToEarth, ProbeDistance(Earth));
        if (check.closestToEarth <= EarthPassRadius) return false;  // all shown
        // Without an approach the flight ends EarthPassAfterKick4Days after the pause of Kick 4;
        // `endJD` has no meaning before that.
        return !(pauses == 3 && SimJD >= endJD);
    });
    if (pauses < 2)
        check.failure = check.farthestFromMars > MarsStayRadius
                            ? "leaves Mars before Kick 3"
                            : "the kick pauses do not come in order";
    else if (check.closestToEarth > EarthPassRadius)
        check.failure = "misses the Earth";
    check.ok = check.failure.empty();
    return check;
}

std::string SpeedText(long double metresPerSecond) {
    // Rounding to whole tenths comes first, so that sign and digits agree: -12.5 gives -125 and
    // "-12,5", while -0.04 gives 0 and "0" without a sign. A zero decimal is left out, so 4000
    // gives "4000".
    const long long tenths = std::llround(metresPerSecond * 10);
    const long long whole = std::llabs(tenths) / 10, decimal = std::llabs(tenths) % 10;
    const std::string sign = tenths < 0 ? "-" : "";
    return sign + std::to_string(whole) + (decimal ? "," + std::to_string(decimal) : "");
}

}  // namespace tramonta
