// The window builder and the pictures it loads.
#include "platform/window_def.h"

#include <QAbstractSpinBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

#include "platform/qt/qt_bridge.h"
#include "widget_fixture.h"

// g++ 12 warns about the members a designated initializer leaves out, which
// is the point of the table's Look rows.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using plat::Box;
using plat::Font;
using plat::Rgb;

// BuildWindow stores each control it creates through the address given in its row. The pointers
// stay null until then and are used below without a check, so a member read there needs a row.
struct Window {
    plat::Panel* panel = nullptr;
    plat::GroupBox* group = nullptr;
    plat::Label* label = nullptr;
    plat::Edit* edit = nullptr;
    plat::Button* button = nullptr;
    plat::RadioButton* radio = nullptr;
    plat::UpDown* updown = nullptr;
    plat::DatePicker* picker = nullptr;
    plat::Shape* shape = nullptr;
};

using BuildWindowTest = WidgetTest;

TEST_F(BuildWindowTest, BuildsEveryRowWithItsKindParentBoundsTextAndLook) {
    const Font white{"MS Sans Serif", 13, true, Rgb{255, 255, 255}};
    const Font black{"MS Sans Serif", 13, true, Rgb{0, 0, 0}};
    Window w;
    // Parents are given by name, so Panel1 and GroupBox1 stand before the rows that sit in them.
    // No field names a kind of control: it follows from the type of the pointer in front.
    const std::vector<plat::ControlDef> rows = {
        {&w.panel,
         "Panel1",
         "",
         Box(10, 10, 300, 200),
         "",
         {.color = Rgb{112, 112, 112}, .childFont = white}},
        {&w.label, "Label1", "Panel1", Box(5, 5, 10, 10), "Geschwindigkeit"},
        {&w.edit,
         "Edit1",
         "Panel1",
         Box(5, 30, 80, 21),
         "1,5",
         {.color = Rgb{255, 255, 204}, .font = black, .readOnly = true}},
        {&w.group, "GroupBox1", "", Box(320, 10, 150, 100), "Ziel"},
        {&w.radio, "RadioButton1", "GroupBox1", Box(8, 20, 100, 17), "Mars", {.checked = true}},
        {&w.button, "Button1", "", Box(10, 220, 73, 50), "Start  (Kick 1)", {.visible = false}},
        {&w.updown,
         "UpDown1",
         "",
         Box(100, 220, 17, 33),
         "",
         {.minimum = 1, .maximum = 9, .position = 12}},
        {&w.picker,
         "DateTimePicker1",
         "",
         Box(130, 220, 91, 21),
         "",
         {.date = plat::Date{1976, 6, 27}, .time = {12, 30, 0}}},
        {&w.shape,
         "Shape1",
         "Panel1",
         Box(100, 100, 20, 20),
         "",
         {.shape = plat::ShapeKind::Circle, .pen = Rgb{255, 0, 0}}},
    };
    plat::BuildWindow(form, rows);

    EXPECT_EQ(w.panel->Parent(), &form);
    EXPECT_EQ(w.label->Parent(), w.panel);
    EXPECT_EQ(w.radio->Parent(), w.group);
    EXPECT_EQ(w.shape->Parent(), w.panel);
    EXPECT_EQ(w.panel->Name(), "Panel1");
    // Box takes left, top, width and height, where the braces of plat::Rect take the right and
    // bottom edges: this box ends at x 85 and y 51.
    EXPECT_EQ(w.edit->BoundsRect(), Box(5, 30, 80, 21));
    EXPECT_EQ(w.panel->Widget()->geometry(), QRect(10, 10, 300, 200));
    EXPECT_EQ(w.edit->Widget()->parentWidget(), w.panel->Widget());
    // Panel coordinates: the point lies right of the edit, which ends at x 85, and above the
    // circle, which starts at y 100, so the bare panel colour shows.
    EXPECT_EQ(w.panel->Surface().At(150, 50), (Rgb{112, 112, 112}));

    // Texts, and fonts: the row's own, else the parent's child font.
    EXPECT_EQ(w.label->Caption(), "Geschwindigkeit");
    // The row asks for a width of 10, which the caption overrides.
    EXPECT_GT(w.label->Width(), 10);  // sized to its text
    EXPECT_EQ(w.edit->Text(), "1,5");
    EXPECT_TRUE(static_cast<QLineEdit*>(w.edit->Widget())->isReadOnly());
    EXPECT_EQ(w.group->Caption(), "Ziel");
    EXPECT_EQ(w.button->Caption(), "Start  (Kick 1)");
    const QFont editFont = w.edit->Widget()->font();
    // The design family is replaced by an embedded one, and the font's height of 13 becomes the
    // pixel size.
    EXPECT_EQ(editFont.family(), "Liberation Sans");
    EXPECT_EQ(editFont.pixelSize(), 13);
    EXPECT_TRUE(editFont.bold());
    EXPECT_EQ(w.edit->Widget()->palette().color(QPalette::Base), QColor(255, 255, 204));
    EXPECT_EQ(w.panel->ChildFont(), white);
    // GroupBox1's row sets no child font, so its radio button falls back to the default Font.
    EXPECT_EQ(w.radio->Widget()->font().pixelSize(), Font{}.height);

    // States.
    EXPECT_TRUE(w.radio->Checked());
    EXPECT_FALSE(w.button->Visible());
    // isHidden tells that the button itself was hidden; isVisible would also be false under a
    // hidden parent.
    EXPECT_TRUE(w.button->Widget()->isHidden());
    EXPECT_EQ(w.updown->Position(), 9);  // held at the end of its range
    // The range wins over the position: 12 is cut to 9 and the maximum stays.
    EXPECT_EQ(w.updown->Max(), 9);
    EXPECT_EQ(w.picker->GetDate(), (plat::Date{1976, 6, 27}));
    EXPECT_EQ(w.picker->Time().minute, 30);
    // The circle fills the 20 by 20 box at (100, 100), so its outline touches x 100 at the middle
    // row, y 110.
    EXPECT_EQ(w.panel->Surface().At(100, 110), (Rgb{255, 0, 0}));      // circle's left edge
    EXPECT_EQ(w.panel->Surface().At(110, 110), (Rgb{112, 112, 112}));  // no brush
}

TEST_F(BuildWindowTest, ParentMustBeAnEarlierContainer) {
    plat::Label* label = nullptr;
    plat::Button* button = nullptr;
    // No row or control is called Panel9.
    EXPECT_THROW(plat::BuildWindow(form, {{&label, "Label1", "Panel9", Box(0, 0, 9, 9), "x"}}),
                 plat::Error);
    // Button1 exists by the time the label's row is reached, but a button cannot hold controls.
    EXPECT_THROW(plat::BuildWindow(form, {{&button, "Button1", "", Box(0, 0, 9, 9), "x"},
                                          {&label, "Label1", "Button1", Box(0, 0, 9, 9), "x"}}),
                 plat::Error);
}

TEST_F(BuildWindowTest, PicturesLoadFromPngAndJpegAndFailInGerman) {
    QTemporaryDir dir;
    QImage image(4, 3, QImage::Format_RGB32);
    // Three different channel values, so swapped colours would show; the odd pixel in the last
    // corner does the same for mirrored rows or columns.
    image.fill(QColor(10, 200, 30));
    image.setPixel(3, 2, qRgb(250, 0, 0));
    const QString png = dir.filePath("bild.png"), jpg = dir.filePath("bild.jpg");
    ASSERT_TRUE(image.save(png));
    ASSERT_TRUE(image.scaled(40, 30).save(jpg, "JPEG", 95));

    const plat::Bitmap fromPng = plat::LoadPicture(png.toStdString());
    EXPECT_EQ(fromPng.Width(), 4);
    EXPECT_EQ(fromPng.At(0, 0), (Rgb{10, 200, 30}));
    EXPECT_EQ(fromPng.At(3, 2), (Rgb{250, 0, 0}));

    const plat::Bitmap fromJpeg = plat::LoadPicture(jpg.toStdString());
    EXPECT_EQ(fromJpeg.Width(), 40);
    EXPECT_EQ(fromJpeg.Height(), 30);
    // JPEG is lossy, hence the tolerance. Scaling by ten turns the red pixel into a block from
    // (30, 20) on, far from this point.
    EXPECT_NEAR(fromJpeg.At(5, 5).g, 200, 8);

    const std::string missing = dir.filePath("fehlt.png").toStdString();
    // A try block instead of EXPECT_THROW, because the message with its path is compared too.
    try {
        plat::LoadPicture(missing);
        ADD_FAILURE() << "no error";
    } catch (const plat::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Datei " + missing + " kann nicht geöffnet werden");
    }
    QFile junk(dir.filePath("kaputt.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // This file exists and opens, so the failure comes from its content, unlike the missing one
    // above.
    junk.write("kein Bild");
    junk.close();
    EXPECT_THROW(plat::LoadPicture(junk.fileName().toStdString()), plat::Error);
}

TEST(FontTest, DesignFontsMapToTheEmbeddedOnesWithTheSymbols) {
    for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                             "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        // A resource that was not linked in has size 0 and fails here, before the font lookups
        // below.
        EXPECT_GT(QFile(QStringLiteral(":/fonts/") + QLatin1String(file)).size(), 100000) << file;
    }
    struct Case {
        const char* family;
        const char* drawnWith;
        char16_t symbol;
    };
    for (const Case c : {Case{"MS Sans Serif", "Liberation Sans", u'\u00e4'},
                         Case{"Symbol", "DejaVu Sans", u'\u0394'},
                         Case{"Wingdings 2", "DejaVu Sans", u'\u2713'}}) {
        const QFont font = plat::detail::ToQFont(Font{c.family, 24, true, Rgb{}});
        // QFontInfo reports the font Qt really matched, while QFont would just repeat the
        // requested family.
        EXPECT_EQ(QFontInfo(font).family().toStdString(), c.drawnWith) << c.family;
        EXPECT_EQ(QFontInfo(font).pixelSize(), 24) << c.family;
        // The family name alone does not prove that the glyph is there, so each font is asked for
        // a character its texts need.
        EXPECT_TRUE(QFontMetrics(font).inFont(QChar(c.symbol))) << c.family;
    }
}

}  // namespace
