/*
 * Formats through a fixed buffer; %Lg drops trailing zeros, so 2.5 stays "2.5".
 */
#include "tools/model_rows/real_text.h"

#include <cstdio>

namespace rows {

std::string Real(long double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", v);
    return text;
}

}  // namespace rows
