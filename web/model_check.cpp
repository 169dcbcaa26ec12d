// The models as the web pages run them, against the desktop's golden rows:
// the example missions named on the command line and, with "throws", the
// golden throws, each row written by the tools' own row code and compared
// with the row the desktop keeps, every digit. Fails on the first mission or
// throw with a row that differs, printing both.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tools/model_rows/event_rows.h"
#include "tools/model_rows/throw_row.h"
#include "tramonta/model/example_missions.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The lines of a golden file embedded in the program, its header left out.
std::vector<std::string> GoldenLines(const char* path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
}

bool SameRows(const std::string& what, const std::vector<std::string>& expected,
              const std::vector<std::string>& got) {
    bool same = expected.size() == got.size() && !expected.empty();
    for (std::size_t i = 0; i < std::max(expected.size(), got.size()); ++i) {
        const std::string e = i < expected.size() ? expected[i] : "(none)";
        const std::string g = i < got.size() ? got[i] : "(none)";
        if (e == g) continue;
        same = false;
        std::printf("%s:\n  desktop %s\n  page    %s\n", what.c_str(), e.c_str(), g.c_str());
    }
    return same;
}

bool CheckMission(int number, const std::vector<std::string>& golden) {
    const std::string prefix = std::to_string(number) + ",";
    std::vector<std::string> expected;
    for (const std::string& line : golden)
        if (line.rfind(prefix, 0) == 0) expected.push_back(line.substr(prefix.size()));
    tramonta::MissionState m;
    const Clock::time_point start = Clock::now();
    const std::vector<std::string> rows =
        rows::FlyEventRows(m, tramonta::ExampleMissions[number - 1].plan, 30);
    const bool same = SameRows("Beispiel " + std::to_string(number), expected, rows);
    std::printf("Beispiel %d: %zu rows %s, %.2f s\n", number, rows.size(),
                same ? "as on the desktop" : "DIFFER", SecondsSince(start));
    return same;
}

// A golden throw's line: speed_kmh,height_km, then the tool's end row.
bool CheckThrow(const std::string& line) {
    const std::size_t first = line.find(','), second = line.find(',', first + 1);
    radedi::ThrowState s;
    s.StartSpeed = std::strtold(line.substr(0, first).c_str(), nullptr) / radedi::KmhFactor;
    radedi::StartThrow(s, std::atoi(line.substr(first + 1, second - first - 1).c_str()));
    const radedi::ThrowResult result = radedi::RunToEnd(s);
    const bool same = SameRows("Wurf " + line.substr(0, second), {line.substr(second + 1)},
                               {rows::EndRow(s, result)});
    std::printf("Wurf %s: %s\n", line.substr(0, second).c_str(),
                same ? "as on the desktop" : "DIFFERS");
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    bool ok = argc > 1;
    const std::vector<std::string> missions = GoldenLines("/golden/missions.csv");
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "throws") {
            const std::vector<std::string> throws = GoldenLines("/golden/throws.csv");
            ok = !throws.empty() && ok;
            for (const std::string& line : throws) ok = CheckThrow(line) && ok;
        } else {
            const int number = std::atoi(argv[i]);
            ok = number >= 1 && number <= 9 && CheckMission(number, missions) && ok;
        }
    }
    return ok ? 0 : 1;
}
