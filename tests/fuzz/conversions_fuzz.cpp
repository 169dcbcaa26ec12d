// Fuzz target of the number and date conversions. The first byte picks the
// format settings (separators and date order), the rest is the text. A text
// either converts or raises the conversion's own message (compared as C text,
// which ends at a zero byte); a number written back in its shortest form
// reads as the same number, and a date written back as the same date.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/error.h"
#include "platform/format.h"

namespace {

void CheckNumber(const std::string& text) {
    long double value = 0;
    try {
        value = plat::StrToFloat(text);
    } catch (const plat::Error& e) {
        if (std::strcmp(e.what(), ("'" + text + "' ist kein gültiger Gleitkommawert").c_str()))
            std::abort();
        return;
    }
    if (!std::isfinite(value)) std::abort();
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string again(buffer, written.ptr);
    for (char& c : again)
        if (c == '.') c = plat::Format().decimalSeparator;
    if (plat::StrToFloat(again) != value) std::abort();
}

void CheckDate(const std::string& text) {
    plat::Date date;
    try {
        date = plat::StrToDate(text);
    } catch (const plat::Error& e) {
        if (std::strcmp(e.what(), ("'" + text + "' ist kein gültiges Datum").c_str())) std::abort();
        return;
    }
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) std::abort();
    if (plat::StrToDate(plat::DateToStr(date)) != date) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    using Order = plat::FormatSettings::DateOrder;
    const Order orders[] = {Order::DayMonthYear, Order::MonthDayYear, Order::YearMonthDay};
    const plat::FormatSettings german = plat::Format();
    plat::Format().decimalSeparator = data[0] & 1 ? '.' : ',';
    plat::Format().dateSeparator = data[0] & 2 ? '/' : '.';
    plat::Format().dateOrder = orders[(data[0] >> 2) % 3];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    CheckNumber(text);
    CheckDate(text);
    plat::Format() = german;
    return 0;
}
