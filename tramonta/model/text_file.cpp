#include "tramonta/model/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/error.h"
#include "platform/replaced_file.h"
#include "platform/system_reason.h"

namespace tramonta {

namespace {

// A mission file is a few dozen bytes; reading stops well before a huge
// file could exhaust the memory.
constexpr std::size_t MaxFileBytes = 1 << 20;

[[noreturn]] void CannotOpen(const std::string& fileName, int error) {
    throw plat::Error("Datei " + FullFileName(fileName) + " kann nicht geöffnet werden. " +
                      plat::SystemReason(error));
}

// A write that fails half-way: the message, and what it means for the file.
const char* const WriteFailure =
    "Stream-Schreibfehler\nDie Daten konnten nicht vollständig gespeichert werden, etwa weil "
    "der Datenträger voll ist. Bitte einen anderen Speicherort wählen.";

}  // namespace

std::vector<std::string> SplitTextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false;  // characters since the last line end
    const std::size_t first = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0') break;
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
            open = true;
        }
    }
    if (open) lines.push_back(line);
    return lines;
}

std::string FullFileName(const std::string& fileName) {
    if (fileName.empty()) return fileName;
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(fileName, ec);
    return ec ? fileName : full.string();
}

std::vector<std::string> ReadTextLines(const std::string& fileName) {
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) CannotOpen(fileName, errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        CannotOpen(fileName, error);
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            CannotOpen(fileName, error);
        }
        if (n == 0) break;
        text.append(buffer, std::size_t(n));
        // A zero byte ends the text; nothing after it counts.
        if (std::memchr(buffer, 0, std::size_t(n)) != nullptr) break;
        if (text.size() > MaxFileBytes) {
            ::close(fd);
            CannotOpen(fileName, EFBIG);
        }
    }
    ::close(fd);
    return SplitTextLines(text);
}

// The message, with a plain line below it where the system's reason alone
// would not tell a pupil what to do.
[[noreturn]] static void CannotCreate(const std::string& fileName, int error,
                                      const std::string& plain = "") {
    throw plat::Error("Datei \"" + FullFileName(fileName) + "\" kann nicht erstellt werden. " +
                      plat::SystemReason(error) + (plain.empty() ? "" : "\n" + plain));
}

// Writes `text` into a new file beside `target` and renames it over the
// target once it is on the disk. `mode` < 0: a new file with the default
// permissions; otherwise the replaced file's permissions.
static void ReplaceFile(const std::string& fileName, const std::string& target,
                        const std::string& text, int mode) {
    std::string temporary;
    const int fd = plat::CreateFileBeside(target, temporary);
    if (fd < 0) CannotCreate(fileName, errno);
    if (mode >= 0) ::fchmod(fd, mode_t(mode));
    const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    const bool synced = written && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!(written && synced && closed)) {
        std::remove(temporary.c_str());
        throw plat::Error(WriteFailure);
    }
    // The folder may forbid replacing the target (a sticky folder and a file
    // of another user): a matter of permission, like a file that cannot be
    // opened.
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        std::remove(temporary.c_str());
        CannotCreate(fileName, error);
    }
}

// A device, pipe or socket is written in place, all lines in one write; one
// that would block cannot take them.
static void WriteInPlace(int fd, const std::string& fileName, const std::string& text) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    const int error = errno;
    ::close(fd);
    if (n == ssize_t(text.size())) return;
    if (n >= 0 || error == EAGAIN) CannotCreate(fileName, EAGAIN);
    throw plat::Error(WriteFailure);
}

void WriteTextLines(const std::string& fileName, const std::vector<std::string>& lines) {
    if (fileName.empty())
        CannotCreate(fileName, ENOENT,
                     "Es ist kein Dateiname angegeben: Bitte im Feld „Datei“ einen Namen "
                     "eintragen, zum Beispiel Mission.txt.");
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    // Opening the target for writing, without creating or truncating it, asks
    // the system what writing it would: permissions, a read-only mount, a
    // folder, a pipe's reader. Without blocking, a pipe cannot hang us.
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) CannotCreate(fileName, errno);
        // A new file, or the missing file a link names: the link stays.
        ReplaceFile(fileName, plat::LinkTarget(fileName), text, -1);
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        WriteInPlace(fd, fileName, text);
        return;
    }
    ::close(fd);
    // Through a link the file it names is replaced; the link stays.
    ReplaceFile(fileName, plat::LinkTarget(fileName), text, int(info.st_mode & 07777));
}

const std::string& LineAt(const std::vector<std::string>& lines, int index) {
    if (index < 0 || std::size_t(index) >= lines.size())
        throw plat::Error("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")");
    return lines[std::size_t(index)];
}

}  // namespace tramonta
