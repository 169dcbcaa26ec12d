// The mission choice, the mission file, the zoom window and the folding
// mission panel, on the real window.
#include <sys/resource.h>

#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "../temp_dir.h"
#include "main_window_fixture.h"
#include "tramonta/model/mission_state.h"

using namespace tramonta;

namespace {

// A snapshot of the mission's inputs as displayed text, so one comparison covers the nine values.
// The three dates stand together here, while the mission file alternates a date with its kick.
struct Inputs {
    std::string start, kick1, kick2Date, kick3Date, kick4Date, kick2, kick3, kick4, title;
    friend bool operator==(const Inputs&, const Inputs&) = default;
};

// GoogleTest uses this operator to print both sides of a failed comparison. It must stay in the
// namespace of Inputs to be found by argument-dependent lookup. The quotes make an empty title
// visible.
std::ostream& operator<<(std::ostream& out, const Inputs& i) {
    return out << i.start << " " << i.kick1 << " " << i.kick2Date << " " << i.kick3Date << " "
               << i.kick4Date << " " << i.kick2 << " " << i.kick3 << " " << i.kick4 << " '"
               << i.title << "'";
}

// GoogleTest builds a new fixture for each test, so a test starts with its own window and its own
// folder. Within one test the window keeps its state from one loop pass to the next.
class Missions : public MainWindowTest {
  protected:
    // The pickers' dates go through DateToStr, so they compare as the same dd.mm.yyyy text that
    // Edit1 shows.
    Inputs Read() {
        return Inputs{form->Edit1->Text(),
                      form->Edit7->Text(),
                      plat::DateToStr(form->DateTimePicker2->GetDate()),
                      plat::DateToStr(form->DatetimePicker3->GetDate()),
                      plat::DateToStr(form->DateTimePicker4->GetDate()),
                      form->Edit8->Text(),
                      form->Edit9->Text(),
                      form->Edit10->Text(),
                      form->Edit17->Text()};
    }
    std::string TempFile(const std::string& name) const { return temp / name; }
    // Binary mode keeps the line ends exactly as given. The unnamed stream closes at the end of
    // the statement, so the bytes are in the file before the next click reads it. Earlier content
    // is truncated.
    static void WriteBytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    const TempDir temp;
};

// Each choice writes exactly its row; the file choices write nothing.
TEST_F(Missions, EveryChoiceWritesItsRow) {
    // The choice is a pointer to member, so the table can name a button without an object; the
    // loop applies it to the fixture's form. The height is that of Panel8: 536 for the examples,
    // 689 for the two file choices.
    struct Row {
        plat::RadioButton* TForm1::*choice;
        Inputs want;
        unsigned char probe;
        int height;
    } rows[] = {
        {&TForm1::RadioButton2,
         {"09.06.2003", "3557", "31.12.2003", "28.06.2005", "30.01.2006", "2451", "-2848", "-2800",
          "Mission 2"},
         1,
         536},
        {&TForm1::RadioButton1,
         {"07.09.1975", "3720", "04.07.1976", "27.07.1977", "21.05.1978", "2941", "-2354", "-2800",
          "Mission 1"},
         1,
         536},
        {&TForm1::RadioButton3,
         {"13.10.2009", "3620,3", "27.08.2010", "14.08.2011", "23.06.2012", "2355", "-2311",
          "-2800", "Mission 3"},
         1,
         536},
        {&TForm1::RadioButton10,
         {"14.02.2016", "3380,2", "13.10.2016", "07.03.2018", "07.10.2018", "2771", "-2635",
          "-2800", "Mission 4"},
         1,
         536},
        {&TForm1::RadioButton4,
         {"06.05.2018", "3462,4", "26.11.2018", "14.06.2020", "15.01.2021", "2910", "-2912",
          "-2300", "Mission 5"},
         1,
         536},
        {&TForm1::RadioButton6,
         {"01.01.2016", "3500", "26.11.2018", "14.06.2020", "15.01.2021", "2910", "-2912", "-2300",
          ""},
         1,
         536},
        {&TForm1::RadioButton11,
         {"20.07.2020", "3689", "11.03.2021", "09.07.2022", "23.03.2023", "2000", "-3553", "-2200",
          "Mission 6"},
         1,
         536},
        {&TForm1::RadioButton12,
         {"02.09.2022", "3728", "01.07.2023", "21.07.2024", "05.05.2025", "2914", "-2378", "-1800",
          "Mission 7"},
         1,
         536},
        {&TForm1::RadioButton9,
         {"20.01.2031", "3390,5", "04.10.2031", "18.01.2033", "16.09.2033", "3000", "-1952",
          "-2400", "Mission 8"},
         1,
         536},
        {&TForm1::RadioButton13,
         {"01.04.2033", "3403", "02.11.2033", "17.05.2035", "08.12.2035", "2803,7", "-2721",
          "-2800", "Mission 9"},
         1,
         536},
        {&TForm1::RadioButton5,
         {"01.01.2016", "3500", "01.01.2000", "01.01.2000", "01.01.2000", "0", "0", "0",
          "ohne Raumsonde"},
         0,
         536},
        {&TForm1::RadioButton7,
         {"01.01.2016", "3500", "01.01.2000", "01.01.2000", "01.01.2000", "0", "0", "0",
          "ohne Raumsonde"},
         0,
         689},
        {&TForm1::RadioButton8,
         {"01.01.2016", "3500", "01.01.2000", "01.01.2000", "01.01.2000", "0", "0", "0",
          "ohne Raumsonde"},
         0,
         689},
    };
    // The order of the rows matters. The window keeps its values between passes, so the rows of
    // RadioButton7 and RadioButton8 expect what RadioButton5 wrote just before them: equal values
    // there prove that a file choice writes nothing.
    for (const Row& row : rows) {
        // The operator ->* needs the raw pointer, because the standard smart pointers do not
        // overload it.
        plat::RadioButton* choice = form.get()->*row.choice;
        choice->SetChecked(true);
        EXPECT_EQ(Read(), row.want) << choice->Name();
        EXPECT_EQ(form->Mission.ProbeEnabled, row.probe) << choice->Name();
        EXPECT_EQ(form->Panel8->Height(), row.height) << choice->Name();
    }
    // The last row left RadioButton8 selected, the choice for saving: its button shows and the
    // load button stays hidden.
    EXPECT_TRUE(form->Button11->Visible());
    EXPECT_FALSE(form->Button10->Visible());
    EXPECT_TRUE(errors.empty());
}

// A press on the selected choice applies it again; a right press applies
// the selected choice and leaves the selection.
TEST_F(Missions, MousePressesReapply) {
    // Values that no example writes, so finding the example's own values afterwards proves that
    // the press wrote them again.
    form->Edit7->SetText("4000");
    form->Edit17->SetText("meine");
    QTest::mousePress(form->RadioButton1->Widget(), Qt::LeftButton, {}, QPoint(5, 8));
    QTest::mouseRelease(form->RadioButton1->Widget(), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(form->Edit7->Text(), "3720");
    EXPECT_EQ(form->Edit17->Text(), "Mission 1");
    form->Edit7->SetText("4000");
    // The right press lands on RadioButton2, yet the values of the selected RadioButton1 come
    // back: 3720 and not the 3557 of example 2.
    QTest::mousePress(form->RadioButton2->Widget(), Qt::RightButton, {}, QPoint(5, 8));
    QTest::mouseRelease(form->RadioButton2->Widget(), Qt::RightButton, {}, QPoint(5, 8));
    EXPECT_TRUE(form->RadioButton1->Checked());
    EXPECT_EQ(form->Edit7->Text(), "3720");
    // The same spot with the left button does move the selection, which shows that the right press
    // above did not simply miss the button.
    QTest::mouseClick(form->RadioButton2->Widget(), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(form->RadioButton2->Checked());
    EXPECT_EQ(form->Edit17->Text(), "Mission 2");
}

// The round trip saves example 3 through RadioButton8 and Button11, overwrites the inputs with
// example 1, then loads through RadioButton7 and Button10.
TEST_F(Missions, SaveAndLoad) {
    const std::string file = TempFile("Mission.txt");
    form->RadioButton3->SetChecked(true);
    const Inputs saved = Read();
    form->Edit21->SetText(file);
    form->RadioButton8->SetChecked(true);
    form->Button11->Click();
    // Read in binary mode, so the comparison sees the carriage returns too.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The file holds eight lines: the start date, Kick 1, then date and value for Kick 2, 3 and 4.
    // The title is not among them.
    EXPECT_EQ(bytes,
              "13.10.2009\r\n3620,3\r\n27.08.2010\r\n2355\r\n14.08.2011\r\n-2311\r\n23.06.2012\r\n"
              "-2800\r\n");
    // Without this change the inputs would still hold example 3, and a load that did nothing would
    // pass.
    form->RadioButton1->SetChecked(true);
    form->RadioButton7->SetChecked(true);
    form->Button10->Click();
    Inputs loaded = saved;
    // As the file carries no title, loading sets this fixed one; the other eight values must equal
    // the saved ones.
    loaded.title = "gespeicherte Daten";
    EXPECT_EQ(Read(), loaded);
    // 13 is the day of the loaded start date 13.10.2009, so the load has to move the up-down
    // control along with the text of Edit1.
    EXPECT_EQ(form->UpDown3->Position(), 13);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Missions, LineEndsAndLineCounts) {
    form->RadioButton7->SetChecked(true);
    const std::string file = TempFile("m.txt");
    form->Edit21->SetText(file);
    const char* lines[] = {"02.09.2022", "3728",  "01.07.2023", "2914",
                           "21.07.2024", "-2378", "05.05.2025", "-1800"};
    // Each line end must split the text into the same lines. A ninth line follows the eight needed
    // ones and must not disturb the load.
    for (const char* end : {"\n", "\r", "\r\n"}) {
        std::string text;
        for (const char* l : lines) text += std::string(l) + end;
        WriteBytes(file, text + "extra line" + end + "\0ignored");
        // The previous pass left 3728 here. Without the marker a pass that loads nothing would go
        // unnoticed.
        form->Edit7->SetText("x");
        form->Button10->Click();
        EXPECT_EQ(form->Edit7->Text(), "3728");
        EXPECT_EQ(form->Edit1->Text(), "02.09.2022");
        EXPECT_EQ(plat::DateToStr(form->DateTimePicker4->GetDate()), "05.05.2025");
    }
    EXPECT_TRUE(errors.empty());
}

// A file that is no whole mission, loaded while a run waits at its Kick 2
// pause, reports its error and changes nothing: no input, no title, no
// travel time, no readout, and the run still waits. A click on an example
// afterwards selects it at once.
TEST_F(Missions, ABadFileChangesNothing) {
    const std::string file = TempFile("m.txt");
    // These values differ from those of the examples, so a load that wrote even its first lines
    // before meeting the bad one would show up in Read().
    const std::string good[] = {"01.01.2020", "3333",  "01.06.2020", "1111",
                                "01.07.2021", "-2222", "01.01.2022", "-1"};
    auto withLine = [&](int index, const std::string& text) {
        std::string bytes;
        for (int i = 0; i < 8; ++i) bytes += (i == index ? text : good[i]) + "\r\n";
        return bytes;
    };
    struct Case {
        std::string bytes, message;
    } cases[] = {
        {withLine(7, "").substr(0, withLine(7, "").size() - 2),  // seven lines
         "Listenindex überschreitet das Maximum (7)\nDas ist keine Missionsdatei: Eine "
         "Missionsdatei hat 8 Zeilen, diese hat nur 7."},
        {withLine(0, "31.02.1976"), "'31.02.1976' ist kein gültiges Datum"},
        {withLine(0, "32.13.1975"), "'32.13.1975' ist kein gültiges Datum"},
        {withLine(4, "31.02.2021"), "'31.02.2021' ist kein gültiges Datum"},
        {withLine(3, "abc"), "'abc' ist kein gültiger Gleitkommawert"},
        {withLine(7, "-2800.5"), "'-2800.5' ist kein gültiger Gleitkommawert"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         "Listenindex überschreitet das Maximum (3)\nDas ist keine Missionsdatei: Eine "
         "Missionsdatei hat 8 Zeilen, diese hat nur 2."},
    };
    std::vector<plat::Edit*> shown = {form->Edit3, form->Edit13, form->Edit14, form->Edit16,
                                      form->Edit4, form->Edit5,  form->Edit15, form->Edit6};
    // The separator keeps apart texts that would join to the same string, such as "12" and "3"
    // against "1" and "23".
    auto show = [&] {
        std::string all;
        for (plat::Edit* box : shown) all += box->Text() + "|";
        return all;
    };
    form->Button16->Click();
    form->Edit21->SetText(file);
    // Set at the end of the timer's handler. The expectation after the run would otherwise not
    // notice that the checks had been skipped.
    bool checked = false;
    // The click on Button1 returns only when the run ends, so the checks have to run from inside
    // its event loop. A timer with interval 0 fires at the turns of that loop.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        // Both flags together mark the automatic pause at the planned date; a pause by hand is not
        // enough.
        if (!(form->Mission.Paused == 1 && form->Mission.AutoKicks == 1)) return;
        // Stopped before the checks, so they cannot start a second time if one of the clicks turns
        // the event loop.
        user.stop();
        // Selected before the snapshot is taken. A file choice writes no inputs, so the snapshot
        // still shows the mission in flight.
        form->RadioButton7->SetChecked(true);
        const Inputs before = Read();
        const std::string readouts = show();
        const long double simJD = form->Mission.SimJD;
        for (const Case& c : cases) {
            // Cleared for each case, so comparing the whole vector demands exactly one message and
            // not merely that the expected one is among several.
            errors.clear();
            WriteBytes(file, c.bytes);
            form->Button10->Click();
            EXPECT_EQ(errors, std::vector<std::string>{c.message});
            EXPECT_EQ(Read(), before) << c.message;
            EXPECT_EQ(show(), readouts) << c.message;
            // The date is compared exactly: a waiting run must not advance by even one frame.
            EXPECT_TRUE(form->Mission.Paused == 1 && form->Mission.StopRun == 0 &&
                        form->Mission.SimJD == simJD)
                << c.message;
            EXPECT_TRUE(form->Button4->Visible()) << c.message;
        }
        errors.clear();
        // Choosing an example ends the waiting run, and this is what lets the click on Button1
        // below return.
        QTest::mouseClick(form->RadioButton2->Widget(), Qt::LeftButton, {}, QPoint(5, 8));
        EXPECT_TRUE(form->RadioButton2->Checked());
        EXPECT_EQ(form->Edit17->Text(), "Mission 2");
        EXPECT_TRUE(errors.empty());
        checked = true;
    });
    user.start(0);
    form->Button1->Click();
    EXPECT_TRUE(checked);
}

// Files that are no missions report their error and change nothing.
TEST_F(Missions, FilesThatAreNoMissions) {
    form->RadioButton7->SetChecked(true);
    const Inputs before = Read();
    const std::string dir = TempFile("folder");
    std::filesystem::create_directories(dir);
    const std::string empty = TempFile("empty.txt");
    WriteBytes(empty, "");
    const std::string binary = TempFile("binary.bin");
    // The length is given because the bytes contain zeros; a string built from the bare literal
    // would end at the first one. The expected message counts the two lines before that zero.
    WriteBytes(binary, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const std::string huge = TempFile("huge.txt");
    // 3 << 20 is 3145728 bytes, 3 MiB, which has to be refused for its size and not for its
    // content.
    WriteBytes(huge, std::string(3 << 20, 'a'));
    struct Case {
        std::string file, message;
    } cases[] = {
        {dir, "Datei " + dir + " kann nicht geöffnet werden. Das ist ein Ordner, keine Datei."},
        {TempFile("missing.txt"), "Datei " + TempFile("missing.txt") +
                                      " kann nicht geöffnet werden. Die Datei oder der Ordner "
                                      "existiert nicht."},
        {empty,
         "Listenindex überschreitet das Maximum (0)\nDas ist keine Missionsdatei: Eine "
         "Missionsdatei hat 8 Zeilen, diese ist leer."},
        {binary,
         "Listenindex überschreitet das Maximum (3)\nDas ist keine Missionsdatei: Eine "
         "Missionsdatei hat 8 Zeilen, diese hat nur 2."},
        {huge, "Datei " + huge + " kann nicht geöffnet werden. Die Datei ist zu groß."},
        {"/dev/zero",
         std::string("Datei /dev/zero kann nicht geöffnet werden. ") + std::strerror(EINVAL)},
    };
    for (const Case& c : cases) {
        errors.clear();
        form->Edit21->SetText(c.file);
        form->Button10->Click();
        // An assertion that ends the test, because the next line reads errors[0], which must
        // exist.
        ASSERT_EQ(errors.size(), 1u) << c.file;
        EXPECT_EQ(errors[0], c.message);
    }
    // One comparison after the loop is enough for the group, since the window keeps what a case
    // would have written.
    EXPECT_EQ(Read(), before);
}

// Saving replaces the file completely or not at all.
TEST_F(Missions, SaveReplacesCompletelyOrNotAtAll) {
    const std::string file = TempFile("old.txt");
    // 502 bytes, much longer than the 74 bytes of the saved mission. Overwriting without
    // truncating would leave the old tail behind, and the count below would find nine line feeds
    // instead of eight.
    const std::string old = std::string(500, 'x') + "\r\n";
    WriteBytes(file, old);
    form->Edit21->SetText(file);
    form->Button11->Click();
    std::ifstream in(file, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(saved.substr(0, 12), "07.09.1975\r\n");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 8);

    // A write that fails half-way (the file size limit) leaves the old file.
    WriteBytes(file, old);
    // Two copies of the limit: one to restore, one to lower. Only the soft limit changes; with the
    // hard limit untouched, the process may raise the soft one again without special rights.
    struct rlimit limit {
    }, small{};
    getrlimit(RLIMIT_FSIZE, &limit);
    small = limit;
    // 20 bytes end inside the third line: the start date takes 12 bytes with its line end and Kick
    // 1 takes 6, so two characters of the next date still fit.
    small.rlim_cur = 20;
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error that the program can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    form->Button11->Click();
    // The limit holds for the whole process, so it is lifted right after the click. The assertion
    // below may leave the test early and must not come before this.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);
    ASSERT_EQ(errors.size(), 1u);
    // Only the first line of the message is compared; what follows the line feed is left open.
    EXPECT_EQ(errors[0].substr(0, errors[0].find('\n')), "Stream-Schreibfehler");
    std::ifstream again(file, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), old);
    // The default-constructed iterator marks the end of the folder. One entry means that the
    // failed save left no second file beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path), {}), 1);

    // A folder that does not exist.
    const std::string nowhere = TempFile("no/such/Mission.txt");
    form->Edit21->SetText(nowhere);
    form->Button11->Click();
    // The list still holds the write error from above, so the newest entry is the one to check.
    // The missing folders are not created on the way.
    EXPECT_EQ(errors.back(),
              "Datei \"" + nowhere +
                  "\" kann nicht erstellt werden. Die Datei oder der Ordner existiert nicht.");
}

// The zoom window: the first point after Kick 1 lies beside the centre on
// the side away from the Sun, and the track leaves upwards.
TEST_F(Missions, ZoomPlotAfterKick1) {
    form->CheckBox2->SetChecked(true);
    EXPECT_TRUE(form->Panel5->Visible());
    // Scale 1 is what the window starts with. The second pass switches to scale 4 and flies the
    // start again.
    for (int scale : {1, 4}) {
        if (scale == 4) form->RadioButton15->SetChecked(true);
        EXPECT_EQ(form->Image6->Left(), scale == 1 ? 149 : 234);
        std::vector<plat::Point> plotted;
        const auto plotColour = plat::Rgb{255, 255, 20};
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            // Lets at least three frames be drawn before the reset ends the run and the click on
            // Button1 returns. The drawn track outlasts the reset, so it can be read afterwards.
            if (form->Mission.FrameCount < 3) return;
            form->ResetMission();
            user.stop();
        });
        user.start(0);
        // Record each pass's point: the frame's pixel appears at once on the
        // zoom window's surface.
        form->Button1->Click();
        const plat::Bitmap& zoom = form->Panel5->Surface();
        // Collects the track by its exact colour. The top 25 rows are left out, so the scan covers
        // 280 by 255 pixels.
        for (int y = 25; y < 280; ++y)
            for (int x = 0; x < 280; ++x)
                if (zoom.At(x, y) == plotColour) plotted.push_back({x, y});
        // Guards the front() below, which is undefined on an empty vector.
        ASSERT_FALSE(plotted.empty());
        // Screen rows count downwards, so sorting by falling y puts the lowest point first.
        std::sort(plotted.begin(), plotted.end(), [](auto a, auto b) { return a.y > b.y; });
        const plat::Point first = plotted.front();  // the lowest point is the first
        // Column 140 is the centre. At scale 1 the point must lie 2 pixels to its right, so in 141
        // to 143; at scale 4 it lies 8 to the right with a tolerance of 2, so in 146 to 150.
        EXPECT_NEAR(first.x - 140, 2 * scale, scale == 1 ? 1 : 2);
        EXPECT_LE(plotted.back().y, first.y);  // later points stand higher
        // Also clears the surface for the next scale, whose scan would otherwise pick up the
        // points of this one.
        form->Button13->Click();               // "Löschen"
        EXPECT_NE(form->Panel5->Surface().At(first.x, first.y), plotColour);
    }
}

}  // namespace

namespace {

// The mission panel folds under the mouse over the orbit picture or the
// input frames and unfolds over its own free background.
TEST_F(Missions, PanelFoldsAndUnfoldsWithTheMouse) {
    form->Button16->Click();
    QWidget* window = form->Widget();
    // The height before the first mouse move. Afterwards the panel has three: 29 folded, 536 open,
    // and 689 open with a file choice.
    EXPECT_EQ(form->Panel8->Height(), 681);
    EXPECT_TRUE(form->Image3->Visible());
    QTest::mouseMove(form->Panel8->Widget(), QPoint(204, 35));  // free background
    EXPECT_EQ(form->Panel8->Height(), 536);
    EXPECT_FALSE(form->Image3->Visible());
    QTest::mouseMove(window, QPoint(100, 600));  // the orbit picture
    EXPECT_EQ(form->Panel8->Height(), 29);
    EXPECT_TRUE(form->Image3->Visible());
    // The folded panel is 29 pixels high, so the point that opens it must have a y below 29; 20
    // still hits it.
    QTest::mouseMove(form->Panel8->Widget(), QPoint(190, 20));
    EXPECT_EQ(form->Panel8->Height(), 536);
    // The Kick 2 row's frame, the run-control box, the Kick 1 frame.
    for (auto [box, at] :
         {std::pair{form->Panel3, QPoint(300, 10)}, std::pair{form->Panel4, QPoint(110, 130)},
          std::pair{form->Panel2, QPoint(5, 70)}}) {
        QTest::mouseMove(form->Panel8->Widget(), QPoint(204, 35));
        QTest::mouseMove(box->Widget(), at);
        EXPECT_EQ(form->Panel8->Height(), 29) << box->Name();
    }
    // With a file choice the panel opens to its full height; an example
    // chosen then cuts the file controls off again.
    form->RadioButton8->SetChecked(true);
    // Folded first, so that the next move has to open the panel and choose the height for the file
    // choice.
    QTest::mouseMove(window, QPoint(100, 600));
    QTest::mouseMove(form->Panel8->Widget(), QPoint(204, 20));
    EXPECT_EQ(form->Panel8->Height(), 689);
    form->RadioButton2->SetChecked(true);
    EXPECT_EQ(form->Panel8->Height(), 536);
    // Moving over the readouts changes nothing.
    QTest::mouseMove(form->Panel1->Widget(), QPoint(100, 20));
    EXPECT_EQ(form->Panel8->Height(), 536);
}

}  // namespace

namespace {

// With "Planetenzoom" checked the zoom window switches to the Mars frame as
// the probe of example mission 1 approaches Mars; without it, it stays on
// the Earth frame.
TEST_F(Missions, ZoomFrameFollowsTheProbeToMars) {
    // The two passes share one window. The reset at the end of the first makes the second fly the
    // same mission from its start, with the box unchecked.
    for (bool zoom : {true, false}) {
        form->CheckBox2->SetChecked(zoom);
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            // The run has to get as far as the Kick 2 pause, as the frame changes only near Mars.
            // The pause does not end the run, so the reset must do it.
            if (form->Mission.Paused != 1) return;  // the automatic pause at the Kick 2 date
            form->ResetMission();
            user.stop();
        });
        user.start(0);
        form->Button1->Click();
        // Read after the reset, so the flags and pictures have to keep the state they had at the
        // pause. Exactly one of the two frames is on.
        EXPECT_EQ(form->View.MarsZoomOn, zoom ? 1 : 0);
        EXPECT_EQ(form->View.EarthZoomOn, zoom ? 0 : 1);
        EXPECT_EQ(form->Image5->Visible(), zoom);
        EXPECT_EQ(form->Image4->Visible(), !zoom);
    }
}

// Choosing another mission during a run ends the run and shows the new
// start: the planets of the new start date and the name labels.
TEST_F(Missions, ChoiceDuringARunEndsIt) {
    form->Button16->Click();
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        // A frame is 108 seconds, so 2000 frames are 216000 seconds or 2.5 days: the date has
        // moved on and the check mark of Kick 1 is set before the choice is made.
        if (form->Mission.FrameCount < 2000) return;
        // The choice is handled while the click on Button1 is still running its loop. It must stop
        // that loop, or the click below would not return.
        QTest::mouseClick(form->RadioButton2->Widget(), Qt::LeftButton, {}, QPoint(5, 8));
        user.stop();
    });
    user.start(0);
    form->Button1->Click();
    EXPECT_EQ(form->Mission.StopRun, 1);
    // The count is back at 0 although the run had passed 2000 frames, so the choice resets the
    // mission as well as stopping it.
    EXPECT_EQ(form->Mission.FrameCount, 0);
    EXPECT_EQ(form->Edit17->Text(), "Mission 2");
    EXPECT_EQ(form->Edit6->Text(), "09.06.2003");
    EXPECT_TRUE(form->Edit19->Visible());
    EXPECT_FALSE(form->Label16->Visible());
    // Grabs the window with its child widgets, so the check sees the final picture and not a
    // single surface. Pixel positions match window positions only at a device pixel ratio of 1.
    const QImage shot = form->Widget()->grab().toImage();
    EXPECT_EQ(plat::Rgb::FromPixel(shot.pixel(form->View.EarthPx - 4, form->View.EarthPy)),
              (plat::Rgb{0, 255, 255}));
}

}  // namespace
