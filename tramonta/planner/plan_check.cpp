/*
 * Judges a mission plan in two stages: its own numbers and dates first, then a whole flight on a
 * local MissionState, watched through a callback. The callback counts the kick pauses, and that
 * count decides which distances are judged on each pass. An empty failure text stands for success
 * throughout. The speed helpers at the end put every speed through one rounding, so that a
 * computed kick equals the one read back from its text.
 */
#include "tramonta/planner/plan_check.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/error.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/flight.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/mission_state.h"
#include "tramonta/model/probe_dynamics.h"

namespace tramonta {

namespace {

// A limit as the messages write it: 3153.1, 6000.
std::string Decimal(long double v) {
    // A stream drops trailing zeros, where std::to_string would write 6000.000000.
    std::ostringstream text;
    text << static_cast<double>(v);
    return text.str();
}

bool PickerYear(int year) {
    return year >= FirstStartYear && year <= LastStartYear;
}

std::string LimitFailure(const MissionPlan& plan) {
    const long double kick1 = plat::StrToFloat(plan.kick1Speed);
    // Written as a negated range so that a NaN fails too.
    if (!(kick1 >= EscapeKickMin && kick1 <= Kick1Max))
        return "Kick 1 outside " + Decimal(EscapeKickMin) + " to " + Decimal(Kick1Max) + " m/s";
    for (const std::string* s : {&plan.kick2Speed, &plan.kick3Speed, &plan.kick4Speed})
        if (!(std::fabs(plat::StrToFloat(*s)) <= KickLimit))
            return "a kick outside ±" + Decimal(KickLimit) + " m/s";
    const CalendarDay start = StartDateOf(plan.startDate);
    if (!PickerYear(start.year) || !PickerYear(plan.kick2Date.year) ||
        !PickerYear(plan.kick3Date.year) || !PickerYear(plan.kick4Date.year))
        return "a date outside " + std::to_string(FirstStartYear) + " to " +
               std::to_string(LastStartYear);
    const double startJD = DateToJD(start);
    // Strictly increasing: two kicks on the same day fail.
    if (!(startJD < DateToJD(plan.kick2Date) &&
          DateToJD(plan.kick2Date) < DateToJD(plan.kick3Date) &&
          DateToJD(plan.kick3Date) < DateToJD(plan.kick4Date)))
        return "kick dates out of order";
    if (DateToJD(plan.kick3Date) - DateToJD(plan.kick2Date) > MaxStayDays)
        return "a stay at Mars of more than " + std::to_string(MaxStayDays) + " days";
    return "";
}

}  // namespace

PlanCheck CheckPlan(const MissionPlan& plan) {
    PlanCheck check{false, LimitFailure(plan)};
    if (!check.failure.empty()) return check;
    int pauses = 0;  // kick pauses so far
    long double kick4JD = 0, endJD = 0, passJD = 0;
    // The Earth's distance one pass back, and whether it was falling then;
    // the same from the Kick 4 pause on, where the kick may turn the probe.
    long double previousEarth = HUGE_VALL, previousAfterKick4 = HUGE_VALL;
    bool falling = false, fallingAfterKick4 = false;
    // Returns false so that `return fail(...)` both keeps the reason and ends the flight.
    const auto fail = [&](const char* why) {
        check.failure = why;
        return false;
    };
    MissionState m;
    FlyPlan(m, plan, [&](FlightEvent event, int kick) {
        if (event == FlightEvent::KickPause) {
            // Kick 1 has no pause here: with none counted yet the first must be Kick 2's.
            if (kick != pauses + 2) return fail("the kick pauses do not come in order");
            ++pauses;
            if (kick != 4) return true;
            kick4JD = m.SimJD;
            endJD = m.SimJD + HoldDays;
            check.earthAtKick4 = ProbeDistance(m, Earth);
            previousAfterKick4 = check.earthAtKick4;
            // Zero means no pass found yet. A pass 0.3 days before this pause exceeds the 0.1
            // allowed and fails.
            if (passJD != 0) {
                check.kick4AfterPass = static_cast<double>(kick4JD - passJD);
                if (check.kick4AfterPass > Kick4AfterPassDays)
                    return fail("Kick 4 fires after the probe has passed the Earth");
            }
            return true;
        }
        if (event != FlightEvent::Pass) return true;
        const long double mars = ProbeDistance(m, Mars);
        // Updated before the test, so a failing plan still shows the distance that failed it.
        check.closestToMars = std::min(check.closestToMars, mars);
        if (mars < MarsPassRadius) return fail("passes less than 200 km above Mars");
        if (pauses == 1) {
            check.farthestFromMars = std::max(check.farthestFromMars, mars);
            if (mars > MarsStayRadius) return fail("leaves Mars before Kick 3");
        }
        // The Earth counts only from the Kick 3 pause on; otherwise the departure would set
        // closestToEarth.
        if (pauses < 2) return true;
        const long double earth = ProbeDistance(m, Earth);
        check.closestToEarth = std::min(check.closestToEarth, earth);
        if (earth < EarthPassRadius) return fail("passes less than 200 km above the Earth");
        // The distance fell and now no longer does, so the nearest point was one frame back:
        // 50,000, 30,000, then 32,000 km dates the pass at the 30,000. Only the first such point
        // within EarthHoldRadius is kept.
        if (passJD == 0 && falling && earth >= previousEarth && previousEarth < EarthHoldRadius) {
            passJD = m.SimJD - FrameDays;
            // The pass came to light after the pause: Kick 4 at day 10.0 and the pass at 10.3 give
            // -0.3.
            if (pauses == 3) check.kick4AfterPass = static_cast<double>(kick4JD - passJD);
        }
        falling = earth < previousEarth;
        previousEarth = earth;
        if (pauses < 3) return true;
        // Only the first nearest point after Kick 4 is kept; the figure stays NAN until the
        // distance has fallen and risen again.
        if (std::isnan(check.kick4BeforeNextPass) && fallingAfterKick4 &&
            earth >= previousAfterKick4)
            check.kick4BeforeNextPass = static_cast<double>(m.SimJD - FrameDays - kick4JD);
        fallingAfterKick4 = earth < previousAfterKick4;
        previousAfterKick4 = earth;
        check.farthestFromEarth = std::max(check.farthestFromEarth, earth);
        if (earth > EarthHoldRadius) return fail("is not held by the Earth after Kick 4");
        // Ends the flight at the full hold time with no failure set, which is why success is read
        // from the text.
        return m.SimJD < endJD;
    });
    // Catches a flight that ended before Kick 4's pause without failing any test.
    if (check.failure.empty() && pauses < 3) check.failure = "the kick pauses do not come in order";
    check.ok = check.failure.empty();
    return check;
}

std::string SpeedText(long double metresPerSecond) {
    // Works in whole tenths: 1500.04 gives 15000 and "1500", -12.34 gives -123 and "-12,3". The
    // sign is kept apart, since the whole part of -0.4 is 0 and would lose it.
    const long long tenths = std::llround(metresPerSecond * 10);
    const long long whole = std::llabs(tenths) / 10, decimal = std::llabs(tenths) % 10;
    const std::string sign = tenths < 0 ? "-" : "";
    return sign + std::to_string(whole) + (decimal ? "," + std::to_string(decimal) : "");
}

long double FlownSpeed(long double metresPerSecond) {
    return plat::StrToFloat(SpeedText(metresPerSecond));
}

}  // namespace tramonta
