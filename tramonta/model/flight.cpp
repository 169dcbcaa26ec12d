#include "tramonta/model/flight.h"

#include "platform/error.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/mission_state.h"

namespace tramonta {

namespace {

double PlannedJD(const plat::Date& d) {
    return DateToJD(d.day, d.month, d.year);
}

}  // namespace

void FlyPlan(const MissionPlan& plan, const FlightObserver& observe) {
    ResetMissionState();
    SetStartBodies();
    const CalendarDay start = StartDateOf(plan.startDate);
    const long double speed[4] = {
        plat::StrToFloat(plan.kick1Speed), plat::StrToFloat(plan.kick2Speed),
        plat::StrToFloat(plan.kick3Speed), plat::StrToFloat(plan.kick4Speed)};
    StartJD = DateToJD(start.day, start.month, start.year);
    Kick2JD = PlannedJD(plan.kick2Date);
    Kick3JD = PlannedJD(plan.kick3Date);
    Kick4JD = PlannedJD(plan.kick4Date);
    ProbeEnabled = 1;

    StartRun();
    DeltaV1 = speed[0];
    if (!EscapesEarth(DeltaV1))
        throw plat::Error("Kick 1 (" + plan.kick1Speed +
                          " m/s) reicht nicht, um die Erde zu verlassen: mindestens 3153,1 m/s.");
    Depart();
    if (!observe(FlightEvent::Departure, 1)) return;
    FlyOn({speed[1], speed[2], speed[3]}, observe);
}

void FlyOn(const std::array<long double, 3>& kickSpeeds, const FlightObserver& observe) {
    while (!RunOver()) {
        MoveBodies();
        const KickPauses due = EndPass();
        if (!observe(FlightEvent::Pass, 0)) return;
        for (int k = 0; k < 3; ++k) {
            if (!due[k]) continue;
            if (!observe(FlightEvent::KickPause, k + 2)) return;
            FireKick(k + 2, [&] { return kickSpeeds[k]; });
        }
    }
}

}  // namespace tramonta
