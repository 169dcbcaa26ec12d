/*
 * Flies a mission pass by pass and reports each step to an observer, whose false return ends the
 * flight at once. FlyPlan converts the plan's texts, launches and sets the planned dates, then
 * hands over to FlyOn, which moves the bodies, ends the pass and fires the kicks that came due.
 */
#include "tramonta/model/flight.h"

#include "platform/error.h"
#include "platform/format.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/mission_run.h"

namespace tramonta {

bool Launch(MissionState& m, double startJD, ExtendedReal kick1) {
    m = MissionState{};
    SetStartBodies(m);
    m.StartJD = startJD;
    m.ProbeEnabled = 1;
    StartRun(m);
    return Depart(m, kick1);
}

void FlyPlan(MissionState& m, const MissionPlan& plan, const FlightObserver& observe) {
    const CalendarDay start = StartDateOf(plan.startDate);
    const ExtendedReal speed[4] = {
        plat::StrToFloat(plan.kick1Speed), plat::StrToFloat(plan.kick2Speed),
        plat::StrToFloat(plan.kick3Speed), plat::StrToFloat(plan.kick4Speed)};
    if (!Launch(m, DateToJD(start), speed[0]))
        throw plat::Error("Kick 1 (" + plan.kick1Speed +
                          " m/s) reicht nicht, um die Erde zu verlassen: mindestens " +
                          plat::FloatToStrF(static_cast<long double>(EscapeKickMin), 15, 1) +
                          " m/s.");
    // These dates must follow Launch, which replaces the whole state: set earlier, they would be 0
    // again.
    m.Kick2JD = DateToJD(plan.kick2Date);
    m.Kick3JD = DateToJD(plan.kick3Date);
    m.Kick4JD = DateToJD(plan.kick4Date);
    if (!observe(FlightEvent::Departure, 1)) return;
    FlyOn(m, {speed[1], speed[2], speed[3]}, observe);
}

void FlyOn(MissionState& m, const std::array<ExtendedReal, 3>& kickSpeeds,
           const FlightObserver& observe) {
    while (!RunOver(m)) {
        MoveBodies(m);
        const KickPauses due = EndPass(m);
        if (!observe(FlightEvent::Pass, 0)) return;
        for (int k = 0; k < 3; ++k) {
            if (!due[k]) continue;
            if (!observe(FlightEvent::KickPause, k + 2)) return;
            // Index 0 stands for Kick 2. EndPass has already set AutoKicks, so FireKick does not
            // take the clock as the kick's date here.
            FireKick(m, k + 2, [&] { return kickSpeeds[k]; });
        }
    }
}

}  // namespace tramonta
