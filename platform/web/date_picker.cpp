// The date picker: a text box showing DD.MM.YYYY whose Up and Down keys step
// the day, month or year at the caret, within the pickers' range; a typed
// date that is impossible or out of range is refused (page.js). It keeps a
// time of day that it does not show.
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

// A date as the number YYYYMMDD, which orders dates.
int Key(const Date& d) {
    return d.year * 10000 + d.month * 100 + d.day;
}

}  // namespace

DatePicker::DatePicker(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {
    detail::AttachElement(*this, detail::ElementKind::Date);
    page_set_date_range(detail::ElementOf(this), Key(FirstPickerDate), Key(LastPickerDate));
    SetDate(Date{2000, 1, 1});
    SetFont(parent->ChildFont());
}

Date DatePicker::GetDate() const {
    int d[3] = {0, 0, 0};
    page_date(detail::ElementOf(this), d);
    return Date{d[0], d[1], d[2]};
}

// A date outside FirstPickerDate - LastPickerDate is brought to the nearer
// end; an impossible one (31.02.) changes nothing.
void DatePicker::SetDate(const Date& date) {
    page_set_date(detail::ElementOf(this), date.year, date.month, date.day);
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
