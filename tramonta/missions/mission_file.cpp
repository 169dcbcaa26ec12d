/*
 * Reads a text file into lines and writes lines back with CR LF ends; failures are thrown as
 * plat::Error with German texts. Reading collects blocks up to a zero byte or the end of the file,
 * then splits them. Writing fills a temporary file and renames it over the target, so a failed
 * write leaves the old file in place.
 */
#include "tramonta/missions/mission_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/error.h"

namespace tramonta {

namespace {

// A mission file is a few dozen bytes; reading stops well before a huge
// file could exhaust the memory.
constexpr std::size_t MaxFileBytes = 1 << 20;

std::string Reason(int error) {
    return std::strerror(error);
}

[[noreturn]] void CannotOpen(const std::string& fileName, int error) {
    throw plat::Error("Datei " + FullFileName(fileName) + " kann nicht geöffnet werden. " +
                      Reason(error));
}

// CR, LF and CR LF each end one line: "a\r\n\nb" gives "a", "" and "b". A line end at the very end
// adds no empty line, and empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false;  // characters since the last line end
    for (std::size_t i = 0; i < text.size(); ++i) {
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

}  // namespace

std::string FullFileName(const std::string& fileName) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(fileName, ec);
    // A failed lookup falls back to the name as given, so that an error message can still be
    // built.
    return ec ? fileName : full.string();
}

std::vector<std::string> ReadTextLines(const std::string& fileName) {
    // Without O_NONBLOCK, opening a named pipe that has no writer would hang here; the check for a
    // regular file then turns it away.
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
            // Saved first, since close may overwrite errno.
            const int error = errno;
            ::close(fd);
            CannotOpen(fileName, error);
        }
        if (n == 0) break;
        text.append(buffer, std::size_t(n));
        // A zero byte ends the text; nothing after it counts.
        if (std::memchr(buffer, 0, std::size_t(n)) != nullptr) break;
        // Checked after each block, so memory use passes the limit by less than one buffer;
        // exactly 1048576 bytes are still accepted.
        if (text.size() > MaxFileBytes) {
            ::close(fd);
            CannotOpen(fileName, EFBIG);
        }
    }
    ::close(fd);
    return SplitLines(text);
}

[[noreturn]] static void CannotCreate(const std::string& fileName, int error) {
    throw plat::Error("Datei \"" + FullFileName(fileName) + "\" kann nicht erstellt werden. " +
                      Reason(error));
}

void WriteTextLines(const std::string& fileName, const std::vector<std::string>& lines) {
    struct stat info {};
    if (::stat(fileName.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        CannotCreate(fileName, EISDIR);
    // In the target's directory, because rename cannot cross file systems; the process number
    // keeps two running programs apart.
    const std::string temporary = fileName + ".tmp-" + std::to_string(::getpid());
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) CannotCreate(fileName, errno);
    bool ok = true;
    for (const std::string& line : lines) {
        ok = ok && std::fwrite(line.data(), 1, line.size(), file) == line.size();
        ok = ok && std::fwrite("\r\n", 1, 2, file) == 2;
    }
    // `ok` stands last so that each step runs even after a failure; fclose must run to release the
    // file. The fsync puts the data on disk before the rename.
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(::fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), fileName.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw plat::Error("Stream-Schreibfehler");
    }
}

const std::string& LineAt(const std::vector<std::string>& lines, int index) {
    if (index < 0 || std::size_t(index) >= lines.size())
        throw plat::Error("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")");
    return lines[std::size_t(index)];
}

}  // namespace tramonta
