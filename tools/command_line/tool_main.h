#pragma once
// What the main functions of the command-line tools share: the tool set up
// for CLI11, its arguments read, the command they name run, and the exit
// status with one line on standard error when something is wrong.
#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

namespace cli {

// A command of a tool: the CLI11 app that declares its arguments (a
// subcommand, or the tool itself when it has no subcommands) and what runs
// it once they are read, returning the exit status.
struct Command {
    CLI::App* arguments;
    std::function<int()> run;
};

// Sets up `tool` before its options and subcommands are declared, which
// inherit it: --help and --version (which prints "<tool> <version>"), the
// help made by HelpText, the one-line failure message, and the last of a
// repeated option counting.
void SetUpTool(CLI::App& tool, const std::string& version);

// Reads the arguments and runs the command among `commands` that they name
// (the tool itself, or the subcommand that the tool requires). --help and
// --version print their text, status 0. Wrong arguments, refused by CLI11 or
// by an option's own reader, print "<tool>: <message>; Aufruf: <usage of
// the command>" on standard error, status 2, the message in German; a
// command that throws prints "<tool>: <message>", status 2. Standard output
// that cannot take what was written is a failure too ("<tool>: Die
// Standardausgabe kann nicht geschrieben werden. <reason>", status 2); a
// reader that stopped reading ends the tool quietly.
int ToolMain(CLI::App& tool, int argc, char** argv, const std::vector<Command>& commands);

}  // namespace cli
