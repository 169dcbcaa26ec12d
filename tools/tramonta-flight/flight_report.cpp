/*
 * Flies one mission with the flight model and prints its events as CSV, with an optional second
 * CSV of positions sampled along the way. Report and track share one MissionState: the flight
 * advances it, and a callback handed to FlyEventRows reads it to write a track row. The planet
 * table stands apart: it fills a fresh state for one date and flies nothing.
 */
#include "tools/tramonta-flight/flight_report.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "platform/format.h"
#include "tools/command_line/output_file.h"
#include "tools/model_rows/event_rows.h"
#include "tools/model_rows/real_text.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/ephemerides.h"
#include "tramonta/model/mission_file.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/mission_state.h"
#include "tramonta/model/probe_dynamics.h"
#include "tramonta/model/text_file.h"

namespace flight {

using namespace tramonta;
using rows::Real;

namespace {

std::string ClockDate(const MissionState& m) {
    return JDToDateText(static_cast<double>(m.SimJD));
}

// The passes between two track rows: at least one, and a number of days
// beyond any flight's length gives the first row only.
long long TrackPasses(long double everyDays) {
    const long double passes = std::nearbyint(everyDays / FrameDays);
    // The negated comparison also sends NaN this way; the cast below would be undefined for NaN or
    // a value beyond long long.
    if (!(passes < 1e15L)) return std::numeric_limits<long long>::max();
    // An interval of 0 days rounds to 0 passes, which would make the remainder in FlyAndReport a
    // division by zero; it is raised to 1.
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
    // Holds `m` by reference, so each call writes the state of that moment. It dereferences
    // `track` unchecked: call it only when a track file was asked for.
    const auto trackRow = [&] {
        track->Write(ClockDate(m) + "," + Real(m.SimJD) + "," + Real(m.ProbeX) + "," +
                     Real(m.ProbeY) + "," + Real(m.BodyX[Earth]) + "," + Real(m.BodyY[Earth]) +
                     "," + Real(m.BodyX[Mars]) + "," + Real(m.BodyY[Mars]) + "\n");
    };

    std::fprintf(out, "%s\n", rows::EventHeader);
    for (const std::string& row : rows::FlyEventRows(m, options.plan, options.afterDays, [&] {
             if (track && m.FrameCount % trackPasses == 0) trackRow();
         }))
        std::fprintf(out, "%s\n", row.c_str());
    // Reached only once the flight and its report are through: an exception on the way skips the
    // Commit.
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
