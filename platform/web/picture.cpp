// Pictures from the files embedded in the page (a resource path ":/x/y.png"
// is the file "/x/y.png"), decoded by the browser; on a screen of high
// density also their versions at twice the resolution ("y@2x.png").
#include <cstdlib>
#include <fstream>

#include "platform/controls.h"
#include "platform/error.h"
#include "platform/toolkit.h"
#include "platform/web/page.h"

namespace plat {

Bitmap LoadPicture(const std::string& resourcePath) {
    const auto bytes = detail::PageFileBytes(resourcePath);
    if (!bytes) throw Error("Datei " + resourcePath + " kann nicht geöffnet werden");
    int size[2] = {0, 0};
    std::uint32_t* pixels = page_decode_picture(bytes->data(), int(bytes->size()), size);
    if (!pixels) throw Error("Bild " + resourcePath + " ist ungültig");
    Bitmap picture(size[0], size[1]);
    std::copy(pixels, pixels + std::size_t(size[0]) * size[1], picture.Data());
    std::free(pixels);
    return picture;
}

Bitmap LoadSharpPicture(const std::string& resourcePath) {
    const std::string twice = detail::SharpPictureName(resourcePath);
    if (twice.empty() || page_device_ratio() <= 1) return Bitmap{};
    if (!std::ifstream(detail::PageFileName(twice))) return Bitmap{};
    return LoadPicture(twice);
}

}  // namespace plat
