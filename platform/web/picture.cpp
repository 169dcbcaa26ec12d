// Pictures from the files embedded in the page (a resource path ":/x/y.png"
// is the file "/x/y.png"), decoded by the browser; on a screen of high
// density also their versions at twice the resolution ("y@2x.png").
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/controls.h"
#include "platform/error.h"
#include "platform/web/page.h"

namespace plat {

Bitmap LoadPicture(const std::string& resourcePath) {
    const std::string file = resourcePath.starts_with(":") ? resourcePath.substr(1) : resourcePath;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error("Datei " + resourcePath + " kann nicht geöffnet werden");
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    int size[2] = {0, 0};
    std::uint32_t* pixels = page_decode_picture(bytes.data(), int(bytes.size()), size);
    if (!pixels) throw Error("Bild " + resourcePath + " ist ungültig");
    Bitmap picture(size[0], size[1]);
    std::copy(pixels, pixels + std::size_t(size[0]) * size[1], picture.Data());
    std::free(pixels);
    return picture;
}

Bitmap LoadSharpPicture(const std::string& resourcePath) {
    const std::size_t dot = resourcePath.rfind('.');
    if (dot == std::string::npos || page_device_ratio() <= 1) return Bitmap{};
    const std::string twice = resourcePath.substr(0, dot) + "@2x" + resourcePath.substr(dot);
    if (!std::ifstream(twice.starts_with(":") ? twice.substr(1) : twice)) return Bitmap{};
    return LoadPicture(twice);
}

}  // namespace plat
