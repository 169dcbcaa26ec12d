#include "tramonta/model/example_missions.h"

namespace tramonta {

// Speed texts are kept as texts: some carry the German decimal comma. Dates
// are {year, month, day}.
// clang-format off
const std::array<ExampleMission, 9> ExampleMissions = {{
    {.plan = {.startDate = "07.09.1975", .kick1Speed = "3720", .kick2Date = {1976, 7, 4}, .kick2Speed = "2941", .kick3Date = {1977, 7, 27}, .kick3Speed = "-2354", .kick4Date = {1978, 5, 21}, .kick4Speed = "-2800"}, .title = "Mission 1"},
    {.plan = {.startDate = "09.06.2003", .kick1Speed = "3557", .kick2Date = {2003, 12, 31}, .kick2Speed = "2451", .kick3Date = {2005, 6, 28}, .kick3Speed = "-2848", .kick4Date = {2006, 1, 30}, .kick4Speed = "-2800"}, .title = "Mission 2"},
    {.plan = {.startDate = "13.10.2009", .kick1Speed = "3620,3", .kick2Date = {2010, 8, 27}, .kick2Speed = "2355", .kick3Date = {2011, 8, 14}, .kick3Speed = "-2311", .kick4Date = {2012, 6, 23}, .kick4Speed = "-2800"}, .title = "Mission 3"},
    {.plan = {.startDate = "14.02.2016", .kick1Speed = "3380,2", .kick2Date = {2016, 10, 13}, .kick2Speed = "2771", .kick3Date = {2018, 3, 7}, .kick3Speed = "-2635", .kick4Date = {2018, 10, 7}, .kick4Speed = "-2800"}, .title = "Mission 4"},
    {.plan = {.startDate = "06.05.2018", .kick1Speed = "3462,4", .kick2Date = {2018, 11, 26}, .kick2Speed = "2910", .kick3Date = {2020, 6, 14}, .kick3Speed = "-2912", .kick4Date = {2021, 1, 15}, .kick4Speed = "-2300"}, .title = "Mission 5"},
    {.plan = {.startDate = "20.07.2020", .kick1Speed = "3689", .kick2Date = {2021, 3, 11}, .kick2Speed = "2000", .kick3Date = {2022, 7, 9}, .kick3Speed = "-3553", .kick4Date = {2023, 3, 23}, .kick4Speed = "-2200"}, .title = "Mission 6"},
    {.plan = {.startDate = "02.09.2022", .kick1Speed = "3728", .kick2Date = {2023, 7, 1}, .kick2Speed = "2914", .kick3Date = {2024, 7, 21}, .kick3Speed = "-2378", .kick4Date = {2025, 5, 5}, .kick4Speed = "-1800"}, .title = "Mission 7"},
    {.plan = {.startDate = "20.01.2031", .kick1Speed = "3390,5", .kick2Date = {2031, 10, 4}, .kick2Speed = "3000", .kick3Date = {2033, 1, 18}, .kick3Speed = "-1952", .kick4Date = {2033, 9, 16}, .kick4Speed = "-2400"}, .title = "Mission 8"},
    {.plan = {.startDate = "01.04.2033", .kick1Speed = "3403", .kick2Date = {2033, 11, 2}, .kick2Speed = "2803,7", .kick3Date = {2035, 5, 17}, .kick3Speed = "-2721", .kick4Date = {2035, 12, 8}, .kick4Speed = "-2800"}, .title = "Mission 9"},
}};
// clang-format on

}  // namespace tramonta
