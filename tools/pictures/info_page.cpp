// Writes Tramonta's information page, info.jpg and info@2x.jpg at twice the
// resolution, into the directory given as the only argument: a white page of
// 880 x 622 pixels with a centred heading and two columns of text. Fails if a column does not fit
// on the page.
#include <QPainter>
#include <QTextDocument>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "tools/picture_tools/font_files.h"
#include "tools/picture_tools/picture_files.h"
#include "tramonta/view/info_text.h"

namespace {

constexpr int Width = 880, Height = 622;
constexpr int Margin = 48;  // left and right
constexpr int BottomMargin = 36;
constexpr int Gutter = 40;  // between the columns
constexpr int ColumnWidth = (Width - 2 * Margin - Gutter) / 2;
constexpr int HeadingBaseline = 50;
constexpr int RuleY = 66;  // thin line under the heading
constexpr int ColumnTop = 78;
constexpr int JpegQuality = 92;

const char* const ColumnStyle = R"(
p  { margin-top: 0px; margin-bottom: 8px; line-height: 120%; }
h3 { font-family: "Liberation Sans"; font-size: 15px; font-weight: bold;
     color: #1a4f7a; margin-top: 6px; margin-bottom: 4px; }
td { line-height: 120%; }
table { margin-top: 2px; margin-bottom: 8px; margin-left: 10px; }
)";

// Lays out one column of rich text; throws if it runs past the page's
// bottom margin.
void DrawColumn(QPainter& p, const char* html, int left, const QFont& font) {
    QTextDocument doc;
    doc.setDefaultFont(font);
    doc.setDefaultStyleSheet(ColumnStyle);
    doc.setDocumentMargin(0);
    doc.setHtml(QString::fromUtf8(html));
    doc.setTextWidth(ColumnWidth);
    const int height = static_cast<int>(doc.size().height() + 0.5);
    std::printf("column at %d: %d of %d pixels high\n", left, height,
                Height - BottomMargin - ColumnTop);
    if (ColumnTop + height > Height - BottomMargin) {
        throw std::runtime_error("info page column does not fit");
    }
    p.save();
    p.translate(left, ColumnTop);
    doc.drawContents(&p);
    p.restore();
}

// The page at `scale` device pixels per page pixel (1, or 2 for screens with
// twice the resolution), laid out in page pixels either way.
QImage InfoPage(int scale) {
    QImage page(Width * scale, Height * scale, QImage::Format_RGB32);
    page.setDevicePixelRatio(scale);
    page.fill(Qt::white);
    QPainter p(&page);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QFont heading = pictures::LoadFont("liberation/LiberationSans-Bold.ttf", 28, QFont::Bold);
    // The faces the text switches to for <b> and <i>.
    pictures::LoadFont("liberation/LiberationSerif-Bold.ttf", 13, QFont::Bold);
    pictures::LoadFont("liberation/LiberationSerif-Italic.ttf", 13);
    const QFont body = pictures::LoadFont("liberation/LiberationSerif-Regular.ttf", 13);

    p.setFont(heading);
    p.setPen(QColor(20, 20, 20));
    const QString title = QString::fromUtf8(tramonta::InfoHeading);
    p.drawText((Width - p.fontMetrics().horizontalAdvance(title)) / 2, HeadingBaseline, title);
    p.fillRect(Margin, RuleY, Width - 2 * Margin, 1, QColor(150, 150, 150));

    DrawColumn(p, tramonta::InfoLeftColumn, Margin, body);
    DrawColumn(p, tramonta::InfoRightColumn, Margin + ColumnWidth + Gutter, body);
    return page;
}

}  // namespace

int main(int argc, char** argv) {
    return pictures::RunGenerator(argc, argv, [](const QString& dir) {
        pictures::SaveJpeg(InfoPage(1), dir + "info.jpg", JpegQuality);
        pictures::SaveJpeg(InfoPage(2), dir + "info@2x.jpg", JpegQuality);
    });
}
