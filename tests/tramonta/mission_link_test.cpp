// A mission as a link's text: what a link carries comes back as it was sent,
// whatever characters it holds, and a link is read by the mission file's
// reader, with its messages.
#include "tramonta/model/mission_link.h"

#include <gtest/gtest.h>

#include "platform/error.h"
#include "tramonta/model/mission_file.h"

using namespace tramonta;

namespace {

// The start date and the speeds are text, so the decimal comma in 3557,5 and the minus signs have
// to survive the link as typed; the other dates are year, month, day.
const MissionPlan Plan{.startDate = "09.06.2003",
                       .kick1Speed = "3557,5",
                       .kick2Date = {2003, 12, 31},
                       .kick2Speed = "2451",
                       .kick3Date = {2005, 6, 28},
                       .kick3Speed = "-2848",
                       .kick4Date = {2006, 1, 30},
                       .kick4Speed = "-2800"};

TEST(MissionLink, CarriesTheMissionAndAnyTitleBack) {
    // The last title has a percent sign with no hex digits after it, which must come back as it
    // stands.
    for (const std::string title : {"", "Mars & zurück = 2 Jahre", "50 % mehr + #1 ?/", "a%zz"}) {
        const std::string text = LinkOfMission(Plan, title);
        // The title holds nothing that would end it or change its meaning.
        EXPECT_EQ(text.substr(text.find("titel=") + 6).find_first_of(" #?&=+"), std::string::npos)
            << text;
        const LinkedMission linked = MissionFromLink("#" + text);
        EXPECT_EQ(linked.title, title) << text;
        // Comparing the mission file's lines covers dates and speeds together.
        EXPECT_EQ(MissionFileLines(linked.plan), MissionFileLines(Plan)) << text;
    }
}

TEST(MissionLink, ReadsWhatPeopleTypeAndRefusesAsTheFileDoes) {
    // The five fields between v1 and v4, shared so that a row varies only the start, v1, v4 and
    // what follows. Without v4 a link has 2 + 5 = 7 lines, and the reader fails at index 7,
    // counted from 0.
    const std::string lines = "d2=31.12.2003&v2=2451&d3=28.06.2005&v3=-2848&d4=30.01.2006";
    struct Case {
        // In the first row the plus sign reads as a space, %21 as an exclamation mark, and the
        // unknown key x is passed over.
        std::string text, title, error;
    } cases[] = {
        {"?start=09.06.2003&v1=3557&" + lines + "&v4=-2800&titel=Mission+2%21&x=1", "Mission 2!",
         ""},
        {"start=09.06.2003&v1=3557&" + lines + "&v4=-2800", "", ""},
        {"start=09.06.2003&v1=schnell&" + lines + "&v4=-2800", "",
         "'schnell' ist kein gültiger Gleitkommawert"},
        {"start=31.02.2003&v1=3557&" + lines + "&v4=-2800", "",
         "'31.02.2003' ist kein gültiges Datum"},
        {"start=09.06.2003&v1=3557&" + lines, "",
         "Listenindex überschreitet das Maximum (7)\nDas ist keine Missionsdatei: Eine "
         "Missionsdatei hat 8 Zeilen, diese hat nur 7."},
        {"", "",
         "Listenindex überschreitet das Maximum (0)\nDas ist keine Missionsdatei: Eine "
         "Missionsdatei hat 8 Zeilen, diese ist leer."},
    };
    for (const Case& c : cases) {
        try {
            EXPECT_EQ(MissionFromLink(c.text).title, c.title) << c.text;
            // Reached only when the link was read, so a row that expects a message fails here
            // instead of passing unnoticed.
            EXPECT_EQ(c.error, "") << c.text;
        } catch (const plat::Error& e) {
            EXPECT_EQ(e.what(), c.error) << c.text;
        }
    }
}

}  // namespace
