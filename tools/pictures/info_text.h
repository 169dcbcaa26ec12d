#pragma once
// The wording of Tramonta's information page: its heading and the two
// columns of text, as rich text (UTF-8).

namespace pictures {

extern const char* const InfoHeading;
extern const char* const InfoLeftColumn;
extern const char* const InfoRightColumn;

}  // namespace pictures
