// Push buttons, check boxes and radio buttons.
#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <functional>

#include "platform/button_face.h"
#include "platform/controls.h"
#include "platform/qt/focus_frame.h"
#include "platform/qt/qt_bridge.h"

namespace plat {

namespace {

// A push button whose caption wraps at blanks onto several centred lines
// when it is too wide; Enter, Return and Space click it when it has the focus.
class PushButton : public QPushButton {
  public:
    explicit PushButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(true); }

    // The caption is painted here, not by Qt: a screen reader gets it as
    // the name, in one line.
    void SetCaption(const QString& caption) {
        caption_ = caption;
        setAccessibleName(caption.simplified());
        FitCaption();
    }

    void SetDesignFont(const QFont& font) {
        design_ = font;
        FitCaption();
    }

    // A caption that does not read on the classic face (a light one) gets a
    // dark face of its own; disabled, it lies nearer to that face.
    void FitFace(Rgb caption) {
        dark_ = NeedsDarkFace(caption);
        QPalette palette = this->palette();
        const QPalette standard = QApplication::palette();
        palette.setColor(QPalette::Button, dark_ ? detail::ToQColor(kDarkButtonFace)
                                                 : standard.color(QPalette::Button));
        palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                         dark_ ? detail::ToQColor(DisabledOnDarkFace(caption))
                               : standard.color(QPalette::Disabled, QPalette::ButtonText));
        setPalette(palette);
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        if (dark_) {
            PaintDarkBevel(p, option);
        } else {
            p.drawControl(QStyle::CE_PushButtonBevel, option);
        }
        // A dotted frame in the caption's colour while the button has the focus.
        if (option.state & QStyle::State_HasFocus) {
            p.setPen(QPen(option.palette.color(QPalette::ButtonText), 1, Qt::DotLine));
            p.drawRect(rect().adjusted(3, 3, -4, -4));
        }
        QRect r = TextArea();
        if (option.state & QStyle::State_Sunken) {
            r.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                        style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
        }
        style()->drawItemText(&p, r, Qt::AlignCenter | Qt::TextWordWrap, option.palette,
                              isEnabled(), caption_, QPalette::ButtonText);
    }

    void resizeEvent(QResizeEvent* event) override {
        QPushButton::resizeEvent(event);
        FitCaption();
    }

  private:
    // The classic text area: two edges of two pixels in from the sides.
    QRect TextArea() const { return rect().adjusted(4, 2, -4, -2); }

    void FitCaption() {
        const QRect area = TextArea();
        setFont(detail::Condensed(design_, [&](const QFontMetrics& metrics) {
            const QRect text =
                metrics.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, caption_);
            // One line always fits: it is centred, however low the button.
            return text.width() <= area.width() &&
                   text.height() <= std::max(area.height(), metrics.height());
        }));
        update();
    }

    // The classic raised edge, two pixels deep (pressed: sunken).
    void PaintDarkBevel(QPainter& p, const QStyleOptionButton& option) {
        const QRect r = rect();
        p.fillRect(r, detail::ToQColor(kDarkButtonFace));
        const bool sunken = option.state & QStyle::State_Sunken;
        const QColor light[2] = {QColor(150, 150, 150), QColor(96, 96, 96)};
        const QColor shade[2] = {QColor(0, 0, 0), QColor(24, 24, 24)};
        for (int i = 0; i < 2; ++i) {
            const QRect e = r.adjusted(i, i, -i, -i);
            p.setPen(sunken ? shade[i] : light[i]);
            p.drawLine(e.topLeft(), e.topRight());
            p.drawLine(e.topLeft(), e.bottomLeft());
            p.setPen(sunken ? light[i] : shade[i]);
            p.drawLine(e.bottomLeft(), e.bottomRight());
            p.drawLine(e.topRight(), e.bottomRight());
        }
    }

    QString caption_;
    QFont design_;
    bool dark_ = false;
};

// A check box or radio button whose caption beside the indicator is
// condensed when the design font would not leave room for all of it.
template <class Base, QStyle::SubElement kCaptionArea>
class ChoiceButton : public Base {
  public:
    explicit ChoiceButton(QWidget* parent) : Base(parent) {}

    void SetCaption(const QString& caption) {
        this->setText(caption);
        FitCaption();
    }

    void SetDesignFont(const QFont& font) {
        design_ = font;
        FitCaption();
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        Base::resizeEvent(event);
        FitCaption();
    }

  private:
    void FitCaption() {
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const int room = this->style()->subElementRect(kCaptionArea, &option, this).width();
        const QString shown = this->text().replace(QLatin1String("&&"), QLatin1String("&"));
        this->setFont(detail::Condensed(design_, [&](const QFontMetrics& metrics) {
            return metrics.horizontalAdvance(shown) <= room;
        }));
    }

    QFont design_;
};

using CheckBoxWidget = ChoiceButton<QCheckBox, QStyle::SE_CheckBoxContents>;
using RadioWidget = ChoiceButton<QRadioButton, QStyle::SE_RadioButtonContents>;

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
    static_cast<PushButton*>(widget_)->SetDesignFont(widget_->font());
    static_cast<PushButton*>(widget_)->FitFace(font.color);
}

void Button::Click() {
    detail::Fire(OnClick);
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {
    auto* box = new CheckBoxWidget(parent->Widget());
    box->setAutoFillBackground(true);  // the parent's colour, not what is drawn below
    box->setBackgroundRole(QPalette::Window);
    detail::SetWidgetColor(box, QPalette::Window, parent->Color());
    Attach(box);
    AddFocusFrame(box, parent);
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
    static_cast<CheckBoxWidget*>(widget_)->SetCaption(Literal(caption));
}

void CheckBox::SetFont(const Font& font) {
    detail::SetWidgetFont(widget_, font, QPalette::WindowText);
    static_cast<CheckBoxWidget*>(widget_)->SetDesignFont(widget_->font());
}

// ---------------------------------------------------------------- RadioButton

namespace {

// Tab enters a group of radio buttons at its checked button, as the classic
// toolkit does: the group's other buttons are no tab stops while one is
// checked (the arrow keys and the mouse still reach them).
void KeepGroupTabStop(QWidget* group) {
    const auto radios = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    const bool anyChecked =
        std::any_of(radios.begin(), radios.end(), [](auto* r) { return r->isChecked(); });
    for (QRadioButton* r : radios)
        r->setFocusPolicy(!anyChecked || r->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

RadioButton::RadioButton(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {
    auto* radio = new RadioWidget(parent->Widget());
    radio->setAutoFillBackground(true);
    radio->setBackgroundRole(QPalette::Window);
    detail::SetWidgetColor(radio, QPalette::Window, parent->Color());
    Attach(radio);
    AddFocusFrame(radio, parent);
    SetFont(parent->ChildFont());
    // Qt grants the check on release (after OnMouseDown, which the mouse
    // relay raises before the press reaches the button).
    KeepGroupTabStop(parent->Widget());
    QObject::connect(radio, &QRadioButton::toggled, radio, [this, radio](bool on) {
        KeepGroupTabStop(radio->parentWidget());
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
    static_cast<RadioWidget*>(widget_)->SetCaption(Literal(caption));
}

void RadioButton::SetFont(const Font& font) {
    detail::SetWidgetFont(widget_, font, QPalette::WindowText);
    static_cast<RadioWidget*>(widget_)->SetDesignFont(widget_->font());
}

}  // namespace plat
