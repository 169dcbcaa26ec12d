#pragma once
// Runs one of the project's command-line tools with the given arguments (no
// shell in between) and collects its exit status and both outputs.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "temp_dir.h"

struct ToolResult {
    int status;  // -1 when the tool did not exit by itself
    std::string out, err;
};

// The tool's standard output goes to `outName` when one is given (a device,
// a pipe; `out` stays empty), and the tool is killed after `seconds` when it
// has not ended by then: a tool that waits gets status -1.
inline ToolResult RunTool(const char* program, const std::vector<std::string>& args,
                          const std::string& outName = "", unsigned seconds = 0) {
    const TempDir dir;
    const std::string outPath = outName.empty() ? dir / "out" : outName, errPath = dir / "err";
    std::vector<std::string> words(args);
    std::vector<char*> argv{const_cast<char*>(program)};
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // The child only opens, duplicates and executes: safe after a fork from
    // a process with threads.
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(127);
        ::alarm(seconds);  // kept across the exec
        ::execv(program, argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return {-1, "", ""};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, outName.empty() ? FileBytes(outPath) : "",
            FileBytes(errPath)};
}

// The same with the arguments written as one text of blank-separated words.
inline ToolResult RunToolWords(const char* program, const std::string& words) {
    std::vector<std::string> args;
    std::istringstream in(words);
    for (std::string word; in >> word;) args.push_back(word);
    return RunTool(program, args);
}

// A tool's output split into its lines, without the line ends.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
