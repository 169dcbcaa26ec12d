#pragma once
// The options and positionals of a CLI11 command whose text the tools read
// themselves: numbers, each through the one number reader, so that every
// number takes the same forms; file names, which may not be empty.
#include <CLI/CLI.hpp>
#include <functional>
#include <limits>
#include <string>

#include "tools/command_line/number_argument.h"

namespace cli {

// Declares `name` on `command`: an option ("--after-days") or, without the
// dashes, a positional ("SPEED_KMH"). Number reads its text into `value`
// with `need` and `fits`, so a wrong text is refused with
// "<name> braucht <need>, nicht '<text>'".
CLI::Option* AddNumber(CLI::App& command, const std::string& name, long double& value,
                       const std::string& help, const std::string& need = "eine Zahl",
                       const std::function<bool(long double)>& fits = {});

// The same for a whole number from `least` to `most`, read by WholeNumber.
template <class Whole>
CLI::Option* AddWholeNumber(CLI::App& command, const std::string& name, Whole& value,
                            const std::string& help, long long least,
                            long long most = std::numeric_limits<Whole>::max()) {
    return command.add_option_function<std::string>(
        name,
        [&value, name, least, most](const std::string& text) {
            value = static_cast<Whole>(WholeNumber(name, text, least, most));
        },
        help);
}

// Declares the option `name` that names a file to write; an empty name is
// refused with "<name> braucht einen Dateinamen".
CLI::Option* AddFileName(CLI::App& command, const std::string& name, std::string& file,
                         const std::string& help);

}  // namespace cli
