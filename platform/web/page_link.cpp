// The page's address: the mission or setting it was opened with, and the
// address offered for what is on screen.
#include "platform/page_link.h"

#include "platform/web/page.h"

namespace plat {

std::optional<std::string> LinkedText() {
    const std::string text = detail::TakeText(page_linked_text());
    if (text.empty()) return std::nullopt;
    return text;
}

void OfferLink(const std::string& text) {
    const bool copied = page_copy_link(text.c_str()) != 0;
    const std::string address = detail::TakeText(page_link_address(text.c_str()));
    page_message_box("Link zu dieser Mission",
                     ((copied ? "In die Zwischenablage kopiert:\n" : "") + address).c_str());
}

}  // namespace plat
