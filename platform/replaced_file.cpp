/*
 * Follows symbolic links one hop at a time to a final name, and creates a randomly named file in a
 * target's folder.
 */
#include "platform/replaced_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

namespace plat {

std::string LinkTarget(std::string name) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        // A name that does not exist also ends the chain, so a dangling link yields the name it
        // points to.
        if (::lstat(name.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return name;
        std::error_code ec;
        const std::filesystem::path to = std::filesystem::read_symlink(name, ec);
        if (ec) return name;
        // A relative link counts from its own folder: /a/b pointing to c gives /a/c.
        name = (to.is_absolute() ? to : std::filesystem::path(name).parent_path() / to).string();
    }
    return name;
}

int CreateFileBeside(const std::string& target, std::string& temporary) {
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    std::random_device random;
    // Both bounds are inclusive and sizeof counts the closing null: 37 - 2 = 35, the last
    // character's index.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".tmp";
        for (int i = 0; i < 6; ++i) name += Letters[pick(random)];
        temporary = (folder / name).string();
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace plat
