// radedi-throw SPEED_KMH HEIGHT_KM [--track FILE.csv] [--every STEPS]
// radedi-throw --help | --version
//
// Runs one throw with the physics of the window, without a window, and
// prints the outcome as CSV: a header and one row with the state of the last
// step and the range (empty when the time ran out). With --track it also
// writes the state every STEPS steps to FILE.csv.
//
// The program never sets a locale, so printf stays in the C locale and the
// reals are written with a decimal point whatever the environment says. The
// numbers are read with a decimal point or a decimal comma ("7672.5" or
// "7672,5").
#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>
#include <string>

#include "radedi/model/throw_physics.h"
#include "radedi/model/unattended_run.h"
#include "tools/command_line/number_argument.h"
#include "tools/command_line/option_values.h"
#include "tools/command_line/output_file.h"
#include "tools/command_line/tool_main.h"

namespace {

// The heights the window's height bar offers, in km.
constexpr int LeastHeightKm = 1, MostHeightKm = 1000;

const std::string Description =
    R"(Throws a body horizontally from HEIGHT_KM above the Earth with SPEED_KMH,
with the physics of the Radedi window, and prints the end of the throw as CSV:

  outcome,steps,sim_time_s,x_m,y_m,distance_m,speed_m_s,range_km

outcome is "landed" or "time" (the throw was still going after )" +
    cli::NumberText(radedi::TimeLimit) + R"( s; its
range_km is then empty).)";

constexpr const char* Footer = R"(Numbers take a decimal point or a decimal comma.

Example: radedi-throw 28000 400 --track orbit.csv --every 50)";

struct Options {
    long double speedKmh = 0.0L;
    int heightKm = 0;
    std::string trackFile;
    long long every = 1;
};

std::string Real(long double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.21Lg", v);
    return buf;
}

std::string StateColumns(const radedi::ThrowState& s) {
    return Real(s.SimTime) + "," + Real(s.PosX) + "," + Real(s.PosY) + "," + Real(s.Distance) +
           "," + Real(s.Speed);
}

// Runs the throw and prints its end; returns the exit status.
int Throw(const Options& opt) {
    std::optional<cli::OutputFile> track;
    if (!opt.trackFile.empty()) {
        track.emplace(opt.trackFile);
        track->Write("steps,sim_time_s,x_m,y_m,distance_m,speed_m_s\n");
    }

    radedi::ThrowState state;
    state.StartSpeed = opt.speedKmh / radedi::KmhFactor;
    radedi::StartThrow(state, opt.heightKm);
    const radedi::ThrowResult result = radedi::RunToEnd(state, [&](long long step) {
        if (track && step % opt.every == 0)
            track->Write(std::to_string(step) + "," + StateColumns(state) + "\n");
    });
    if (track) track->Commit();

    const bool landed = result.end == radedi::ThrowEnd::Landed;
    std::printf("outcome,steps,sim_time_s,x_m,y_m,distance_m,speed_m_s,range_km\n");
    std::printf("%s,%lld,%s,%s\n", landed ? "landed" : "time", result.steps,
                StateColumns(state).c_str(),
                landed ? Real(radedi::LandingRange(state)).c_str() : "");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App tool(Description, "radedi-throw");
    cli::SetUpTool(tool, PROGRAM_VERSION);
    Options opt;
    cli::AddNumber(tool, "SPEED_KMH", opt.speedKmh, "the speed in km/h", "eine Zahl in km/h")
        ->required();
    cli::AddWholeNumber(tool, "HEIGHT_KM", opt.heightKm,
                        "the height above the ground in km, a whole number from " +
                            std::to_string(LeastHeightKm) + " to " + std::to_string(MostHeightKm),
                        LeastHeightKm, MostHeightKm)
        ->required();
    CLI::Option* track = cli::AddFileName(tool, "--track", opt.trackFile,
                                          "also writes the state every STEPS steps of 0.2 s:\n"
                                          "steps,sim_time_s,x_m,y_m,distance_m,speed_m_s")
                             ->type_name("FILE.csv");
    cli::AddWholeNumber(
        tool, "--every", opt.every,
        "the distance between two track rows (default " + std::to_string(Options{}.every) + ")", 1)
        ->type_name("STEPS")
        ->needs(track);
    tool.footer(Footer);
    return cli::ToolMain(tool, argc, argv, {{&tool, [&] { return Throw(opt); }}});
}
