#pragma once
// What a program carries in the address it was opened with. A page's address
// may carry text after its '#' or '?'; a desktop program has none.
#include <optional>
#include <string>

namespace plat {

// The text after the '#' (or else the '?') of the page's address, without
// the mark; none on the desktop or when the address carries nothing.
std::optional<std::string> LinkedText();

// Offers the user the address of this page carrying `text` after a '#':
// the page copies it to the clipboard where the browser allows and shows
// it in a message box. The desktop has no address to offer.
void OfferLink(const std::string& text);

}  // namespace plat
