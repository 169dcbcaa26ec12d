// The desktop program is opened by no address: nothing is linked, and no
// link is offered.
#include "platform/page_link.h"

namespace plat {

std::optional<std::string> LinkedText() {
    return std::nullopt;
}

void OfferLink(const std::string&) {}

}  // namespace plat
