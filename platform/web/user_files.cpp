// Files in the browser: the page's own files live in memory. A file to read
// comes from the browser's file picker into the home folder, which is the
// working folder (set at start-up), so that the name alone finds it; a file
// written is handed to the user as a download of the same bytes.
#include "platform/user_files.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "platform/web/page.h"

namespace plat {

namespace {

// More than any reader of the programs takes: they refuse a file longer
// than 1 MiB, so the picked file's bytes beyond are never needed.
constexpr int MaxPickedBytes = 2 << 20;

// The last part of a name, so a file lands in the home folder whatever it
// is called (D:\Mission.txt, Ordner/Mission.txt); a name that is no file's
// name gets a plain one.
std::string OwnName(const std::string& name) {
    const std::string last = name.substr(name.find_last_of("/\\") + 1);
    return last.empty() || last == "." || last == ".." ? "Datei.txt" : last;
}

}  // namespace

std::optional<std::string> FileToRead(const std::string&) {
    if (!page_pick_file(MaxPickedBytes)) return std::nullopt;
    const std::string name = OwnName(detail::TakeText(page_picked_name()));
    // An unreadable pick leaves no file of its name, and the reader says
    // that it cannot open it: never an older file of the same name.
    ::unlink(name.c_str());
    int length = 0;
    if (std::uint8_t* bytes = page_picked_bytes(&length)) {
        std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes), length);
        std::free(bytes);
    }
    return name;
}

std::string UserFileName(const std::string& name) {
    return name;
}

std::string FileToWrite(const std::string& name) {
    return OwnName(name);
}

void HandOver(const std::string& name) {
    if (const auto bytes = detail::PageFileBytes(name))
        page_download(OwnName(name).c_str(), bytes->data(), int(bytes->size()));
}

}  // namespace plat
