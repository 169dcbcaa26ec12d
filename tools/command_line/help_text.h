#pragma once
// The usage and the help of a tool, made from its CLI11 declarations.
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace cli {

// The usage of each command of `app` (of `app` itself when it has none) in
// one line: the tool's name, the command's, its positionals, then its
// options, an optional one in brackets ("[--every DAYS]"). An option and the
// one it excludes stand as alternatives, of which the command needs one
// ("DD.MM.YYYY | --year YYYY").
std::vector<std::string> UsageLines(const CLI::App& app);

// The help of a tool or of one of its commands: the usage, the description,
// each command under "Commands:" with its options, the options of `app`
// itself (--help, --version), the footer. Each option and command shows its
// own description, wrapped to 80 columns.
class HelpText : public CLI::Formatter {
  public:
    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override;
};

}  // namespace cli
