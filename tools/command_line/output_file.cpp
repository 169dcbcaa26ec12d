#include "tools/command_line/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/error.h"
#include "platform/replaced_file.h"
#include "platform/system_reason.h"

namespace cli {

namespace {

// Writes are gathered up to this size.
constexpr std::size_t BufferBytes = 1 << 16;

// /dev/full takes an open and refuses every write.
bool IsFullDevice(const struct stat& info) {
    return S_ISCHR(info.st_mode) && info.st_rdev == makedev(1, 7);
}

// /dev/stdout, /dev/fd/3, /proc/self/fd/1: names of files already open,
// whose readers hold them open; a new file renamed over them would be lost.
bool IsSystemName(const std::string& name) {
    return name.rfind("/dev/", 0) == 0 || name.rfind("/proc/", 0) == 0;
}

}  // namespace

OutputFile::OutputFile(const std::string& name) : name_(name) {
    if (name.empty()) Fail("erstellt", ENOENT);
    // Opening the target without creating or truncating it asks the system
    // what writing it would: permissions, a read-only mount, a folder, a
    // pipe's reader (without blocking, a pipe without one is refused).
    const int fd = ::open(name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT) Fail("erstellt", errno);
    int mode = -1;  // the permissions of the replaced file
    if (fd >= 0) {
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            const int error = errno;
            ::close(fd);
            Fail("erstellt", error);
        }
        if (IsFullDevice(info)) {
            ::close(fd);
            Fail("erstellt", ENOSPC);
        }
        if (!S_ISREG(info.st_mode) || IsSystemName(name)) {
            // A device, a pipe with a reader, or a name the system gives
            // to an open file (/dev/stdout when it is a file): written in
            // place, waiting for a pipe's reader. Standard output itself is
            // written through its own descriptor, after what it holds.
            struct stat out {};
            if (::fstat(STDOUT_FILENO, &out) == 0 && out.st_dev == info.st_dev &&
                out.st_ino == info.st_ino) {
                ::close(fd);
                fd_ = ::dup(STDOUT_FILENO);
                toStandardOutput_ = true;
                return;
            }
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            fd_ = fd;
            return;
        }
        mode = int(info.st_mode & 07777);
        ::close(fd);
    }
    // Through a link the file it names is replaced; the link stays.
    target_ = plat::LinkTarget(name);
    fd_ = plat::CreateFileBeside(target_, temporary_);
    if (fd_ < 0) {
        const int error = errno;
        temporary_.clear();
        Fail("erstellt", error);
    }
    if (mode >= 0) ::fchmod(fd_, mode_t(mode));
    // A trial byte: a full disk refuses it now rather than after the work.
    if (::write(fd_, "\n", 1) != 1 || ::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0)
        Fail("erstellt", errno);
}

OutputFile::~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty()) std::remove(temporary_.c_str());
}

void OutputFile::Write(const std::string& text) {
    buffer_ += text;
    if (buffer_.size() >= BufferBytes) Flush();
}

void OutputFile::WriteLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Write(line + "\r\n");
}

void OutputFile::Flush() {
    if (toStandardOutput_) std::fflush(stdout);
    std::size_t done = 0;
    while (done < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail("geschrieben", n < 0 ? errno : EIO);
        done += std::size_t(n);
    }
    buffer_.clear();
}

void OutputFile::Commit() {
    Flush();
    if (temporary_.empty()) return;
    if (::fsync(fd_) != 0) Fail("geschrieben", errno);
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) Fail("geschrieben", errno);
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) Fail("erstellt", errno);
    temporary_.clear();
}

void OutputFile::Fail(const char* what, int error) {
    // Nothing is left behind, also when the constructor throws, after which
    // no destructor runs.
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty()) std::remove(temporary_.c_str());
    fd_ = -1;
    temporary_.clear();
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(name_, ec);
    throw plat::Error("Datei \"" + (ec || name_.empty() ? name_ : full.string()) +
                      "\" kann nicht " + what + " werden. " + plat::SystemReason(error));
}

}  // namespace cli
