/*
 * Registers a font file with Qt and builds the font from the family name Qt reads out of it, so
 * callers need to know only the path.
 */
#include "tools/picture_tools/font_files.h"

#include <QFontDatabase>
#include <QStringList>
#include <stdexcept>

namespace pictures {

QFont LoadFont(const QString& relativePath, int pixelSize, QFont::Weight weight) {
    const QString path = QStringLiteral(FONT_DIR "/") + relativePath;
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
        throw std::runtime_error("cannot load font " + path.toStdString());
    }
    QFont font(families.first());
    font.setPixelSize(pixelSize);
    // Faces of one family share its name; the weight tells them apart.
    font.setWeight(weight);
    return font;
}

}  // namespace pictures
