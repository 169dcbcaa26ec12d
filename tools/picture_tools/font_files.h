#pragma once
// The typefaces of the generated pictures, loaded from the system's font
// files so that the pictures do not depend on the font configuration.
#include <QFont>
#include <QString>

namespace pictures {

// Loads a TrueType file below the font directory (e.g.
// "liberation/LiberationSerif-Bold.ttf") and returns a font of its family at
// the given pixel size and weight (the weight of that file, so that this face
// is chosen). Needs a QGuiApplication; throws if the file is missing.
QFont LoadFont(const QString& relativePath, int pixelSize, QFont::Weight weight = QFont::Normal);

}  // namespace pictures
