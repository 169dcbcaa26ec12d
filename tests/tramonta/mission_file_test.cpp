// A mission file means the same mission to the window's "Daten laden" and to
// the flight tool: both take the same start date, both refuse the same lines
// with the same message, and what the window holds survives a save.
#include <fstream>

#include "../tool_runner.h"
#include "main_window_fixture.h"

using namespace tramonta;

namespace {

class MissionFile : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        file = dir / "Mission.txt";
        form->Edit21->SetText(file);
        form->RadioButton7->SetChecked(true);
    }
    void Write(const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    std::string Read() {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The window's outcome: the start date it holds after loading, or the error.
    std::string LoadInWindow() {
        errors.clear();
        form->Button10->Click();
        return errors.empty() ? form->Edit1->Text() : errors.front();
    }
    // The tool's outcome: the date of its departure row, or the error.
    std::string LoadInTool() {
        const ToolResult r = RunTool(TRAMONTA_FLIGHT, {"file", file, "--after-days", "0,01"});
        const std::string prefix = "tramonta-flight: ";
        if (r.status != 0) return r.err.substr(prefix.size(), r.err.size() - prefix.size() - 1);
        const std::size_t row = r.out.find("\ndeparture,");
        return row == std::string::npos ? r.out : r.out.substr(row + 11, 10);
    }
    const TempDir dir;
    std::string file;
};

std::string Mission(const std::string& start, const std::string& kick2Date,
                    const std::string& kick4Date) {
    return start + "\r\n3720\r\n" + kick2Date + "\r\n2941\r\n" + kick4Date + "\r\n-2354\r\n" +
           kick4Date + "\r\n-2800\r\n";
}

// Start years outside the year spinner's range are held at its ends; kick
// dates that a date picker cannot hold are refused by both.
TEST_F(MissionFile, WindowAndToolTakeTheSameMission) {
    struct Case {
        const char* name;
        std::string bytes, outcome;
    } cases[] = {
        {"year 1", Mission("01.01.1", "02.01.2001", "04.01.2001"), "01.01.2001"},
        {"year 0001", Mission("01.01.0001", "02.01.1950", "04.01.1950"), "01.01.1950"},
        {"year 0050", Mission("05.03.0050", "02.04.1950", "04.04.1950"), "05.03.1950"},
        {"year 1949", Mission("31.12.1949", "02.01.1951", "04.01.1951"), "31.12.1950"},
        {"year 2097", Mission("01.01.2097", "02.01.2096", "04.01.2096"), "01.01.2096"},
        {"year 2500", Mission("20.06.2500", "22.06.2096", "24.06.2096"), "20.06.2096"},
        {"29 February held in 1950", Mission("29.02.1948", "02.03.1950", "04.03.1950"),
         "01.03.1950"},
        {"byte-order mark", "\xEF\xBB\xBF" + Mission("07.09.1975", "08.09.1975", "10.09.1975"),
         "07.09.1975"},
        {"kick year 0050", Mission("07.09.1975", "01.01.0050", "10.09.1975"),
         "'01.01.0050' ist kein gültiges Datum"},
        {"kick year 0001", Mission("07.09.1975", "08.09.1975", "01.01.0001"),
         "'01.01.0001' ist kein gültiges Datum"},
        {"kick years 100 and 1949", Mission("07.09.1975", "01.01.0100", "10.09.1975"),
         "07.09.1975"},
        {"kick year 2500", Mission("07.09.1975", "01.01.2500", "10.09.1975"), "07.09.1975"},
        {"start no date", Mission("31.02.1975", "08.09.1975", "10.09.1975"),
         "'31.02.1975' ist kein gültiges Datum"},
        {"short file", "07.09.1975\r\n3720\r\n",
         "Listenindex überschreitet das Maximum (3)\nDas ist keine Missionsdatei: Eine "
         "Missionsdatei hat 8 Zeilen, diese hat nur 2."},
        // The lines are checked in the order they are read: a start date too
        // long for its box is reported before the lines the file lacks.
        {"short file, start too long", std::string(32768, '1') + "\r\n3720\r\n",
         "Zeile 1 ist länger als die 32767 Zeichen eines Eingabefelds"},
    };
    for (const Case& c : cases) {
        Write(c.bytes);
        EXPECT_EQ(LoadInWindow(), c.outcome) << c.name;
        EXPECT_EQ(LoadInTool(), c.outcome) << c.name;
        if (!errors.empty()) continue;
        // Saved and loaded again, the window holds the same mission.
        form->Button11->Click();
        const std::string saved = Read();
        form->Button10->Click();
        form->Button11->Click();
        EXPECT_EQ(Read(), saved) << c.name;
        EXPECT_EQ(saved.substr(0, 12), c.outcome + "\r\n") << c.name;
        EXPECT_TRUE(errors.empty()) << c.name;
    }
}

}  // namespace
