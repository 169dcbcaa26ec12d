#pragma once
// Conversions between the platform's plain types and Qt's, shared by the
// control implementations. Not part of the programs' interface.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/error.h"
#include "platform/toolkit.h"

namespace plat::detail {

// The Qt font for a design font: the embedded face that draws it
// (design_font.h), the height as the pixel size, the width stretched to that
// of the design font.
QFont ToQFont(const Font& font);

// The font `design`, condensed step by step (to three quarters of its width
// at most) until `fits` accepts it: a text is narrowed, never cut off.
QFont Condensed(QFont design, const std::function<bool(const QFontMetrics&)>& fits);

inline QColor ToQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}
inline QString ToQString(const std::string& s) {
    return QString::fromStdString(s);
}
inline QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

std::optional<MouseButton> ToMouseButton(Qt::MouseButton button);

// Gives a widget the font and draws its text (`role`) in the font's colour
// (disabled text keeps the style's grey).
void SetWidgetFont(QWidget* widget, const Font& font, QPalette::ColorRole role);
// Sets one colour of a widget's palette in every state.
void SetWidgetColor(QWidget* widget, QPalette::ColorRole role, Rgb color);

// A QImage that shares the bitmap's pixels (no copy).
QImage WrapBitmap(Bitmap& bitmap);

// Set when the main window has closed, cleared when a window is shown.
void SetTerminated(bool terminated);

// A copy of a Qt image as a bitmap (converted to 32-bit RGB).
Bitmap FromQImage(const QImage& image);

}  // namespace plat::detail
