#pragma once
// CLI11's messages about wrong arguments, said in German as the tools' own
// messages are.
#include <string>

namespace cli {

// The German text of a CLI11 message ("N is required" is "N fehlt"); a
// message of the tools' own readers, German already, stays as it is.
std::string GermanParseError(const std::string& message);

}  // namespace cli
