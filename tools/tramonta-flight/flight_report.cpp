#include "tools/tramonta-flight/flight_report.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "platform/format.h"
#include "tools/command_line/output_file.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/ephemerides.h"
#include "tramonta/model/mission_file.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/mission_state.h"
#include "tramonta/model/probe_dynamics.h"
#include "tramonta/model/text_file.h"

namespace flight {

using namespace tramonta;

namespace {

std::string Real(long double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", v);
    return text;
}

std::string ClockDate(const MissionState& m) {
    return JDToDateText(static_cast<double>(m.SimJD));
}

// One row of the report: the state at the end of a frame (or right after
// Kick 1), with the distances computed as the readouts compute them.
struct Row {
    std::string event, date;
    long double jd, x, y, vx, vy, mars, earth;
};

Row Capture(const MissionState& m, const char* event) {
    return Row{event,
               ClockDate(m),
               m.SimJD,
               m.ProbeX,
               m.ProbeY,
               m.ProbeVX,
               m.ProbeVY,
               ProbeDistance(m, Mars),
               ProbeDistance(m, Earth)};
}

void Print(std::FILE* out, const Row& r) {
    std::fprintf(out, "%s,%s,%s,%s,%s,%s,%s,%s,%s\n", r.event.c_str(), r.date.c_str(),
                 Real(r.jd).c_str(), Real(r.x).c_str(), Real(r.y).c_str(), Real(r.vx).c_str(),
                 Real(r.vy).c_str(), Real(r.mars).c_str(), Real(r.earth).c_str());
}

// The passes between two track rows: at least one, and a number of days
// beyond any flight's length gives the first row only.
long long TrackPasses(long double everyDays) {
    const long double passes = std::nearbyint(everyDays / FrameDays);
    if (!(passes < 1e15L)) return std::numeric_limits<long long>::max();
    return std::max(1LL, static_cast<long long>(passes));
}

}  // namespace

MissionPlan PlanOfFile(const std::string& path) {
    return PlanFromLines(ReadTextLines(path));
}

void FlyAndReport(const Options& options, std::FILE* out) {
    std::optional<cli::OutputFile> track;
    MissionState m;
    if (!options.trackFile.empty()) {
        track.emplace(options.trackFile);
        track->Write("date,jd,probe_x_m,probe_y_m,earth_x_m,earth_y_m,mars_x_m,mars_y_m\n");
    }
    const long long trackPasses = TrackPasses(options.everyDays);
    const auto trackRow = [&] {
        track->Write(ClockDate(m) + "," + Real(m.SimJD) + "," + Real(m.ProbeX) + "," +
                     Real(m.ProbeY) + "," + Real(m.BodyX[Earth]) + "," + Real(m.BodyY[Earth]) +
                     "," + Real(m.BodyX[Mars]) + "," + Real(m.BodyY[Mars]) + "\n");
    };

    std::fprintf(out, "event,date,jd,x_m,y_m,vx_m_s,vy_m_s,mars_m,earth_m\n");
    std::vector<Row> kicks;
    Row closestMars{}, closestEarth{};
    closestMars.mars = HUGE_VALL;
    closestEarth.earth = HUGE_VALL;
    bool afterKick3 = false;
    long double endJD = 0;
    bool kick4Paused = false;
    FlyPlan(m, options.plan, [&](FlightEvent event, int kick) {
        switch (event) {
            case FlightEvent::Departure:
                Print(out, Capture(m, "departure"));
                if (track) trackRow();
                return true;
            case FlightEvent::KickPause:
                kicks.push_back(Capture(m, ("kick" + std::to_string(kick)).c_str()));
                if (kick == 3) afterKick3 = true;
                if (kick == 4 && !kick4Paused) {
                    kick4Paused = true;
                    endJD = m.SimJD + options.afterDays;
                }
                return true;
            case FlightEvent::Pass:
                break;
        }
        if (track && m.FrameCount % trackPasses == 0) trackRow();
        const long double dM = ProbeDistance(m, Mars);
        if (dM < closestMars.mars) closestMars = Capture(m, "closest_mars");
        if (afterKick3 && ProbeDistance(m, Earth) < closestEarth.earth)
            closestEarth = Capture(m, "closest_earth");
        return !(kick4Paused && m.SimJD >= endJD);
    });
    for (const Row& r : kicks) Print(out, r);
    if (!closestMars.event.empty()) Print(out, closestMars);
    if (!closestEarth.event.empty()) Print(out, closestEarth);
    Print(out, Capture(m, "end"));
    if (track) track->Commit();
}

void PrintPlanets(const plat::Date& date) {
    MissionState m;
    SetStartBodies(m);
    const double jd = DateToJD(date);
    ComputePlanets(m, jd);
    ComputeEarthDirection(m, jd);
    std::printf("name,value\n");
    const std::pair<const char*, long double> rows[] = {
        {"earth_x", m.BodyX[Earth]},
        {"earth_y", m.BodyY[Earth]},
        {"earth_angle", m.PlanetAngle[EarthPlanet]},
        {"earth_radius", m.PlanetRadius[EarthPlanet]},
        {"mars_x", m.BodyX[Mars]},
        {"mars_y", m.BodyY[Mars]},
        {"mars_angle", m.PlanetAngle[MarsPlanet]},
        {"mars_radius", m.PlanetRadius[MarsPlanet]},
        {"earth_speed", m.PlanetSpeed},
        {"earth_dir_x", m.EarthDirX},
        {"earth_dir_y", m.EarthDirY},
    };
    for (const auto& [name, value] : rows) std::printf("%s,%s\n", name, Real(value).c_str());
}

}  // namespace flight
