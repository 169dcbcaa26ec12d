// Writes the small pictures of Tramonta's window into the directory given as
// the only argument: the Earth and Mars frames of the zoom window, the
// "10^5 km" scale label (also at twice the resolution) and the down arrow of
// the mission panel. Checks the title lettering and the label's fit before
// writing.
#include <QFontMetrics>
#include <QPainter>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "tools/picture_tools/font_files.h"
#include "tools/picture_tools/picture_files.h"
#include "tools/pictures/zoom_frame.h"

namespace {

using pictures::ZoomFrameStyle;

constexpr QRgb FrameBackground = qRgb(79, 79, 79);

// The frame and the rectangle its title's letters must cover.
void WriteFrame(const ZoomFrameStyle& style, QRect expectedInk, const QString& path) {
    const pictures::ZoomFrame frame = pictures::DrawZoomFrame(style);
    if (frame.titleInk != expectedInk) {
        throw std::runtime_error("title lettering of " + path.toStdString() + " misplaced");
    }
    pictures::SaveBmp24(frame.picture, path);
}

QRect InkBox(const QImage& img, QRgb background) {
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
    return ink;
}

// "10⁵ km" in a smoothed serif face, the digits 10 pixels high, on the
// frames' background, on a draft wide enough for any fit, at `scale` device
// pixels per pixel.
QImage ScaleLabelDraft(int scale) {
    const QFont main = pictures::LoadFont("liberation/LiberationSerif-Regular.ttf", 14);
    QFont raised = main;
    raised.setPixelSize(9);
    const QFontMetrics mainMetrics(main), raisedMetrics(raised);
    const QString ten = "10", five = "5", unit = "km";
    const int before = 1, after = 2;  // gaps around the exponent
    const int baseline = 14, raisedBaseline = 9;

    QImage draft(64 * scale, 17 * scale, QImage::Format_RGB32);
    draft.setDevicePixelRatio(scale);
    draft.fill(FrameBackground);
    QPainter p(&draft);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(195, 195, 195));
    int x = 8;
    p.setFont(main);
    p.drawText(x, baseline, ten);
    x += mainMetrics.horizontalAdvance(ten) + before;
    p.setFont(raised);
    p.drawText(x, raisedBaseline, five);
    x += raisedMetrics.horizontalAdvance(five) + after;
    p.setFont(main);
    p.drawText(x, baseline, unit);
    return draft;
}

// The scale label, 42 pixels wide, with its ink centred across the picture,
// and the same window of the draft at twice the resolution.
void WriteScaleLabel(const QString& dir) {
    const QImage draft = ScaleLabelDraft(1);
    const QRect ink = InkBox(draft, FrameBackground);
    const int width = 42;
    std::printf("scale label: ink %d x %d pixels, rows %d..%d\n", ink.width(), ink.height(),
                ink.top(), ink.bottom());
    if (ink.width() > width || ink.top() < 1 || ink.bottom() > draft.height() - 2) {
        throw std::runtime_error("scale label text does not fit");
    }
    const int left = ink.left() - (width - ink.width()) / 2;
    pictures::SaveBmp24(draft.copy(left, 0, width, draft.height()), dir + "scale_label.bmp");
    pictures::SaveBmp24(ScaleLabelDraft(2).copy(2 * left, 0, 2 * width, 2 * draft.height()),
                        dir + "scale_label@2x.bmp");
}

// White down arrow on dark grey: a 2-pixel shaft, then the head.
QImage Arrow() {
    // clang-format off
    static const char* const rows[] = {
        "...##...", "...##...", "...##...", "...##...", "...##...", "...##...",
        "########",
        ".######.", ".######.",
        "..####..", "..####..", "..####..",
        "...##...", "...##...",
    };
    // clang-format on
    QImage img(8, 14, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, rows[y][x] == '#' ? qRgb(252, 252, 252) : qRgb(78, 78, 78));
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    return pictures::RunGenerator(argc, argv, [](const QString& dir) {
        WriteFrame({"Erde", qRgb(1, 119, 175), qRgb(13, 175, 254)}, QRect(8, 7, 34, 13),
                   dir + "earth_frame.bmp");
        WriteFrame({"Mars", qRgb(153, 50, 0), qRgb(255, 128, 64)}, QRect(8, 7, 39, 12),
                   dir + "mars_frame.bmp");
        WriteScaleLabel(dir);
        pictures::SaveBmp24(Arrow(), dir + "arrow.bmp");
    });
}
