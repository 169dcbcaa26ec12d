#pragma once
// Runs a command-line tool with arguments as a shell would, and collects its
// exit status and both outputs.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

struct ToolResult {
    int status;
    std::string out, err;
};

inline ToolResult RunProgram(const std::string& program, const std::string& args) {
    const std::string errFile =
        std::filesystem::temp_directory_path() / ("tool-err-" + std::to_string(::getpid()));
    const std::string command = program + " " + args + " 2>" + errFile;
    ToolResult r{};
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        r.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    r.err.assign(std::istreambuf_iterator<char>(err), {});
    std::filesystem::remove(errFile);
    return r;
}

#ifdef TRAMONTA_FLIGHT
// The flight tool (TRAMONTA_FLIGHT, set by the build).
inline ToolResult RunTool(const std::string& args) {
    return RunProgram(TRAMONTA_FLIGHT, args);
}
#endif
