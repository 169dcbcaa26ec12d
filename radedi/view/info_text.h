#pragma once
// The wording of Radedi's information page, as rich text (UTF-8): the
// page's picture is drawn from it (tools/radedi), and a screen reader reads
// it as the page's text.
#include <string>

namespace radedi {

extern const char* const InfoTitle;
extern const char* const InfoCaption;    // under the drawing of the throws
extern const char* const InfoColumn;     // beside the drawing
extern const char* const InfoConstants;  // in the box across the page's foot

// The whole page as rich text: the title, then the column, the drawing's
// caption and the constants.
std::string InfoPageText();

}  // namespace radedi
