// Pictures from the compiled-in resources: JPEG through our own decoder,
// other formats through Qt.
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include "platform/controls.h"
#include "platform/error.h"
#include "platform/jpeg.h"
#include "platform/qt/qt_bridge.h"
#include "platform/toolkit.h"

namespace plat {

Bitmap LoadPicture(const std::string& resourcePath) {
    QFile file(detail::ToQString(resourcePath));
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error("Datei " + resourcePath + " kann nicht geöffnet werden");
    }
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    // The content decides, not the file name. The size is tested first, so a file shorter than
    // three bytes is never indexed and goes to Qt.
    const bool jpeg = bytes.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
    if (jpeg) return DecodeJpeg(data, std::size_t(bytes.size()));
    const QImage image = QImage::fromData(bytes);
    // Data that Qt cannot decode, an empty file included, gives a null image and ends here.
    if (image.isNull()) throw Error("Bild " + resourcePath + " ist ungültig");
    return detail::FromQImage(image);
}

Bitmap LoadSharpPicture(const std::string& resourcePath) {
    const std::string twice = detail::SharpPictureName(resourcePath);
    // An empty bitmap means that there is no sharp version to use.
    if (twice.empty() || qApp->devicePixelRatio() <= 1) return Bitmap{};
    // Checked beforehand because LoadPicture throws for a file it cannot open; a sharp picture
    // that exists but is damaged still throws.
    if (!QFile::exists(detail::ToQString(twice))) return Bitmap{};
    return LoadPicture(twice);
}

}  // namespace plat
