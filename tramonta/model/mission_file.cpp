#include "tramonta/model/mission_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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
    return SplitLines(text);
}

[[noreturn]] static void CannotCreate(const std::string& fileName, int error) {
    throw plat::Error("Datei \"" + FullFileName(fileName) + "\" kann nicht erstellt werden. " +
                      Reason(error));
}

// Writes the lines with CR LF and closes the file, first making sure the
// data is on the disk when `sync` is set; false when anything failed.
static bool WriteAndClose(std::FILE* file, const std::vector<std::string>& lines, bool sync) {
    bool ok = true;
    for (const std::string& line : lines) {
        ok = ok && std::fwrite(line.data(), 1, line.size(), file) == line.size();
        ok = ok && std::fwrite("\r\n", 1, 2, file) == 2;
    }
    ok = std::fflush(file) == 0 && ok;
    if (sync) ok = ::fsync(::fileno(file)) == 0 && ok;
    return std::fclose(file) == 0 && ok;
}

void WriteTextLines(const std::string& fileName, const std::vector<std::string>& lines) {
    std::string target = fileName;
    struct stat info {};
    const bool exists = ::stat(fileName.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode)) CannotCreate(fileName, EISDIR);
    if (exists && !S_ISREG(info.st_mode)) {
        // A device or a pipe is written in place: there is nothing to replace.
        std::FILE* file = std::fopen(fileName.c_str(), "wb");
        if (file == nullptr) CannotCreate(fileName, errno);
        if (!WriteAndClose(file, lines, false)) throw plat::Error("Stream-Schreibfehler");
        return;
    }
    if (exists) {
        // Through a link the file it names is replaced; the link stays.
        if (char* resolved = ::realpath(fileName.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }
    const std::string temporary = target + ".tmp-" + std::to_string(::getpid());
    std::FILE* file = std::fopen(temporary.c_str(), "wbx");
    if (file == nullptr) CannotCreate(fileName, errno);
    if (exists) ::fchmod(::fileno(file), info.st_mode & 07777);
    const bool ok = WriteAndClose(file, lines, true);
    if (!ok || std::rename(temporary.c_str(), target.c_str()) != 0) {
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
