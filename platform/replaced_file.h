#pragma once
// What writing a file whole needs: the file a chain of links ends at, and a
// new file beside it that is renamed over it once everything is on the disk.
#include <string>

namespace plat {

// The name a chain of links ends at; `name` itself when it is no link.
std::string LinkTarget(std::string name);

// Creates a new, empty file in the folder of `target` with a short name of
// its own (".tmp" and six random characters, so it fits wherever the target
// fits, whatever the target's length) and the default permissions. Returns
// its descriptor and sets `temporary` to its name; -1 with errno set when no
// file can be created there. A name that is taken, by a file left over from
// a run that was killed, is passed over.
int CreateFileBeside(const std::string& target, std::string& temporary);

}  // namespace plat
