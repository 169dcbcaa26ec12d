#pragma once
// Why the system refused a file, in the programs' own words.
#include <string>

namespace plat {

// The reason for the system error number `error` as a German sentence:
// the program's own text for the causes a pupil meets (a missing file or
// folder, no permission, a folder, a full or read-only disk, a name too
// long), the system's text for the rest. The same whatever the locale.
std::string SystemReason(int error);

}  // namespace plat
