#pragma once
// The files the commands write: asked for before the long work starts, and
// written whole at its end (through a temporary file renamed over the target).
#include <string>
#include <vector>

namespace flight {

// Throws plat::Error when `path` cannot be written as a new or replaced file.
void CheckWritable(const std::string& path);

// The lines, each ending with CR LF, as the mission file is written.
void WriteLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace flight
