// Start-up of a page: the embedded fonts handed to the browser, the message
// box in the page, and the message loop.
#include "platform/application.h"

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "platform/design_font.h"
#include "platform/error.h"
#include "platform/system.h"
#include "platform/web/page.h"

namespace plat {

namespace {

// The embedded fonts, handed to the browser under their faces' names.
void LoadEmbeddedFonts() {
    for (const EmbeddedFont& font : EmbeddedFonts) {
        const auto bytes = detail::PageFileBytes(std::string("/fonts/") + font.file);
        if (!bytes || bytes->empty() ||
            !page_load_font(font.face, font.bold, bytes->data(), int(bytes->size()))) {
            std::cerr << "font " << font.file << " could not be registered\n";
        }
    }
}

// Errors are shown in a modal box in the page, titled with the window's
// caption; the program waits until it is closed.
void ShowErrorBox(const std::string& text) {
    page_message_box("", text.c_str());
}

bool initialised = false;

}  // namespace

void InitApplication(int&, char**) {
    if (initialised) return;
    initialised = true;
    LoadEmbeddedFonts();
    SetErrorSink(ShowErrorBox);
    // The page's files live in its home folder: a name alone, as a picked
    // file's, is found there.
    if (::chdir(HomeFolder().c_str()) != 0) std::cerr << "no home folder\n";
}

int RunMessageLoop() {
    while (!Terminated()) WaitAndProcessMessages();
    return 0;
}

}  // namespace plat
