#pragma once
// Files the user hands to the program and takes from it. On the desktop
// they are where the user names them; in the browser the page has files of
// its own in memory, filled from the browser's file picker and handed back
// as downloads.
#include <optional>
#include <string>

namespace plat {

// The file to read for the one named `name`: on the desktop `name` itself;
// in the browser the file the user picks in the browser's file picker,
// copied into the page's home folder under its own name, which is returned.
// None when the user cancels the picker.
std::optional<std::string> FileToRead(const std::string& name);

// A file of the user's home folder, as the user names it: on the desktop
// its whole path; in the browser, whose files are the page's own, the name
// alone.
std::string UserFileName(const std::string& name);

// Where to write the file the user names `name`: on the desktop there; in
// the browser in the page's home folder under the last part of the name,
// whether typed with the desktop's slashes or backslashes.
std::string FileToWrite(const std::string& name);

// Gives the user the file the program has just written under `name`: in the
// browser as a download of the same bytes under the file's name; on the
// desktop it is already where the user named it.
void HandOver(const std::string& name);

}  // namespace plat
