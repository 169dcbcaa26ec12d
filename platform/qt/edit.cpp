// The edit box: one line of text with the classic borders, colours and
// reading order.
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>

#include "platform/controls.h"
#include "platform/qt/focus_frame.h"
#include "platform/qt/qt_bridge.h"

namespace plat {

namespace {

class LineEdit : public QLineEdit {
  public:
    // Qt's line edit keeps this much room between its text and its margins.
    static constexpr int kInnerMargin = 2;

    explicit LineEdit(QWidget* parent) : QLineEdit(parent) {
        setFrame(false);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
        SetBorder(EditBorder::Normal);
    }

    void SetBorder(EditBorder border) {
        border_ = border;
        const int w = border == EditBorder::Normal ? 2 : border == EditBorder::Flat ? 1 : 0;
        setTextMargins(w, 0, w, 0);
        FitText();
        update();
    }

    void SetDesignFont(const QFont& font) {
        design_ = font;
        FitText();
    }
    const QFont& DesignFont() const { return design_; }

    // The width the text has between the margins.
    int Room() const {
        const QMargins margins = textMargins();
        return width() - margins.left() - margins.right() - 2 * kInnerMargin;
    }

    // A text wider than the box is narrowed so that it reads whole, as far
    // as the font may be condensed; only beyond that does it scroll.
    void FitText() {
        const QFont fitted = detail::Condensed(design_, [&](const QFontMetrics& metrics) {
            return metrics.horizontalAdvance(text()) <= Room();
        });
        if (fitted != font()) setFont(fitted);
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QLineEdit::resizeEvent(event);
        FitText();
    }

    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        if (border_ == EditBorder::None) return;
        QPainter p(this);
        const int r = width() - 1, b = height() - 1;
        auto frame = [&](int inset, QColor topLeft, QColor bottomRight) {
            p.setPen(topLeft);
            p.drawLine(inset, inset, r - inset - 1, inset);
            p.drawLine(inset, inset, inset, b - inset - 1);
            p.setPen(bottomRight);
            p.drawLine(r - inset, inset, r - inset, b - inset);
            p.drawLine(inset, b - inset, r - inset, b - inset);
        };
        if (border_ == EditBorder::Flat) {
            frame(0, Qt::black, Qt::black);
        } else {  // sunken, two pixels deep
            frame(0, QColor(160, 160, 160), QColor(255, 255, 255));
            frame(1, QColor(105, 105, 105), QColor(227, 227, 227));
        }
    }

  private:
    EditBorder border_ = EditBorder::Normal;
    QFont design_;
};

LineEdit* View(QWidget* widget) {
    return static_cast<LineEdit*>(widget);
}

}  // namespace

Edit::Edit(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {
    auto* edit = new LineEdit(parent->Widget());
    Attach(edit);
    AddFocusFrame(edit, parent);
    SetFont(parent->ChildFont());
    // Typing (and anything else that changes the text) raises OnChange once
    // per real change; SetText has already updated text_ when Qt reports it.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this, edit](const QString& t) {
        edit->FitText();
        std::string text = t.toStdString();
        if (text == text_) return;
        text_ = std::move(text);
        detail::Fire(OnChange);
    });
}

void Edit::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    View(widget_)->setText(detail::ToQString(text));
    detail::Fire(OnChange);
}

void Edit::SetReadOnly(bool readOnly) {
    View(widget_)->setReadOnly(readOnly);
}

void Edit::SetNumeric() {
    View(widget_)->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
}

void Edit::SetBorder(EditBorder border) {
    View(widget_)->SetBorder(border);
}

void Edit::SetColor(Rgb color) {
    detail::SetWidgetColor(widget_, QPalette::Base, color);
}

void Edit::SetFont(const Font& font) {
    detail::SetWidgetFont(widget_, font, QPalette::Text);
    View(widget_)->SetDesignFont(widget_->font());
}

// The reading order of the text (and with it the alignment): Qt's line edit
// takes it from the direction keys of bidirectional keyboards, not from the
// widget's layout direction. As on the classic desktop, a right-to-left
// reading order takes effect only under a right-to-left system locale.
void Edit::SetRightToLeftReading(bool rtl) {
    if (rtl && QLocale::system().textDirection() != Qt::RightToLeft) return;
    QKeyEvent key(QEvent::KeyPress, rtl ? Qt::Key_Direction_R : Qt::Key_Direction_L,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(widget_, &key);
}

bool Edit::Fits(const std::string& text) const {
    const LineEdit* edit = View(widget_);
    return QFontMetrics(edit->DesignFont()).horizontalAdvance(detail::ToQString(text)) <=
           edit->Room();
}

void Edit::SetAlignRight(bool right) {
    View(widget_)->setAlignment(right ? Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter
                                      : Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace plat
