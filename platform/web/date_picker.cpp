// The date picker: an <input type="date"> within the pickers' range; it
// keeps a time of day that it does not show.
#include <cstdio>
#include <unordered_map>

#include "platform/controls.h"
#include "platform/format.h"
#include "platform/toolkit.h"
#include "platform/web/page.h"

namespace plat {

namespace {

std::unordered_map<const DatePicker*, TimeOfDay>& Times() {
    static std::unordered_map<const DatePicker*, TimeOfDay> times;
    return times;
}

// The form of the element's value: YYYY-MM-DD.
std::string IsoText(const Date& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

bool Before(const Date& a, const Date& b) {
    if (a.year != b.year) return a.year < b.year;
    if (a.month != b.month) return a.month < b.month;
    return a.day < b.day;
}

bool Exists(const Date& d) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.month < 1 || d.month > 12 || d.day < 1) return false;
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    return d.day <= kDays[d.month - 1] + (d.month == 2 && leap ? 1 : 0);
}

}  // namespace

DatePicker::DatePicker(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {
    detail::AttachElement(*this, detail::ElementKind::Date);
    page_set_date_range(detail::ElementOf(this), IsoText(FirstPickerDate).c_str(),
                        IsoText(LastPickerDate).c_str());
    SetDate(Date{2000, 1, 1});
    SetFont(parent->ChildFont());
}

Date DatePicker::GetDate() const {
    const std::string text = detail::TakeText(page_text(detail::ElementOf(this)));
    Date d;
    std::sscanf(text.c_str(), "%d-%d-%d", &d.year, &d.month, &d.day);
    return d;
}

// A date outside FirstPickerDate - LastPickerDate is brought to the nearer
// end; an impossible one (31.02.) changes nothing.
void DatePicker::SetDate(const Date& date) {
    if (!Exists(date)) return;
    Date d = date;
    if (Before(d, FirstPickerDate)) d = FirstPickerDate;
    if (Before(LastPickerDate, d)) d = LastPickerDate;
    page_set_text(detail::ElementOf(this), IsoText(d).c_str());
}

TimeOfDay DatePicker::Time() const {
    const auto found = Times().find(this);
    return found == Times().end() ? TimeOfDay{} : found->second;
}

void DatePicker::SetTime(const TimeOfDay& time) {
    Times()[this] = time;
}

void DatePicker::SetColor(Rgb color) {
    page_set_color(detail::ElementOf(this), detail::CssColor(color));
}

void DatePicker::SetFont(const Font& font) {
    detail::SetElementFont(detail::ElementOf(this), font);
}

}  // namespace plat
