// Fuzz target of the mission file reader: any bytes either load as a plan or
// raise the program's own error, and a plan that loads saves to lines that
// load as the same plan.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/error.h"
#include "tramonta/model/calendar.h"
#include "tramonta/model/mission_file.h"
#include "tramonta/model/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tramonta;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const MissionPlan plan = PlanFromLines(SplitTextLines(text));
        if (PlanFromLines(MissionFileLines(plan)) != plan) std::abort();
        const CalendarDay start = StartDateOf(plan.startDate);
        if (start.year < FirstStartYear || start.year > LastStartYear) std::abort();
    } catch (const plat::Error&) {
        // A file that is no mission: the window shows the message.
    }
    return 0;
}
