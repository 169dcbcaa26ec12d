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
#include "tools/model_rows/throw_row.h"

namespace {

// The heights the window's height bar offers, in km.
constexpr int LeastHeightKm = 1, MostHeightKm = 1000;

const std::string Description =
    R"(Wirft einen Körper aus HEIGHT_KM Höhe über der Erde mit SPEED_KMH waagerecht,
mit der Physik des Radedi-Fensters, und gibt das Ende des Wurfs als CSV aus:

  outcome,steps,sim_time_s,x_m,y_m,distance_m,speed_m_s,range_km

outcome ist "landed" oder "time" (der Wurf lief nach )" +
    cli::NumberText(radedi::TimeLimit) + R"( s noch;
range_km bleibt dann leer).)";

constexpr const char* Footer = R"(Zahlen mit Dezimalpunkt oder Dezimalkomma.

Beispiel: radedi-throw 28000 400 --track bahn.csv --every 50)";

struct Options {
    long double speedKmh = 0.0L;
    int heightKm = 0;
    std::string trackFile;
    long long every = 1;
};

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
            track->Write(std::to_string(step) + "," + rows::StateColumns(state) + "\n");
    });
    if (track) track->Commit();

    std::printf("%s\n%s\n", rows::ThrowHeader, rows::EndRow(state, result).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App tool(Description, "radedi-throw");
    cli::SetUpTool(tool, PROGRAM_VERSION);
    Options opt;
    cli::AddNumber(tool, "SPEED_KMH", opt.speedKmh, "die Geschwindigkeit in km/h",
                   "eine Zahl in km/h")
        ->required();
    cli::AddWholeNumber(tool, "HEIGHT_KM", opt.heightKm,
                        "die Höhe über dem Boden in km, eine ganze Zahl von " +
                            std::to_string(LeastHeightKm) + " bis " + std::to_string(MostHeightKm),
                        LeastHeightKm, MostHeightKm)
        ->required();
    CLI::Option* track =
        cli::AddFileName(tool, "--track", opt.trackFile,
                         "schreibt außerdem alle STEPS Schritte von 0,2 s den Zustand:\n"
                         "steps,sim_time_s,x_m,y_m,distance_m,speed_m_s")
            ->type_name("FILE.csv");
    cli::AddWholeNumber(tool, "--every", opt.every,
                        "die Schritte zwischen zwei Zeilen der Spur (vorgegeben " +
                            std::to_string(Options{}.every) + ")",
                        1)
        ->type_name("STEPS")
        ->needs(track);
    tool.footer(Footer);
    return cli::ToolMain(tool, argc, argv, {{&tool, [&] { return Throw(opt); }}});
}
