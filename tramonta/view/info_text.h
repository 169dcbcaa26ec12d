#pragma once
// The wording of Tramonta's information page: its heading and the two
// columns of text, as rich text (UTF-8). The page's picture is drawn from it
// (tools/pictures), and a screen reader reads it as the page's text.
#include <string>

namespace tramonta {

extern const char* const InfoHeading;
extern const char* const InfoLeftColumn;
extern const char* const InfoRightColumn;

// The whole page as rich text: the heading, then the columns in reading order.
std::string InfoPageText();

}  // namespace tramonta
