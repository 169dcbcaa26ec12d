#include "tramonta/model/flight.h"

#include "platform/error.h"
#include "platform/format.h"
#include "tramonta/model/example_missions.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/ephemerides.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/mission_state.h"
#include "tramonta/model/probe_dynamics.h"

namespace tramonta {

MissionPlan ExampleMissionPlan(int number) {
    const ExampleMission& m = ExampleMissions.at(number - 1);
    MissionPlan plan;
    plan.startDay = m.StartDay;
    plan.startMonth = m.StartMonth;
    plan.startYear = m.StartYear;
    plan.kickSpeedText[0] = m.Kick1SpeedText;
    plan.kickSpeedText[1] = m.Kick2SpeedText;
    plan.kickSpeedText[2] = m.Kick3SpeedText;
    plan.kickSpeedText[3] = m.Kick4SpeedText;
    plan.kickDateText[0] = m.Kick2DateText;
    plan.kickDateText[1] = m.Kick3DateText;
    plan.kickDateText[2] = m.Kick4DateText;
    return plan;
}

namespace {

double PlannedJD(const std::string& text) {
    const plat::Date d = plat::StrToDate(text);
    return DateToJD(d.day, d.month, d.year);
}

}  // namespace

void FlyPlan(const MissionPlan& plan,
             const std::function<bool(FlightEvent event, int kick)>& observe) {
    long double speed[4];
    for (int k = 0; k < 4; ++k) speed[k] = plat::StrToFloat(plan.kickSpeedText[k]);
    Kick2JD = PlannedJD(plan.kickDateText[0]);
    Kick3JD = PlannedJD(plan.kickDateText[1]);
    Kick4JD = PlannedJD(plan.kickDateText[2]);
    StartJD = DateToJD(plan.startDay, plan.startMonth, plan.startYear);

    BodyGM[Earth] = 0;
    Paused = 0;
    AutoKicks = 0;
    StopRun = 0;
    FrameCount = 0;
    ProbeEnabled = 1;
    SimJD = StartJD;
    ComputePlanets(static_cast<double>(SimJD));
    DeltaV1 = speed[0];
    if (!EscapesEarth(DeltaV1))
        throw plat::Error("Kick 1 (" + plan.kickSpeedText[0] +
                          " m/s) reicht nicht, um die Erde zu verlassen: mindestens 3153,1 m/s.");
    Depart();
    if (!observe(FlightEvent::Departure, 1)) return;

    const double planned[3] = {Kick2JD, Kick3JD, Kick4JD};
    while (!RunOver()) {
        ComputePlanets(static_cast<double>(SimJD));
        IntegrateProbeFrame(0);
        ReadoutDue = 0;
        AdvanceClock();
        if (!observe(FlightEvent::Pass, 0)) return;
        for (int k = 0; k < 3; ++k) {
            if (!PlannedKickDue(planned[k])) continue;
            AutoKicks = 1;
            if (k == 0) DaysToMars = DaysSince(StartJD);
            if (k == 1) DaysAtMars = DaysSince(Kick2JD);
            if (k == 2) DaysToEarth = DaysSince(Kick3JD);
            if (!observe(FlightEvent::KickPause, k + 2)) return;
            if (k == 1) BodyGM[Earth] = GMEarth;
            ApplyKick(speed[k + 1]);
        }
    }
}

}  // namespace tramonta
