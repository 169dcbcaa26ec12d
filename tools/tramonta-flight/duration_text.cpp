#include "tools/tramonta-flight/duration_text.h"

#include <cmath>

namespace flight {

std::string DurationText(double seconds) {
    if (seconds < 60) return std::to_string(static_cast<long long>(std::ceil(seconds))) + " s";
    const double minutes = std::ceil(seconds / 60);
    if (minutes == 1) return "1 Minute";
    if (minutes < 120) return std::to_string(static_cast<long long>(minutes)) + " Minuten";
    return std::to_string(static_cast<long long>(std::ceil(minutes / 60))) + " Stunden";
}

}  // namespace flight
