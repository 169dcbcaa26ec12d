// radedi-throw SPEED_KMH HEIGHT_KM [--track FILE.csv --every STEPS]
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
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "platform/error.h"
#include "radedi/model/throw_physics.h"
#include "radedi/model/unattended_run.h"
#include "tools/command_line/number_argument.h"

namespace {

constexpr const char* kUsage =
    "usage: radedi-throw SPEED_KMH HEIGHT_KM [--track FILE.csv --every STEPS]";

constexpr const char* kHelp = R"(
Throws a body horizontally from HEIGHT_KM (a whole number from 1 to 1000)
above the Earth with SPEED_KMH (km/h), with the
physics of the Radedi window, and prints the end of the throw as CSV:

  outcome,steps,sim_time_s,x_m,y_m,distance_m,speed_m_s,range_km

outcome is "landed" or "time" (the throw was still going after 2e7 s; its
range_km is then empty).

  --track FILE.csv   also writes the state every STEPS steps of 0.2 s:
                     steps,sim_time_s,x_m,y_m,distance_m,speed_m_s
  --every STEPS      the distance between two track rows (default 1)
  --help             prints this text
  --version          prints the program's name and version

Numbers take a decimal point or a decimal comma.

Example: radedi-throw 28000 400 --track orbit.csv --every 50
)";

struct Options {
    long double speedKmh = 0.0L;
    int heightKm = 0;
    std::string trackFile;
    long long every = 1;
};

Options ParseArguments(int argc, char** argv) {
    if (argc < 3) throw plat::Error("SPEED_KMH and HEIGHT_KM are required");
    Options opt;
    opt.speedKmh = cli::Number("SPEED_KMH", argv[1], "a number of km/h");
    opt.heightKm = cli::WholeNumber("HEIGHT_KM", argv[2], 1, 1000);

    bool everyGiven = false;
    for (int i = 3; i < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag != "--track" && flag != "--every")
            throw plat::Error("unknown argument '" + std::string(flag) + "'");
        if (i + 1 >= argc) throw plat::Error(std::string(flag) + " needs a value");
        const std::string value = argv[i + 1];
        if (flag == "--track") {
            if (value.empty()) throw plat::Error("--track needs a file name");
            opt.trackFile = value;
        } else {
            opt.every =
                cli::WholeNumber("--every", value, 1, std::numeric_limits<long long>::max());
            everyGiven = true;
        }
    }
    if (everyGiven && opt.trackFile.empty()) throw plat::Error("--every needs --track");
    return opt;
}

std::string Real(long double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.21Lg", v);
    return buf;
}

std::string StateColumns(const radedi::ThrowState& s) {
    return Real(s.SimTime) + "," + Real(s.PosX) + "," + Real(s.PosY) + "," + Real(s.Distance) +
           "," + Real(s.Speed);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::printf("%s\n%s", kUsage, kHelp);
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::printf("radedi-throw %s\n", PROGRAM_VERSION);
        return 0;
    }
    Options opt;
    try {
        opt = ParseArguments(argc, argv);
    } catch (const plat::Error& bad) {
        std::fprintf(stderr, "radedi-throw: %s; %s\n", bad.what(), kUsage);
        return 2;
    }

    std::FILE* track = nullptr;
    if (!opt.trackFile.empty()) {
        track = std::fopen(opt.trackFile.c_str(), "w");
        if (!track) {
            std::fprintf(stderr, "radedi-throw: cannot write the track file '%s'\n",
                         opt.trackFile.c_str());
            return 2;
        }
        std::fputs("steps,sim_time_s,x_m,y_m,distance_m,speed_m_s\n", track);
    }

    radedi::ThrowState state;
    state.StartSpeed = opt.speedKmh / radedi::KmhFactor;
    radedi::StartThrow(state, opt.heightKm);
    const radedi::ThrowResult result = radedi::RunToEnd(state, [&](long long step) {
        if (track && step % opt.every == 0)
            std::fprintf(track, "%lld,%s\n", step, StateColumns(state).c_str());
    });
    if (track && std::fclose(track) != 0) {
        std::fprintf(stderr, "radedi-throw: cannot write the track file '%s'\n",
                     opt.trackFile.c_str());
        return 1;
    }

    const bool landed = result.end == radedi::ThrowEnd::Landed;
    std::printf("outcome,steps,sim_time_s,x_m,y_m,distance_m,speed_m_s,range_km\n");
    std::printf("%s,%lld,%s,%s\n", landed ? "landed" : "time", result.steps,
                StateColumns(state).c_str(),
                landed ? Real(radedi::LandingRange(state)).c_str() : "");
    return 0;
}
