#pragma once
// The mission file: eight text lines holding the start date, the four speed
// increments and the three kick dates, each line ending with CR LF.
#include <string>
#include <vector>

namespace tramonta {

// Reads a text file into lines. A line ends at CR LF, a lone CR or a lone LF;
// a zero byte ends the text; a line end at the end adds no empty line; blanks
// are kept. Throws plat::Error "Datei <name> kann nicht geöffnet werden. <reason>".
std::vector<std::string> ReadTextLines(const std::string& fileName);

// Writes the lines, each followed by CR LF, into a new file beside the target
// and renames it over the target only when everything was written, so an
// existing file is replaced completely or not at all. Throws plat::Error
// "Datei "<name>" kann nicht erstellt werden. <reason>" or "Stream-Schreibfehler".
void WriteTextLines(const std::string& fileName, const std::vector<std::string>& lines);

// Line `index` (zero-based); throws plat::Error
// "Listenindex überschreitet das Maximum (<index>)" when the file is shorter.
const std::string& LineAt(const std::vector<std::string>& lines, int index);

// The full name of a file name as typed: relative names against the working
// directory.
std::string FullFileName(const std::string& fileName);

// Mission file lines in their order.
enum MissionLine {
    StartDateLine = 0,
    Kick1SpeedLine = 1,
    Kick2DateLine = 2,
    Kick2SpeedLine = 3,
    Kick3DateLine = 4,
    Kick3SpeedLine = 5,
    Kick4DateLine = 6,
    Kick4SpeedLine = 7,
};

}  // namespace tramonta
