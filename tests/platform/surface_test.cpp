// What the containers' surfaces show: graphic controls in their order, paint
// box drawings until the region is repainted, and where the mouse goes.
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "widget_fixture.h"

namespace {

using plat::Bitmap;
using plat::Rect;
using plat::Rgb;

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 160, 0}, kWhite{255, 255, 255};

using SurfaceTest = WidgetTest;

TEST_F(SurfaceTest, PaintBoxDrawingStaysUntilItsRegionIsRepainted) {
    auto* box = form.Add<plat::PaintBox>("PaintBox1", Rect{10, 10, 110, 110});
    auto* label = form.Add<plat::Label>("Label1", Rect{200, 10, 260, 30});
    plat::Canvas& canvas = box->GetCanvas();
    canvas.penColor = kRed;
    canvas.MoveTo(0, 5);
    canvas.LineTo(200, 5);  // clipped to the box
    const Bitmap& s = form.Surface();
    EXPECT_EQ(s.At(15, 15), kRed);
    EXPECT_EQ(s.At(109, 15), kRed);
    EXPECT_EQ(s.At(110, 15), kFormGrey);

    label->SetCaption("Anderswo");  // a repaint elsewhere keeps the drawing
    EXPECT_EQ(s.At(15, 15), kRed);

    box->Refresh();
    EXPECT_EQ(s.At(15, 15), kFormGrey);
    // The canvas keeps its pen between drawings.
    EXPECT_EQ(canvas.penColor, kRed);
    EXPECT_EQ(canvas.PenPos(), (plat::Point{200, 5}));
    EXPECT_EQ(canvas.brushColor, kFormGrey);
}

TEST_F(SurfaceTest, WindowedControlLeavingAnAreaRepaintsIt) {
    struct Case {
        const char* what;
        void (*change)(plat::Panel*);
    };
    const Case cases[] = {
        {"hidden", [](plat::Panel* p) { p->Hide(); }},
        {"moved", [](plat::Panel* p) { p->SetLeft(300); }},
        {"shrunk", [](plat::Panel* p) { p->SetWidth(5); }},
    };
    for (const Case& c : cases) {
        plat::Form f;
        f.SetColor(kFormGrey);
        f.SetRestoredBounds(0, 0, 400, 300);
        auto* box = f.Add<plat::PaintBox>("PaintBox1", Rect{0, 0, 200, 200});
        auto* shape = f.Add<plat::Shape>("Shape1", Rect{40, 40, 50, 50});
        shape->SetBrush(kGreen);
        auto* panel = f.Add<plat::Panel>("Panel1", Rect{20, 20, 80, 80});
        box->GetCanvas().penColor = kRed;
        box->GetCanvas().MoveTo(0, 30);
        box->GetCanvas().LineTo(200, 30);  // under the panel and beside it
        c.change(panel);
        const Bitmap& s = f.Surface();
        EXPECT_EQ(s.At(60, 30), kFormGrey) << c.what;  // drawing under the panel is lost
        EXPECT_EQ(s.At(45, 45), kGreen) << c.what;     // the graphic controls come back
        EXPECT_EQ(s.At(100, 30), kRed) << c.what;      // the rest of the drawing stays
    }
}

TEST_F(SurfaceTest, GraphicControlsPaintInCreationOrder) {
    auto* box = form.Add<plat::PaintBox>("PaintBox1", Rect{0, 0, 100, 100});
    auto* image = form.Add<plat::Image>("Image1", Rect{10, 10, 40, 40});
    image->SetPicture(Bitmap(20, 20, kBlue));
    auto* shape = form.Add<plat::Shape>("Shape1", Rect{20, 20, 60, 60});
    shape->SetBrush(kGreen);
    shape->SetPen(kGreen);

    // Drawing on the paint box covers everything in it for now.
    plat::Canvas& canvas = box->GetCanvas();
    canvas.penColor = canvas.brushColor = kRed;
    canvas.Ellipse(-100, -100, 200, 200);
    EXPECT_EQ(form.Surface().At(12, 12), kRed);

    box->Refresh();
    const Bitmap& s = form.Surface();
    EXPECT_EQ(s.At(12, 12), kBlue);      // image over the paint box
    EXPECT_EQ(s.At(25, 25), kGreen);     // the later shape over the image
    EXPECT_EQ(s.At(35, 12), kFormGrey);  // beyond the picture's natural size
    EXPECT_EQ(s.At(80, 80), kFormGrey);

    image->SetStretch(true);
    EXPECT_EQ(s.At(35, 12), kBlue);
}

TEST_F(SurfaceTest, ShapesOutlineWithThePenAndFillWithTheBrush) {
    struct Case {
        plat::ShapeKind kind;
        bool clear;
        Rgb corner, centre, edge;  // edge: middle of the left side of the box
    };
    const Case cases[] = {
        {plat::ShapeKind::Rectangle, false, kRed, kGreen, kRed},
        {plat::ShapeKind::Rectangle, true, kRed, kFormGrey, kRed},
        {plat::ShapeKind::Circle, false, kFormGrey, kGreen, kFormGrey},  // square in a wide box
        {plat::ShapeKind::Circle, true, kFormGrey, kFormGrey, kFormGrey},
    };
    for (const Case& c : cases) {
        auto* shape = form.Add<plat::Shape>("Shape1", Rect{10, 10, 70, 40});
        shape->SetKind(c.kind);
        shape->SetPen(kRed);
        c.clear ? shape->SetBrushClear() : shape->SetBrush(kGreen);
        const Bitmap& s = form.Surface();
        const int kind = int(c.kind);
        EXPECT_EQ(s.At(10, 10), c.corner) << kind << c.clear;
        EXPECT_EQ(s.At(40, 25), c.centre) << kind << c.clear;
        EXPECT_EQ(s.At(10, 25), c.edge) << kind << c.clear;
        if (c.kind == plat::ShapeKind::Circle) {
            EXPECT_EQ(s.At(25, 25), kRed) << "circle of diameter 30 centred in the box";
        }
        shape->Hide();
    }
}

TEST_F(SurfaceTest, LabelSizesItselfToItsTextOnItsBackground) {
    auto* label = form.Add<plat::Label>("Label1", Rect{10, 10, 20, 20});
    label->SetFont(plat::Font{"MS Sans Serif", 13, true, kWhite});
    label->SetColor(kBlue);
    label->SetCaption("Tag");
    const int shortWidth = label->Width(), lineHeight = label->Height();
    label->SetCaption("Tag der Ankunft");
    EXPECT_GT(label->Width(), shortWidth);
    EXPECT_EQ(label->Height(), lineHeight);
    EXPECT_GE(lineHeight, 13);

    const Bitmap& s = form.Surface();
    int white = 0, blue = 0;
    for (int y = label->Top(); y < label->Top() + label->Height(); ++y) {
        for (int x = label->Left(); x < label->Left() + label->Width(); ++x) {
            white += s.At(x, y) == kWhite;
            blue += s.At(x, y) == kBlue;
        }
    }
    EXPECT_GT(white, 20);
    EXPECT_GT(blue, white);
    EXPECT_EQ(s.At(label->Left() + label->Width(), 12), kFormGrey);

    // Shrinking repaints what the old text covered.
    label->SetCaption("T");
    EXPECT_EQ(s.At(label->Left() + shortWidth + 5, 12), kFormGrey);

    // With word wrap the width stays and the height grows by lines.
    label->SetWordWrap(true);
    label->SetBounds(10, 10, 60, lineHeight);
    label->SetCaption("Tag der Ankunft am Mars");
    EXPECT_EQ(label->Width(), 60);
    EXPECT_GE(label->Height(), 2 * lineHeight);
}

// A word-wrapped notice keeps its design width, whatever order its font,
// caption and wrapping are set in, and its text covers that width.
TEST_F(SurfaceTest, WordWrappedLabelWrapsIntoItsDesignWidthInAnyOrder) {
    const std::string text =
        "Um die Fluchtgeschwindigkeit zu erreichen, muss dv gr\u00f6\u00dfer sein.";
    std::vector<int> order{0, 1, 2};
    do {
        auto* label = form.Add<plat::Label>("Label28", Rect{12, 16, 12 + 253, 16 + 48});
        const std::function<void()> steps[] = {
            [&] {
                label->SetFont(plat::Font{"MS Sans Serif", 13, true, kWhite});
            },
            [&] { label->SetCaption(text); },
            [&] { label->SetWordWrap(true); },
        };
        for (int i : order) steps[i]();
        EXPECT_EQ(label->Width(), 253) << order[0] << order[1] << order[2];
        EXPECT_GE(label->Height(), 2 * 13);
        // Ink in the right third of every line but the last.
        const Bitmap& s = form.Surface();
        int rightInk = 0;
        for (int y = label->Top(); y < label->Top() + 13; ++y)
            for (int x = label->Left() + 170; x < label->Left() + label->Width(); ++x)
                rightInk += s.At(x, y) == kWhite;
        EXPECT_GT(rightInk, 10);
        label->Hide();
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(SurfaceTest, MouseGoesToTheTopmostGraphicControlElseToTheContainer) {
    auto* panel = form.Add<plat::Panel>("Panel1", Rect{50, 50, 350, 250});
    auto* shape = panel->Add<plat::Shape>("Shape1", Rect{10, 10, 60, 60});
    auto* label = panel->Add<plat::Label>("Label1", Rect{100, 10, 160, 30});
    label->SetCaption("ohne Handler");
    auto* hidden = panel->Add<plat::Shape>("Shape2", Rect{10, 100, 60, 150});
    hidden->Hide();
    auto* button = panel->Add<plat::Button>("Button1", Rect{200, 100, 280, 130});
    std::vector<std::string> log;
    auto record = [&log](const char* who) {
        return [&log, who](int x, int y) {
            log.push_back(std::string(who) + " " + std::to_string(x) + "," + std::to_string(y));
        };
    };
    panel->OnMouseMove = record("panel");
    shape->OnMouseMove = record("shape");
    hidden->OnMouseMove = record("hidden");
    button->OnMouseMove = record("button");

    for (QPoint p :
         {QPoint(65, 65), QPoint(155, 65), QPoint(65, 155), QPoint(255, 155), QPoint(300, 230)}) {
        MoveMouse(form.Widget(), p);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"shape 5,5", "panel 15,105", "button 5,5",
                                             "panel 250,180"}));
}

}  // namespace
