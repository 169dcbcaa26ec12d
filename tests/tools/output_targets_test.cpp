// The files the command-line tools write, given places that cannot take
// them: every output option is refused before the work, with status 2 and
// one line, and an old file keeps its bytes. Places that can take them:
// devices are written in place, files with the longest names replaced.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../tool_runner.h"

namespace fs = std::filesystem;

namespace {

// Each output option in a command that, were the target checked only at its
// end, would work for many minutes first: the tool is killed after two.
struct Output {
    const char* program;
    std::string args;  // FILE stands for the target
};

const Output Outputs[] = {
    {TRAMONTA_FLIGHT, "mission 1 --after-days 300 --every 0.1 --track FILE"},
    {TRAMONTA_FLIGHT, "plan --year 2003 --out FILE"},
    {TRAMONTA_FLIGHT, "windows 01.01.2003 31.12.2008 --jobs 1 --csv FILE"},
    {TRAMONTA_FLIGHT, "windows 01.01.2003 31.12.2008 --jobs 1 --svg FILE"},
    {TRAMONTA_FLIGHT, "windows 01.01.2003 31.12.2008 --jobs 1 --csv-de FILE"},
    {RADEDI_THROW, "28000 400 --track FILE"},
};

constexpr unsigned Minutes = 120;

// The words of `args`, FILE replaced by `target`.
std::vector<std::string> Words(const std::string& args, const std::string& target = "") {
    std::vector<std::string> words;
    std::istringstream in(args);
    for (std::string word; in >> word;) words.push_back(word == "FILE" ? target : word);
    return words;
}

// Without the right to pass over a file's permissions where `unprivileged`
// (root may write any file otherwise): through setpriv, still as root.
ToolResult RunOutput(const Output& o, const std::string& target, const std::string& out = "",
                     bool unprivileged = false) {
    if (!unprivileged) return RunTool(o.program, Words(o.args, target), out, Minutes);
    std::vector<std::string> words = {"--inh-caps=-dac_override,-dac_read_search",
                                      "--bounding-set=-dac_override,-dac_read_search", o.program};
    for (const std::string& w : Words(o.args, target)) words.push_back(w);
    return RunTool("/usr/bin/setpriv", words, out, Minutes);
}

std::string Name(const Output& o) {
    return fs::path(o.program).filename().string() + " " + o.args;
}

// A place that cannot take the file: its name, and the old file there.
struct Target {
    const char* what;
    std::string name;
    std::string old;  // "" when there is none
};

void ExpectRefused(const Target& t, bool unprivileged = false) {
    for (const Output& o : Outputs) {
        const ToolResult r = RunOutput(o, t.name, "", unprivileged);
        const std::string tool = fs::path(o.program).filename().string();
        EXPECT_EQ(r.status, 2) << t.what << ": " << Name(o) << "\n" << r.err;
        const std::vector<std::string> lines = Lines(r.err);
        ASSERT_EQ(lines.size(), 1u) << t.what << ": " << Name(o) << "\n" << r.err;
        EXPECT_EQ(lines[0].rfind(tool + ": Datei \"", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("\" kann nicht erstellt werden. "), std::string::npos) << lines[0];
        EXPECT_TRUE(r.out.empty()) << t.what << ": " << Name(o);
        if (!t.old.empty()) {
            EXPECT_EQ(FileBytes(t.name), t.old) << t.what << ": " << Name(o);
        }
    }
}

TEST(OutputTargets, RefusedBeforeTheWork) {
    const TempDir dir;
    const std::string fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::vector<Target> targets = {
        {"a pipe without a reader", fifo, ""},
        {"/dev/full", "/dev/full", ""},
        {"a folder", dir.path.string(), ""},
        {"a missing folder", dir / "no/such/file.csv", ""},
    };
    for (const Target& t : targets) ExpectRefused(t);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), {}), 1);  // the pipe only
}

// A file the user may not write; root, who may write any file, runs the
// tools without that right for it. Anyone may make files in the folder: a
// tool that replaced the file by a new one would be caught.
TEST(OutputTargets, FileWithoutWritePermissionKeepsItsBytes) {
    const TempDir dir;
    ::chmod(dir.path.c_str(), 0777);
    const std::string file = dir / "old.csv";
    std::ofstream(file) << "old bytes\n";
    ::chmod(file.c_str(), 0444);
    ExpectRefused({"a read-only file", file, "old bytes\n"}, ::geteuid() == 0);
}

// A small file system of its own, full or mounted read-only.
class OutputTargetsMounted : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::mount("tmpfs", dir.path.c_str(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        mounted = true;
        std::ofstream(old) << "old bytes\n";
    }
    void TearDown() override {
        if (mounted) ::umount2(dir.path.c_str(), MNT_DETACH);
    }
    const TempDir dir;
    const std::string old = dir / "old.csv";
    bool mounted = false;
};

TEST_F(OutputTargetsMounted, FullDiskRefusesAtOnceAndKeepsTheOldFile) {
    std::ofstream filler(dir / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) filler.flush();
    filler.close();
    ExpectRefused({"a full disk", old, "old bytes\n"});
    ExpectRefused({"a new file on a full disk", dir / "new.csv", ""});
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), {}), 2);  // no temporary left
}

TEST_F(OutputTargetsMounted, ReadOnlyMountKeepsTheOldFile) {
    ASSERT_EQ(::mount("tmpfs", dir.path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);
    ExpectRefused({"a read-only file system", old, "old bytes\n"});
}

// Devices are written in place; a file with a name of the longest length is
// replaced, whatever temporary files a killed run left beside it.
TEST(OutputTargets, DevicesAndLongNamesAreWritten) {
    const TempDir dir;
    const std::string longName = dir / std::string(255, 'n');
    std::ofstream(longName) << "old bytes\n";
    std::ofstream(dir / ".tmp-1") << "left over\n";
    const struct {
        Output flight;
        const char* trackHeader;
    } rows[] = {
        {{TRAMONTA_FLIGHT, "mission 1 --after-days 1 --every 10 --track FILE"},
         "date,jd,probe_x_m,"},
        {{RADEDI_THROW, "1000 1 --track FILE"}, "steps,sim_time_s,"},
    };
    for (const auto& row : rows) {
        const std::string name = Name(row.flight);
        EXPECT_EQ(RunOutput(row.flight, "/dev/null").status, 0) << name;
        const ToolResult out = RunOutput(row.flight, "/dev/stdout");
        EXPECT_EQ(out.status, 0) << name << out.err;
        EXPECT_NE(out.out.find(row.trackHeader), std::string::npos) << name << out.out;
        const ToolResult file = RunOutput(row.flight, longName);
        EXPECT_EQ(file.status, 0) << name << file.err;
        EXPECT_EQ(FileBytes(longName).rfind(row.trackHeader, 0), 0u) << name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), {}), 2);  // no temporary left
}

// Standard output that cannot take the output: status 2 and one line, for
// every command, the help too.
TEST(OutputTargets, StandardOutputOnAFullDevice) {
    for (const auto& [program, args] : std::vector<std::pair<const char*, std::string>>{
             {TRAMONTA_FLIGHT, "--help"},
             {TRAMONTA_FLIGHT, "--version"},
             {TRAMONTA_FLIGHT, "planets 07.09.1975"},
             {TRAMONTA_FLIGHT, "mission 1 --after-days 1"},
             {RADEDI_THROW, "--help"},
             {RADEDI_THROW, "1000 1"}}) {
        const ToolResult r = RunTool(program, Words(args), "/dev/full", Minutes);
        EXPECT_EQ(r.status, 2) << program << " " << args;
        const std::vector<std::string> lines = Lines(r.err);
        ASSERT_EQ(lines.size(), 1u) << program << " " << args << ": " << r.err;
        EXPECT_NE(lines[0].find(": Die Standardausgabe kann nicht geschrieben werden. "),
                  std::string::npos)
            << lines[0];
    }
}

}  // namespace
