#pragma once
// Text files as lists of lines: read whole, written whole.
#include <string>
#include <vector>

namespace tramonta {

// Splits text into lines. A line ends at CR LF, a lone CR or a lone LF; a
// zero byte ends the text; a line end at the end adds no empty line; blanks
// are kept. A UTF-8 byte-order mark at the start is skipped.
std::vector<std::string> SplitTextLines(const std::string& text);

// Reads a text file into lines as SplitTextLines splits them. Only a
// regular file of at most 1 MiB is read; anything else throws plat::Error
// "Datei <name> kann nicht geöffnet werden. <reason>".
std::vector<std::string> ReadTextLines(const std::string& fileName);

// Writes the lines, each followed by CR LF. A file is written into a new
// file beside it and renamed over it only when everything was written, so an
// existing file is replaced completely or not at all; a device is written in
// place, in one write that must take all the lines. A target that may not be
// written, cannot take the lines at once (a pipe without reader, a socket)
// or cannot be created throws plat::Error "Datei "<name>" kann nicht erstellt
// werden. <reason>"; a failed write throws "Stream-Schreibfehler".
void WriteTextLines(const std::string& fileName, const std::vector<std::string>& lines);

// Line `index` (zero-based); throws plat::Error
// "Listenindex überschreitet das Maximum (<index>)" when the file is shorter.
const std::string& LineAt(const std::vector<std::string>& lines, int index);

// The full name of a file name as typed: relative names against the working
// directory.
std::string FullFileName(const std::string& fileName);

}  // namespace tramonta
