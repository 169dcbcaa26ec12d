/*
 * Formats candidates from longest to shortest and lets the box judge each one; precision 3 with
 * two units makes at most six attempts.
 */
#include "platform/readout.h"

#include "platform/format.h"

namespace plat {

std::string FittingNumber(const Edit& box, long double value, int precision, int digits,
                          std::initializer_list<const char*> units) {
    std::string text;
    for (int p = precision; p >= 1; --p) {
        for (const char* unit : units) {
            text = FloatToStrF(value, p, digits) + unit;
            if (box.Fits(text)) return text;
        }
    }
    return text;
}

}  // namespace plat
