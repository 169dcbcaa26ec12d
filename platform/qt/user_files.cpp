// On the desktop a file is read and written where the user names it.
#include "platform/user_files.h"

#include "platform/system.h"

namespace plat {

std::optional<std::string> FileToRead(const std::string& name) {
    return name;
}

std::string UserFileName(const std::string& name) {
    return HomeFolder() + "/" + name;
}

std::string FileToWrite(const std::string& name) {
    return name;
}

void HandOver(const std::string&) {}

}  // namespace plat
