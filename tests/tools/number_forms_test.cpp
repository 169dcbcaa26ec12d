// Every number option of the command-line tools, with the number written with
// a decimal point, with a decimal comma, without a separator and with an
// exponent: each form of one value gives the same exit status and the same
// output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../tool_runner.h"

namespace {

struct Row {
    const char* program;
    // The arguments; each % stands for the number, TRACK for a track file.
    std::string args;
    // One value in its forms.
    std::vector<std::string> forms;
    int status;
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// The status, standard output and track file of one run.
struct Outcome {
    int status;
    std::string out, track;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome RunForm(const Row& row, const std::string& form) {
    const std::string track =
        std::filesystem::temp_directory_path() / ("number-forms-" + std::to_string(::getpid()));
    const ToolResult r =
        RunToolWords(row.program, Replaced(Replaced(row.args, "%", form), "TRACK", track));
    std::ifstream in(track);
    Outcome o{r.status, r.out, std::string(std::istreambuf_iterator<char>(in), {})};
    std::filesystem::remove(track);
    if (o.status != row.status) ADD_FAILURE() << row.args << " with " << form << ": " << r.err;
    return o;
}

const char* const Flight = TRAMONTA_FLIGHT;
const char* const Throw = RADEDI_THROW;

const Row Rows[] = {
    {Flight, "mission % --after-days 1", {"2", "2,0"}, 0},
    {Flight,
     "mission 1 --after-days % --track TRACK --every %",
     {"0.5", "0,5", "5e-1", "0,05e1"},
     0},
    {Flight,
     "windows 01.06.2003 01.06.2003 --speeds %",
     {"3500.5:3550:24.5", "3500,5:3550:24,5", "35005e-1:3550:245e-1", "3,5005e3:3,55e3:2,45e1"},
     0},
    {Flight, "windows 01.06.2003 08.06.2003 --speeds 3500:3500:1 --step %", {"7", "7.0", "7,0"}, 0},
    {Flight, "windows 01.06.2003 01.06.2003 --speeds 3500:3500:1 --jobs %", {"1", "1.0", "1,0"}, 0},
    {Throw, "% 400", {"20000.5", "20000,5", "200005e-1", "2,00005e4"}, 0},
    {Throw, "20000 %", {"400", "400.0", "400,0", "4e2", "4,0e2"}, 0},
    {Throw, "20000 400 --track TRACK --every %", {"1000", "1000.0", "1000,0", "1e3"}, 0},
    // A whole number with a fraction, a text with both separators.
    {Flight, "windows 01.06.2003 08.06.2003 --step %", {"7.5", "7,5", "75e-1"}, 2},
    {Flight, "plan --year %", {"2003.5", "2003,5"}, 2},
    {Throw, "20000 %", {"4.5", "4,5", "45e-1"}, 2},
    {Throw, "% 400", {"2,000.5", "2.000,5"}, 2},
};

TEST(NumberForms, EveryFormOfAValueGivesTheSameResult) {
    for (const Row& row : Rows) {
        const Outcome first = RunForm(row, row.forms[0]);
        for (std::size_t i = 1; i < row.forms.size(); ++i)
            EXPECT_EQ(RunForm(row, row.forms[i]), first) << row.args << " with " << row.forms[i];
    }
}

}  // namespace
