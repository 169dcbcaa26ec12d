// Push buttons, check boxes and radio buttons.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/controls.h"
#include "platform/qt_bridge.h"

namespace plat {

namespace {

// A push button whose caption wraps at blanks onto several centred lines
// when it is too wide; Enter, Return and Space click it when it has the focus.
class PushButton : public QPushButton {
  public:
    explicit PushButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(true); }

    void SetCaption(const QString& caption) {
        caption_ = caption;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        p.drawControl(QStyle::CE_PushButtonBevel, option);
        // The classic text area: two edges of two pixels in from the sides.
        QRect r = rect().adjusted(4, 2, -4, -2);
        if (option.state & QStyle::State_Sunken) {
            r.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                        style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
        }
        style()->drawItemText(&p, r, Qt::AlignCenter | Qt::TextWordWrap, option.palette,
                              isEnabled(), caption_, QPalette::ButtonText);
    }

  private:
    QString caption_;
};

// Captions are shown as written: '&' marks no shortcut.
QString Literal(const std::string& text) {
    return detail::ToQString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

// ---------------------------------------------------------------- Button

Button::Button(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {
    auto* button = new PushButton(parent->Widget());
    Attach(button);
    SetFont(parent->ChildFont());
    QObject::connect(button, &QPushButton::clicked, button, [this] { detail::Fire(OnClick); });
}

void Button::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<PushButton*>(widget_)->SetCaption(detail::ToQString(caption));
}

void Button::SetFont(const Font& font) {
    detail::SetWidgetFont(widget_, font, QPalette::ButtonText);
}

void Button::Click() {
    detail::Fire(OnClick);
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {
    auto* box = new QCheckBox(parent->Widget());
    box->setAutoFillBackground(true);  // the parent's colour, not what is drawn below
    box->setBackgroundRole(QPalette::Window);
    detail::SetWidgetColor(box, QPalette::Window, parent->Color());
    Attach(box);
    SetFont(parent->ChildFont());
    QObject::connect(box, &QCheckBox::clicked, box, [this] { detail::Fire(OnClick); });
}

bool CheckBox::Checked() const {
    return static_cast<QCheckBox*>(widget_)->isChecked();
}

void CheckBox::SetChecked(bool checked) {
    if (checked == Checked()) return;
    static_cast<QCheckBox*>(widget_)->setChecked(checked);
    detail::Fire(OnClick);
}

void CheckBox::SetCaption(const std::string& caption) {
    static_cast<QCheckBox*>(widget_)->setText(Literal(caption));
}

void CheckBox::SetFont(const Font& font) {
    detail::SetWidgetFont(widget_, font, QPalette::WindowText);
}

// ---------------------------------------------------------------- RadioButton

RadioButton::RadioButton(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {
    auto* radio = new QRadioButton(parent->Widget());
    radio->setAutoFillBackground(true);
    radio->setBackgroundRole(QPalette::Window);
    detail::SetWidgetColor(radio, QPalette::Window, parent->Color());
    Attach(radio);
    SetFont(parent->ChildFont());
    // Qt grants the check on release (after OnMouseDown, which the mouse
    // relay raises before the press reaches the button).
    QObject::connect(radio, &QRadioButton::toggled, radio, [this](bool on) {
        if (on) detail::Fire(OnClick);
    });
}

bool RadioButton::Checked() const {
    return static_cast<QRadioButton*>(widget_)->isChecked();
}

void RadioButton::SetChecked(bool checked) {
    auto* radio = static_cast<QRadioButton*>(widget_);
    if (checked) {
        radio->setChecked(true);  // raises OnClick through toggled when it changes
        return;
    }
    // Qt refuses to uncheck the checked button of a group; the classic
    // toolkit leaves the group with none checked.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}

void RadioButton::SetCaption(const std::string& caption) {
    static_cast<QRadioButton*>(widget_)->setText(Literal(caption));
}

void RadioButton::SetFont(const Font& font) {
    detail::SetWidgetFont(widget_, font, QPalette::WindowText);
}

}  // namespace plat
