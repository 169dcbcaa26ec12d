// Saving text files to targets that are no plain new files: pipes, links,
// files the user may not write, devices, an empty name.
#include "tramonta/model/text_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>

#include "../temp_dir.h"
#include "platform/error.h"
#include "platform/system_reason.h"

using namespace tramonta;
namespace fs = std::filesystem;

namespace {

const char* const kNoPermission =
    "Zugriff verweigert: keine Berechtigung für diese Datei oder diesen Ordner.";

const std::vector<std::string> Mission = {"07.09.1975", "3720",  "04.07.1976", "2941",
                                          "27.07.1977", "-2354", "21.05.1978", "-2800"};

class TextFile : public ::testing::Test {
  protected:
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The error a save raises, or "" when it succeeds.
    static std::string SaveError(const std::string& name) {
        try {
            WriteTextLines(name, Mission);
        } catch (const plat::Error& e) {
            return e.what();
        }
        return "";
    }
    static std::string CannotCreate(const std::string& name, const std::string& reason) {
        return "Datei \"" + name + "\" kann nicht erstellt werden. " + reason;
    }
    const TempDir temp;
    const fs::path& dir = temp.path;
};

// A pipe nobody reads and a socket are refused at once; the save does not
// wait for a reader. Should it hang, the test opens the pipe for reading
// itself, which frees the save, and fails.
TEST_F(TextFile, PipesAndSocketsThatCannotTakeTheLinesAreRefused) {
    const std::string pipe = Path("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    auto save = std::async(std::launch::async, [&] { return SaveError(pipe); });
    if (save.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        const int reader = ::open(pipe.c_str(), O_RDONLY);
        save.wait();
        ::close(reader);
        FAIL() << "saving to a pipe without a reader waited for one";
    }
    EXPECT_EQ(save.get(), CannotCreate(pipe, std::strerror(ENXIO)));

    const std::string socketName = Path("socket");
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketName.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(SaveError(socketName), CannotCreate(socketName, std::strerror(ENXIO)));
    ::close(s);

    // A pipe with a reader takes the lines, written in place.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_EQ(SaveError(pipe), "");
    char buffer[256] = {};
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 74);
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST_F(TextFile, DevicesEmptyNamesAndFolders) {
    EXPECT_EQ(SaveError("/dev/null"), "");
    EXPECT_EQ(SaveError("/dev/full"),
              "Stream-Schreibfehler\nDie Daten konnten nicht vollständig gespeichert werden, "
              "etwa weil der Datenträger voll ist. Bitte einen anderen Speicherort wählen.");
    EXPECT_EQ(SaveError(""), CannotCreate("",
                                          "Die Datei oder der Ordner existiert nicht.\n"
                                          "Es ist kein Dateiname angegeben: Bitte im Feld "
                                          "„Datei“ einen Namen eintragen, zum Beispiel "
                                          "Mission.txt."));
    EXPECT_EQ(SaveError(dir.string()),
              CannotCreate(dir.string(), "Das ist ein Ordner, keine Datei."));
    EXPECT_TRUE(fs::is_empty(dir));
}

// Through a link whose file is missing, the file is created; the link stays.
TEST_F(TextFile, DanglingLinkCreatesItsFile) {
    fs::create_directories(dir / "sub");
    fs::create_symlink("sub/target.txt", dir / "link");
    fs::create_symlink("link", dir / "link2");  // a link to the link
    EXPECT_EQ(SaveError(Path("link2")), "");
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
    EXPECT_TRUE(fs::is_symlink(dir / "link2"));
    EXPECT_EQ(Bytes(Path("sub/target.txt")).substr(0, 12), "07.09.1975\r\n");
    EXPECT_EQ(Bytes(Path("sub/target.txt")).size(), 74u);
}

// A file the user may not write is not replaced, even in a folder where the
// user may create files. As root, the check runs in a child process that has
// given up root.
TEST_F(TextFile, FileWithoutWritePermissionKeepsItsBytes) {
    const std::string old = "old contents\r\n";
    const std::string mine = Path("readonly.txt"), others = Path("others.txt");
    for (const std::string& f : {mine, others}) std::ofstream(f, std::ios::binary) << old;
    const bool root = ::geteuid() == 0;
    constexpr uid_t Nobody = 65534;
    if (root) {
        // The folder and `mine` belong to the unprivileged user, `others` to root.
        ASSERT_EQ(::chown(dir.c_str(), Nobody, Nobody), 0);
        ASSERT_EQ(::chown(mine.c_str(), Nobody, Nobody), 0);
        ::chmod(others.c_str(), 0644);
    }
    ::chmod(mine.c_str(), 0444);
    const auto check = [&] {
        bool ok = true;
        for (const std::string& f : {mine, others}) {
            if (!root && f == others) continue;
            ok = ok && SaveError(f) == CannotCreate(f, kNoPermission) && Bytes(f) == old;
        }
        return ok;
    };
    if (!root) {
        EXPECT_TRUE(check());
        return;
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool dropped = ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0;
        ::_exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Bytes(mine), old);
    EXPECT_EQ(Bytes(others), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2);
}

// A name of the longest length a folder takes is saved and saved again; the
// new file beside it has a short name of its own.
TEST_F(TextFile, LongestNameIsSavedAndReplaced) {
    const std::string name = Path(std::string(255, 'm'));
    EXPECT_EQ(SaveError(name), "");
    std::ofstream(name, std::ios::binary) << "old";
    EXPECT_EQ(SaveError(name), "");
    EXPECT_EQ(Bytes(name).size(), 74u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);
}

// In a sticky folder another user's file may be opened for writing but not
// replaced: the permission message, and the file keeps its bytes. Run in a
// child process that has given up root.
TEST_F(TextFile, OthersFileInAStickyFolderGetsThePermissionMessage) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    const std::string others = Path("others.txt");
    std::ofstream(others, std::ios::binary) << "old";
    ASSERT_EQ(::chmod(others.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 01777), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        const bool dropped = ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0;
        ::_exit(dropped && SaveError(others) == CannotCreate(others, kNoPermission) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Bytes(others), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);
}

// The system's reasons read in German whatever the locale: the program's
// own words for the causes a pupil meets, the system's for the rest.
TEST_F(TextFile, SystemReasonsInGermanUnderAnyLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    const struct {
        int error;
        const char* reason;
    } cases[] = {
        {ENOENT, "Die Datei oder der Ordner existiert nicht."},
        {EACCES, kNoPermission},
        {EISDIR, "Das ist ein Ordner, keine Datei."},
        {ENOSPC, "Der Datenträger ist voll."},
        {EROFS, "Der Datenträger ist schreibgeschützt."},
        {ENAMETOOLONG, "Der Dateiname ist zu lang."},
        {ENXIO, std::strerror(ENXIO)},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::SystemReason(c.error), c.reason) << c.error;
    const std::string missing = Path("missing.txt");
    std::string opened;
    try {
        ReadTextLines(missing);
    } catch (const plat::Error& e) {
        opened = e.what();
    }
    EXPECT_EQ(opened,
              "Datei " + missing +
                  " kann nicht geöffnet werden. Die Datei oder der Ordner existiert nicht.");
    EXPECT_EQ(SaveError(Path(std::string(300, 'x'))),
              CannotCreate(Path(std::string(300, 'x')), "Der Dateiname ist zu lang."));
    std::setlocale(LC_ALL, "C");
}

}  // namespace
