#pragma once
// Checks over every control of a window: what the eye reads (contrast, fit),
// what a screen reader hears, and where the Tab key goes. Shared by the
// window tests of both programs.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/contrast.h"
#include "platform/controls.h"
#include "platform/format.h"

namespace readability {

// Every control of `container`, depth first in creation order.
inline void Collect(const plat::Container& container, std::vector<plat::Control*>& out) {
    for (plat::Control* c : container.Children()) {
        out.push_back(c);
        if (auto* inner = dynamic_cast<plat::Container*>(c)) Collect(*inner, out);
    }
}
inline std::vector<plat::Control*> AllControls(const plat::Container& form) {
    std::vector<plat::Control*> all;
    Collect(form, all);
    return all;
}

// The contrast of a push button's caption with its face as drawn: the face
// is the commonest colour inside the edge, the caption the colour in the
// text area that differs most from it.
inline double CaptionContrast(QWidget* button) {
    const QImage shot = button->grab().toImage();
    std::map<QRgb, int> count;
    for (int y = 3; y < shot.height() - 3; ++y)
        for (int x = 3; x < shot.width() - 3; ++x) ++count[shot.pixel(x, y)];
    const QRgb face = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) {
                          return a.second < b.second;
                      })->first;
    double best = 1;
    for (const auto& [colour, n] : count) {
        best = std::max(
            best, plat::ContrastRatio(plat::Rgb::FromPixel(face), plat::Rgb::FromPixel(colour)));
    }
    return best;
}

// The push buttons of `form` whose caption does not read (below the readable
// contrast) or does not look weaker when disabled, each with its two
// contrasts; every button is measured shown and enabled, then disabled, and
// left as it was. A form without push buttons is a fault too.
inline std::vector<std::string> UnreadableButtons(const plat::Container& form) {
    std::vector<std::string> faults;
    int buttons = 0;
    for (plat::Control* c : AllControls(form)) {
        auto* button = dynamic_cast<plat::Button*>(c);
        if (!button) continue;
        ++buttons;
        QWidget* w = button->Widget();
        const bool shown = w->isVisible(), enabled = button->Enabled();
        w->show();
        button->SetEnabled(true);
        const double on = CaptionContrast(w);
        button->SetEnabled(false);
        const double off = CaptionContrast(w);
        button->SetEnabled(enabled);
        w->setVisible(shown);
        if (!(on >= plat::kReadableContrast && off < on))
            faults.push_back(button->Name() + ": enabled " + std::to_string(on) + ", disabled " +
                             std::to_string(off));
    }
    if (buttons == 0) faults.push_back("no push button");
    return faults;
}

// A number written shorter reads as `value` to the significant digits it
// shows (a cut-off text, missing its leading digits, does not), within
// `slack` besides. Returns the relative error beyond what is allowed (0: fine).
inline double ReadsAs(const std::string& text, long double value, double slack = 0) {
    const std::string number = text.substr(0, text.find(' '));
    const std::string mantissa = number.substr(0, number.find('E'));
    const auto digits = std::count_if(mantissa.begin(), mantissa.end(),
                                      [](char ch) { return ch >= '0' && ch <= '9'; });
    const double allowed = std::max(std::pow(10.0, 1.0 - double(digits)) / 2, slack);
    const double error = std::fabs(double(plat::StrToFloat(number) / value) - 1.0);
    return std::max(0.0, error - allowed);
}

// Why a control's caption or text does not fit it ("" when it does).
inline std::string Misfit(plat::Control* control) {
    auto* windowed = dynamic_cast<plat::WinControl*>(control);
    QWidget* w = windowed ? windowed->Widget() : nullptr;
    const auto tooWide = [](int need, int room) {
        return need > room ? std::to_string(need) + " px in " + std::to_string(room) : "";
    };
    if (auto* button = dynamic_cast<plat::Button*>(control)) {
        const QRect area = w->rect().adjusted(4, 2, -4, -2);
        const QFontMetrics m(w->font());
        const QRect text = m.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap,
                                          QString::fromStdString(button->Caption()));
        if (text.height() > std::max(area.height(), m.height())) return "too many lines";
        return tooWide(text.width(), area.width());
    }
    if (dynamic_cast<plat::CheckBox*>(control) || dynamic_cast<plat::RadioButton*>(control)) {
        auto* b = static_cast<QAbstractButton*>(w);
        if (b->text().isEmpty()) return "";
        QStyleOptionButton option;
        option.initFrom(b);
        const bool radio = dynamic_cast<plat::RadioButton*>(control);
        const QRect area = b->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, b);
        return tooWide(QFontMetrics(b->font()).horizontalAdvance(b->text()), area.width());
    }
    if (auto* edit = dynamic_cast<plat::Edit*>(control)) {
        return edit->Fits(edit->Text()) ? "" : "text '" + edit->Text() + "' cut off";
    }
    if (auto* group = dynamic_cast<plat::GroupBox*>(control)) {
        const int need =
            8 + QFontMetrics(w->font()).horizontalAdvance(QString::fromStdString(group->Caption()));
        return tooWide(need, group->Width());
    }
    if (auto* label = dynamic_cast<plat::Label*>(control)) {
        if (label->Caption().empty()) return "";
        const plat::Rect parent = label->Parent()->Surface().Bounds();
        if (label->BoundsRect().Intersect(parent) != label->BoundsRect())
            return "runs out of its parent";
    }
    return "";
}

// What a screen reader calls a visible control ("" for none). A label, read
// as text, or a paint box, read as a picture, is looked for among its
// container's children.
inline std::string AccessibleName(plat::Control* control) {
    if (auto* windowed = dynamic_cast<plat::WinControl*>(control)) {
        return QAccessible::queryAccessibleInterface(windowed->Widget())
            ->text(QAccessible::Name)
            .toStdString();
    }
    auto* label = dynamic_cast<plat::Label*>(control);
    auto* box = dynamic_cast<plat::PaintBox*>(control);
    if (!label && !box) return "";
    QAccessibleInterface* parent =
        QAccessible::queryAccessibleInterface(control->Parent()->Widget());
    const QString caption =
        QString::fromStdString(label ? label->Caption() : box->AccessibleName()).simplified();
    const QAccessible::Role role = label ? QAccessible::StaticText : QAccessible::Graphic;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child->role() == role && !caption.isEmpty() &&
            child->text(QAccessible::Name) == caption)
            return caption.toStdString();
    }
    return "";
}

// What a screen reader reads of the text a picture shows: the documents
// among the picture's container's children, each as its name and then its
// headings ("# " before them) and paragraphs, one a line.
inline std::vector<std::string> ReadDocuments(plat::Control* picture) {
    std::vector<std::string> read;
    QAccessibleInterface* parent =
        QAccessible::queryAccessibleInterface(picture->Parent()->Widget());
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* document = parent->child(i);
        if (document->role() != QAccessible::Document) continue;
        std::string text = document->text(QAccessible::Name).toStdString();
        for (int j = 0; j < document->childCount(); ++j) {
            QAccessibleInterface* block = document->child(j);
            text += (block->role() == QAccessible::Heading ? "\n# " : "\n") +
                    block->text(QAccessible::Name).toStdString();
        }
        read.push_back(text);
    }
    return read;
}

// The controls of `form` that the Tab key reaches but whose focus does not
// show: given the focus, fewer pixels than a quarter of the control's outline
// change, around it or in it, with a contrast of at least 3 : 1 against what
// was there before. The window must be active. A form without any control
// that takes the focus is a fault too.
inline std::vector<std::string> UnseenFocus(const plat::Form& form) {
    std::vector<std::string> faults;
    QWidget* top = form.Widget();
    int measured = 0;
    for (plat::Control* c : AllControls(form)) {
        auto* control = dynamic_cast<plat::WinControl*>(c);
        if (!control || dynamic_cast<plat::Container*>(c)) continue;
        QWidget* w = control->Widget();
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(top) || !w->isEnabled()) continue;
        if (QWidget* focus = top->focusWidget()) focus->clearFocus();
        QApplication::processEvents();
        const QRect area =
            QRect(w->mapTo(top, QPoint(0, 0)), w->size()).adjusted(-4, -4, 4, 4) & top->rect();
        const QImage before = top->grab(area).toImage();
        control->SetFocus();
        QApplication::processEvents();
        const QImage after = top->grab(area).toImage();
        int strong = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                strong += plat::ContrastRatio(plat::Rgb::FromPixel(before.pixel(x, y)),
                                              plat::Rgb::FromPixel(after.pixel(x, y))) >= 3;
        const int quarterOutline = (w->width() + w->height()) / 2;
        if (strong < quarterOutline)
            faults.push_back(c->Name() + ": " + std::to_string(strong) + " of " +
                             std::to_string(quarterOutline) + " pixels");
        ++measured;
    }
    if (measured == 0) faults.push_back("no control takes the focus");
    return faults;
}

// The names of the controls the Tab key visits, from the first one.
inline std::vector<std::string> TabOrder(const plat::Form& form) {
    std::map<QWidget*, std::string> names;
    for (plat::Control* c : AllControls(form))
        if (auto* w = dynamic_cast<plat::WinControl*>(c)) names[w->Widget()] = c->Name();
    std::vector<std::string> order;
    QWidget* top = form.Widget();
    for (QWidget* w = top->nextInFocusChain(); w != top; w = w->nextInFocusChain()) {
        const auto named = names.find(w);
        if (named != names.end() && (w->focusPolicy() & Qt::TabFocus))
            order.push_back(named->second);
    }
    return order;
}

}  // namespace readability
