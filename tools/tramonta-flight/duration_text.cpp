/*
 * Words a duration in German, testing the hour limit on the rounded minutes: 7170 s gives 120
 * minutes, hence "2 Stunden".
 */
#include "tools/tramonta-flight/duration_text.h"

#include <cmath>

namespace flight {

std::string DurationText(double seconds) {
    if (seconds < 120) return std::to_string(static_cast<long long>(std::ceil(seconds))) + " s";
    const long long minutes = std::llround(seconds / 60);
    if (minutes < 120) return std::to_string(minutes) + " Minuten";
    return std::to_string(std::llround(seconds / 3600)) + " Stunden";
}

}  // namespace flight
