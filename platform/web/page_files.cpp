// The page's own files: the fonts and pictures embedded in it, and the files
// the user hands in, all in the page's memory.
#include <fstream>
#include <iterator>

#include "platform/web/page.h"

namespace plat::detail {

std::string PageFileName(const std::string& resourcePath) {
    return resourcePath.starts_with(":") ? resourcePath.substr(1) : resourcePath;
}

std::optional<std::vector<std::uint8_t>> PageFileBytes(const std::string& name) {
    std::ifstream in(PageFileName(name), std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
}

}  // namespace plat::detail
