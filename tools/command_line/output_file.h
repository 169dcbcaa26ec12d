#pragma once
// A file a command writes: opened, and so checked, before the work starts,
// and replaced completely or not at all when the work is done.
#include <string>
#include <vector>

namespace cli {

// A regular file (new or existing) is written into a new file beside it,
// which Commit puts on the disk and renames over it; until then, and when
// the work fails, the old file stays as it was. A character device
// (/dev/null, /dev/stdout) or a pipe with a reader is written in place.
//
// The constructor refuses, with plat::Error "Datei "<name>" kann nicht
// erstellt werden. <reason>", a folder, a pipe without a reader, a place
// where no file can be created, a file the user may not write, a full disk
// and /dev/full. A failed write throws "Datei "<name>" kann nicht
// geschrieben werden. <reason>".
class OutputFile {
  public:
    explicit OutputFile(const std::string& name);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(const std::string& text);
    // Each line followed by CR LF, as the mission file is written.
    void WriteLines(const std::vector<std::string>& lines);
    // Everything written out; the target replaced.
    void Commit();

  private:
    void Flush();
    [[noreturn]] void Fail(const char* what, int error);

    std::string name_;
    std::string target_;     // the file a link names, replaced by the new one
    std::string temporary_;  // the new file; empty when written in place
    std::string buffer_;
    int fd_ = -1;
    bool toStandardOutput_ = false;  // what stdout holds goes first
};

}  // namespace cli
