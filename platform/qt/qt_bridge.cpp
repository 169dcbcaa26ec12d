#include "platform/qt/qt_bridge.h"

#include <QPainter>
#include <algorithm>

#include "platform/qt/device_surface.h"

namespace plat::detail {

namespace {

// The substitutes set text narrower or wider than the design fonts. Each
// label of the window tables is as wide as its design text; these horizontal
// stretches (per cent, per design font) bring the labels' texts to those
// widths. Fonts not listed keep their own width.
struct DesignStretch {
    const char* family;
    int height;
    bool bold;
    int percent;
};
constexpr DesignStretch kDesignStretches[] = {
    {"MS Sans Serif", 13, true, 110},
    {"Symbol", 12, true, 80},
    {"Wingdings 2", 24, true, 90},
};

int Stretch(const Font& font) {
    for (const DesignStretch& s : kDesignStretches) {
        if (font.family == s.family && font.height == s.height && font.bold == s.bold)
            return s.percent;
    }
    return 100;
}

}  // namespace

QFont ToQFont(const Font& font) {
    QString family = ToQString(font.family);
    if (font.family == "MS Sans Serif") {
        family = QStringLiteral("Liberation Sans");
    } else if (font.family == "Symbol" || font.family == "Wingdings 2") {
        family = QStringLiteral("DejaVu Sans");
    }
    QFont f(family);
    f.setPixelSize(std::max(1, font.height));
    f.setBold(font.bold);
    const int stretch = Stretch(font);
    f.setStretch(stretch);
    // Small interface fonts are drawn crisp, without antialiasing, like the
    // classic bitmap fonts and whatever the desktop's font settings are. A
    // stretched font is hinted in its heights only: its glyphs keep
    // fractional advances, so that a text comes out at its stretched width
    // and not at a whole pixel more or less per glyph.
    f.setHintingPreference(stretch == 100 ? QFont::PreferFullHinting
                                          : QFont::PreferVerticalHinting);
    if (font.height <= 13) f.setStyleStrategy(QFont::NoAntialias);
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
            return std::nullopt;
    }
}

QFont Condensed(QFont design, const std::function<bool(const QFontMetrics&)>& fits) {
    const int least = design.stretch() * 3 / 4;
    while (!fits(QFontMetrics(design)) && design.stretch() > least) {
        design.setStretch(design.stretch() - 1);
    }
    return design;
}

void SetWidgetFont(QWidget* widget, const Font& font, QPalette::ColorRole role) {
    widget->setFont(ToQFont(font));
    QPalette palette = widget->palette();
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
    return QImage(reinterpret_cast<uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                  bitmap.Width() * 4, QImage::Format_RGB32);
}

void DrawText(Bitmap& bitmap, const Rect& clip, const Rect& box, const Font& font,
              const std::string& text, int flags) {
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
        std::copy(row, row + rgb.width(), bitmap.Data() + std::size_t(y) * rgb.width());
    }
    return bitmap;
}

}  // namespace plat::detail
