// The date picker: DD.MM.YYYY with spin buttons, no drop-down calendar; it
// keeps a time of day that it does not show.
#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>

#include "platform/controls.h"
#include "platform/qt/focus_frame.h"
#include "platform/qt/qt_bridge.h"

namespace plat {

namespace {

class PickerWidget : public QDateEdit {
  public:
    explicit PickerWidget(QWidget* parent) : QDateEdit(parent) {
        setCalendarPopup(false);
        setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        setDateRange(QDate(FirstPickerDate.year, FirstPickerDate.month, FirstPickerDate.day),
                     QDate(LastPickerDate.year, LastPickerDate.month, LastPickerDate.day));
        setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        lineEdit()->installEventFilter(this);
    }
    TimeOfDay time;

  protected:
    // A click into the day, month or year selects that part, so that the
    // digits typed next replace it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            QMetaObject::invokeMethod(
                this, [this] { setSelectedSection(currentSection()); }, Qt::QueuedConnection);
        }
        return QDateEdit::eventFilter(watched, event);
    }
};

PickerWidget* View(QWidget* widget) {
    return static_cast<PickerWidget*>(widget);
}

}  // namespace

DatePicker::DatePicker(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {
    Attach(new PickerWidget(parent->Widget()));
    AddFocusFrame(widget_, parent);
    SetFont(parent->ChildFont());
}

Date DatePicker::GetDate() const {
    const QDate d = View(widget_)->date();
    return Date{d.year(), d.month(), d.day()};
}

// A date outside FirstPickerDate - LastPickerDate is brought to the nearer end; an
// impossible one (31.02.) changes nothing.
void DatePicker::SetDate(const Date& date) {
    View(widget_)->setDate(QDate(date.year, date.month, date.day));
}

TimeOfDay DatePicker::Time() const {
    return View(widget_)->time;
}

void DatePicker::SetTime(const TimeOfDay& time) {
    View(widget_)->time = time;
}

void DatePicker::SetColor(Rgb color) {
    detail::SetWidgetColor(widget_, QPalette::Base, color);
}

void DatePicker::SetFont(const Font& font) {
    detail::SetWidgetFont(widget_, font, QPalette::Text);
}

}  // namespace plat
