#include "tools/command_line/tool_main.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include "platform/system_reason.h"
#include "tools/command_line/help_text.h"
#include "tools/command_line/parse_error_text.h"

namespace cli {

namespace {

// The exit status for wrong arguments and for failures.
constexpr int Misused = 2;

// The line for wrong arguments: the message, then the usage of the command
// they were meant for or, before one is named, of the whole tool.
std::string FailureLine(const CLI::App* tool, const CLI::Error& error) {
    const std::vector<CLI::App*> named = tool->get_subcommands();
    std::string usage;
    for (const std::string& line : UsageLines(named.empty() ? *tool : *named.front()))
        usage += (usage.empty() ? "Aufruf: " : " | ") + line;
    return tool->get_name() + ": " + GermanParseError(error.what()) + "; " + usage + "\n";
}

int RunCommand(CLI::App& tool, int argc, char** argv, const std::vector<Command>& commands) {
    try {
        tool.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end the parse this way too, with status 0.
        return tool.exit(e) == 0 ? 0 : Misused;
    } catch (const std::exception& e) {
        tool.exit(CLI::ValidationError(e.what()));
        return Misused;
    }
    const auto named = std::find_if(commands.begin(), commands.end(),
                                    [](const Command& c) { return c.arguments->parsed(); });
    try {
        return named->run();
    } catch (const std::exception& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s: %s\n", tool.get_name().c_str(), e.what());
        return Misused;
    }
}

// Standard output written out: status 2 and a line when it cannot take what
// was written (a full disk, /dev/full); a reader that stopped reading (a
// closed pipe) ends the tool quietly, as the default action of SIGPIPE does.
int FinishStandardOutput(const CLI::App& tool, int status) {
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
    const int error = errno != 0 ? errno : EIO;
    if (error == EPIPE) return status;
    if (status != 0) return status;  // the failure has its line already
    std::fprintf(stderr, "%s: Die Standardausgabe kann nicht geschrieben werden. %s\n",
                 tool.get_name().c_str(), plat::SystemReason(error).c_str());
    return Misused;
}

}  // namespace

void SetUpTool(CLI::App& tool, const std::string& version) {
    tool.set_help_flag("--help", "gibt diesen Text aus");
    tool.set_version_flag("--version", tool.get_name() + " " + version,
                          "gibt Namen und Version des Programms aus");
    tool.formatter(std::make_shared<HelpText>());
    tool.failure_message(FailureLine);
    tool.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

int ToolMain(CLI::App& tool, int argc, char** argv, const std::vector<Command>& commands) {
    return FinishStandardOutput(tool, RunCommand(tool, argc, argv, commands));
}

}  // namespace cli
