#include "tools/tramonta-flight/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/error.h"
#include "tramonta/model/text_file.h"

namespace flight {

void CheckWritable(const std::string& path) {
    // A trial file beside the target: the folder must take new files, since
    // the result is renamed over the target.
    const std::string trial = path + ".check-" + std::to_string(::getpid());
    const int fd = ::open(trial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) throw plat::Error("cannot write '" + path + "': " + std::strerror(errno));
    ::close(fd);
    ::unlink(trial.c_str());
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)
        throw plat::Error("cannot write '" + path + "': " + std::strerror(errno));
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    tramonta::WriteTextLines(path, lines);
}

}  // namespace flight
