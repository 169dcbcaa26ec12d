/*
 * Turns the platform's fonts, colours, bitmaps and mouse buttons into Qt's, and measures and draws
 * text with them. Measuring, drawing and widget fonts all go through ToQFont, so a measured text
 * has the size it is drawn with. Text is painted straight into the bitmap's memory and, through
 * DrawSharp, a second time into the enlarged copy where there is one.
 */
#include "platform/qt/qt_bridge.h"

#include <QPainter>
#include <algorithm>

#include "platform/design_font.h"
#include "platform/qt/device_surface.h"
#include "platform/toolkit.h"

namespace plat::detail {

QFont ToQFont(const Font& font) {
    QFont f(ToQString(FaceOf(font)));
    // Qt rejects a pixel size of zero or less, so such heights become 1.
    f.setPixelSize(std::max(1, font.height));
    f.setBold(font.bold);
    const int stretch = StretchOf(font);
    f.setStretch(stretch);
    // Crisp fonts stay so whatever the desktop's font settings are. A
    // stretched font is hinted in its heights only: its glyphs keep
    // fractional advances, so that a text comes out at its stretched width
    // and not at a whole pixel more or less per glyph.
    f.setHintingPreference(stretch == 100 ? QFont::PreferFullHinting
                                          : QFont::PreferVerticalHinting);
    if (CrispOf(font)) f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

std::optional<MouseButton> ToMouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            // Buttons without a counterpart yield no value, which the caller has to handle.
            return std::nullopt;
    }
}

QFont Condensed(QFont design, const std::function<bool(const QFontMetrics&)>& fits) {
    // Integer division: a stretch of 100 may go down to 75, one of 90 to 67. At the limit the font
    // is returned even if `fits` still refuses it, and a stretch of 0 comes back unchanged.
    const int least = design.stretch() * 3 / 4;
    while (!fits(QFontMetrics(design)) && design.stretch() > least) {
        design.setStretch(design.stretch() - 1);
    }
    return design;
}

void SetWidgetFont(QWidget* widget, const Font& font, QPalette::ColorRole role) {
    widget->setFont(ToQFont(font));
    QPalette palette = widget->palette();
    // The Disabled group is left out so that it keeps its grey.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, role, ToQColor(font.color));
    }
    widget->setPalette(palette);
}

void SetWidgetColor(QWidget* widget, QPalette::ColorRole role, Rgb color) {
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(color));
    widget->setPalette(palette);
}

QImage WrapBitmap(Bitmap& bitmap) {
    // The image does not own the pixels: the bitmap must outlive it and keep its buffer. Rows are
    // packed, four bytes per pixel.
    return QImage(reinterpret_cast<uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                  bitmap.Width() * 4, QImage::Format_RGB32);
}

TextSize MeasureText(const Font& font, const std::string& text, int wrapWidth) {
    const QFontMetrics metrics(ToQFont(font));
    if (wrapWidth > 0) {
        // The height of 1 << 20 is merely ample room, so that only the width limits the layout.
        const QRect r = metrics.boundingRect(QRect(0, 0, wrapWidth, 1 << 20), Qt::TextWordWrap,
                                             ToQString(text));
        // The width reported is the wrap width itself, even if the longest line is shorter.
        return TextSize{wrapWidth, r.height()};
    }
    const QSize size = metrics.size(0, ToQString(text));
    return TextSize{size.width(), size.height()};
}

void DrawText(Bitmap& bitmap, const Rect& clip, const Rect& box, const Font& font,
              const std::string& text, bool wordWrap) {
    const int flags = Qt::AlignLeft | Qt::AlignTop | (wordWrap ? Qt::TextWordWrap : 0);
    // Only the visible part is painted, but the text is laid out in the whole `box`, so clipping
    // never moves a line break.
    const Rect c = clip.Intersect(box).Intersect(bitmap.Bounds());
    if (c.Empty() || text.empty()) return;
    const auto draw = [&](QPainter& painter) {
        painter.setFont(ToQFont(font));
        painter.setPen(ToQColor(font.color));
        painter.drawText(ToQRect(box), flags, ToQString(text));
    };
    DrawSharp(
        bitmap, c,
        [&] {
            // The painter writes through this wrapper into the bitmap, so nothing has to be copied
            // back.
            QImage image = WrapBitmap(bitmap);
            QPainter painter(&image);
            painter.setClipRect(ToQRect(c));
            draw(painter);
        },
        draw);
}

Bitmap FromQImage(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Bitmap bitmap(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        // The target is packed: at a width of 10, row 2 starts at pixel 20. The source is read by
        // scan line and may have a different stride.
        std::copy(row, row + rgb.width(), bitmap.Data() + std::size_t(y) * rgb.width());
    }
    return bitmap;
}

}  // namespace plat::detail
