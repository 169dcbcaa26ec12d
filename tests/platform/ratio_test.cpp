// What the screen shows of a surface at the device pixel ratio this test
// runs at (CTest runs it at 1, 1.5 and 2): at ratio 1 the surface itself; at
// a higher ratio the surface's pixels enlarged, with text and sharp pictures
// drawn at the screen's resolution.
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cmath>

#include "platform/controls.h"
#include "widget_fixture.h"

namespace {

using plat::Bitmap;
using plat::Rect;
using plat::Rgb;

constexpr Rgb kRed{255, 0, 0}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

class RatioTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
        ASSERT_EQ(Ratio(), factor.isEmpty() ? 1.0 : factor.toDouble());
    }

    double Ratio() const { return form.Widget()->devicePixelRatioF(); }

    // A container as the screen shows it, in device pixels.
    static QImage Shown(plat::Container& c) { return c.Widget()->grab().toImage(); }
    QImage Shown() { return Shown(form); }

    // The device pixels that cover the surface pixels of `r`.
    QRect Device(const Rect& r) const {
        const auto at = [&](int v) { return int(std::floor(v * Ratio())); };
        return QRect(QPoint(at(r.left), at(r.top)), QPoint(at(r.right) - 1, at(r.bottom) - 1));
    }

    // How many device pixels of `r` show something else than the pixels of
    // the container's surface enlarged.
    int NotEnlarged(const QImage& shown, const Rect& r, plat::Container* c = nullptr) {
        const Bitmap& surface = (c ? *c : form).Surface();
        const auto logical = [&](int v) {  // the surface pixel a device pixel enlarges
            int i = int(v / Ratio());
            while (std::floor((i + 1) * Ratio()) <= v) ++i;
            return i;
        };
        int count = 0;
        const QRect d = Device(r);
        for (int y = d.top(); y <= d.bottom(); ++y)
            for (int x = d.left(); x <= d.right(); ++x)
                count += Rgb::FromPixel(shown.pixel(x, y)) != surface.At(logical(x), logical(y));
        return count;
    }
};

TEST_F(RatioTest, TextAtTheScreensResolutionElseTheSurfaceEnlarged) {
    auto* label = form.Add<plat::Label>("Label1", Rect{20, 20, 100, 40});
    label->SetFont(plat::Font{"MS Sans Serif", 13, true, kBlack});
    label->SetCaption("Geschwindigkeit");
    auto* box = form.Add<plat::GroupBox>("GroupBox1", Rect{20, 80, 220, 180});
    box->SetColor(kWhite);
    box->SetCaption("Ausgabe");
    const QImage shown = Shown(), boxShown = Shown(*box);
    const Rect page{0, 0, 400, 80}, boxPage = box->Surface().Bounds();
    const Rect caption{0, 0, 100, 20};
    if (Ratio() == 1) {
        EXPECT_EQ(NotEnlarged(shown, page), 0) << "at ratio 1 the screen shows the surface";
        EXPECT_EQ(NotEnlarged(boxShown, boxPage, box), 0);
        return;
    }
    const int text = NotEnlarged(shown, label->BoundsRect());
    EXPECT_GT(text, 40);
    EXPECT_EQ(NotEnlarged(shown, page), text) << "only the text is not enlarged";
    EXPECT_GT(NotEnlarged(boxShown, caption, box), 20) << "group box caption";
    EXPECT_EQ(NotEnlarged(boxShown, boxPage, box), NotEnlarged(boxShown, caption, box));
    if (Ratio() == 2) {
        // Not pixel-doubled: some aligned 2 x 2 block of the text is not uniform.
        const QRect d = Device(label->BoundsRect());
        bool mixed = false;
        for (int y = d.top(); y < d.bottom(); y += 2)
            for (int x = d.left(); x < d.right(); x += 2) {
                const QRgb p = shown.pixel(x, y);
                mixed |= shown.pixel(x + 1, y) != p || shown.pixel(x, y + 1) != p ||
                         shown.pixel(x + 1, y + 1) != p;
            }
        EXPECT_TRUE(mixed);
    }
}

// A new caption, a paint box drawing over the text and the repaint that
// removes it: each time the screen shows what the surface holds now, with no
// sharp text left over.
TEST_F(RatioTest, ChangesOverTextLeaveNothingOld) {
    auto* label = form.Add<plat::Label>("Label1", Rect{20, 20, 100, 40});
    label->SetCaption("MMMMMMMM");
    auto* paintBox = form.Add<plat::PaintBox>("PaintBox1", Rect{10, 10, 200, 60});
    const Rect text = label->BoundsRect();
    Shown();

    label->SetCaption("");
    EXPECT_EQ(NotEnlarged(Shown(), text), 0);

    label->SetCaption("MMMMMMMM");
    plat::Canvas& canvas = paintBox->GetCanvas();
    canvas.penColor = kRed;
    canvas.brushColor = kRed;
    canvas.Ellipse(5, 5, 80, 40);  // over the label; drawn in logical pixels
    const QImage covered = Shown();
    const QRect red = Device(Rect{40, 20, 60, 30});
    for (int y = red.top(); y <= red.bottom(); ++y)
        for (int x = red.left(); x <= red.right(); ++x)
            ASSERT_EQ(Rgb::FromPixel(covered.pixel(x, y)), kRed) << x << "," << y;

    paintBox->Refresh();
    const QImage repainted = Shown();
    EXPECT_EQ(NotEnlarged(repainted, Rect{10, 10, 200, 60}), NotEnlarged(repainted, text));
    if (Ratio() > 1) {
        EXPECT_GT(NotEnlarged(repainted, text), 20) << "the text is sharp again";
    }
}

// A picture with a version at twice the resolution: at ratio 2 the screen
// shows that version pixel for pixel.
TEST_F(RatioTest, PictureWithASharpVersion) {
    auto* image = form.Add<plat::Image>("Image1", Rect{30, 30, 50, 50});
    image->SetPicture(Bitmap(20, 20, Rgb{128, 128, 128}));
    Bitmap twice(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) twice.Set(x, y, (x + y) % 2 ? kWhite : kBlack);
    image->SetSharpPicture(twice);
    const QImage shown = Shown();
    const int notEnlarged = NotEnlarged(shown, image->BoundsRect());
    if (Ratio() == 1) {
        EXPECT_EQ(notEnlarged, 0);
    } else if (Ratio() == 2) {
        EXPECT_EQ(notEnlarged, 40 * 40);
        const QRect d = Device(image->BoundsRect());
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(Rgb::FromPixel(shown.pixel(d.left() + x, d.top() + y)), twice.At(x, y));
    } else {
        EXPECT_GT(notEnlarged, 0);
    }
}

}  // namespace
