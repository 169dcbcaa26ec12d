// The main window: a top-level window whose client area is the form, with
// the first-activation and close-query events. Where the client area is
// smaller than the form's design area it scrolls, so that every control
// stays reachable on a small screen; otherwise the form fills it.
#include <QApplication>
#include <QCloseEvent>
#include <QDirIterator>
#include <QEvent>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/controls.h"
#include "platform/qt/container_widget.h"
#include "platform/qt/qt_bridge.h"

namespace plat {

namespace {

// The form's own widget: its surface and controls. Showing or hiding it
// shows or hides the window around it.
class FormWidget : public ContainerWidget {
  public:
    explicit FormWidget(Form* form) : ContainerWidget(form, nullptr) {}

    void setVisible(bool visible) override {
        ContainerWidget::setVisible(visible);
        if (inWindow_) window()->setVisible(visible);
    }
    void SetInWindow() { inWindow_ = true; }

  private:
    bool inWindow_ = false;
};

class FormWindow : public QScrollArea {
  public:
    FormWindow(Form* form, FormWidget* content) : form_(form) {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setWidget(content);
        // The form paints every pixel itself.
        content->setAutoFillBackground(false);
        content->SetInWindow();
        QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (!now || now->window() != this) return;
            NoteFocus(now);
            KeepFocusOnPage();
        });
    }

    // The focus leaves `lost` (it went out of sight) for the latest control
    // before it that can still take it, else for nothing.
    void FocusEarlier(QWidget* lost) {
        for (auto w = trail_.rbegin(); w != trail_.rend(); ++w) {
            QWidget* earlier = *w;
            if (!earlier || earlier == lost || lost->isAncestorOf(earlier)) continue;
            if (earlier->focusPolicy() == Qt::NoFocus || !earlier->isEnabled() ||
                !earlier->isVisibleTo(this))
                continue;
            earlier->setFocus(Qt::OtherFocusReason);
            return;
        }
    }

  protected:
    bool event(QEvent* event) override {
        const bool handled = QScrollArea::event(event);
        if (event->type() == QEvent::WindowActivate) {
            if (!activated_) {
                activated_ = true;
                detail::Fire(form_->OnActivate);
            }
            KeepFocusOnPage();
        }
        return handled;
    }

    // Tab and Shift+Tab while a page covers the window go round the page's
    // own controls.
    bool focusNextPrevChild(bool next) override {
        QWidget* page = Page();
        if (!page) return QScrollArea::focusNextPrevChild(next);
        QWidget* from = focusWidget() ? focusWidget() : page;
        if (QWidget* to = NextOnPage(page, from, next))
            to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

    // A page that opens takes the focus, one that closes gives it back; a
    // page that opens or closes shows the window from its top-left corner.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool handled = QScrollArea::eventFilter(watched, event);
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            horizontalScrollBar()->setValue(0);
            verticalScrollBar()->setValue(0);
            if (event->type() == QEvent::Show) KeepFocusOnPage();
            if (event->type() == QEvent::Hide) GiveFocusBackFrom(static_cast<QWidget*>(watched));
        }
        return handled;
    }

    void closeEvent(QCloseEvent* event) override {
        if (!detail::MayClose(*form_)) {
            event->ignore();
            return;
        }
        event->accept();
        form_->Control::SetVisible(false);
        detail::SetTerminated(true);
    }

    void resizeEvent(QResizeEvent* event) override {
        KeepBounds();
        QScrollArea::resizeEvent(event);
    }

    void moveEvent(QMoveEvent*) override { KeepBounds(); }

  private:
    // A page that closes gives the focus back to the control that had it
    // before the page opened (the one the program gave it under the page).
    void GiveFocusBackFrom(QWidget* page) {
        QWidget* focus = focusWidget();
        if (focus && focus != page && !page->isAncestorOf(focus)) return;
        if (focus) focus->clearFocus();
        FocusEarlier(page);
    }

    void NoteFocus(QWidget* now) {
        trail_.removeAll(now);
        trail_.removeAll(nullptr);
        trail_.append(now);
        if (trail_.size() > 16) trail_.removeFirst();
    }

    QWidget* Page() const {
        const WinControl* page = form_->ShownPage();
        return page ? page->Widget() : nullptr;
    }

    static bool TakesTab(const QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(w->window());
    }

    // The page's next control in the tab order after `from`, round the end.
    static QWidget* NextOnPage(QWidget* page, QWidget* from, bool next) {
        QWidget* w = from;
        do {
            w = next ? w->nextInFocusChain() : w->previousInFocusChain();
            if (page->isAncestorOf(w) && TakesTab(w)) return w;
        } while (w != from);
        return nullptr;
    }

    // The focus never stays under a page, and a page that opens takes it: it
    // moves to the page's first control, or nowhere when the page has none.
    void KeepFocusOnPage() {
        QWidget* page = Page();
        QWidget* focus = focusWidget();
        if (!page || (focus && focus != page && page->isAncestorOf(focus))) return;
        if (QWidget* to = NextOnPage(page, page, true)) {
            to->setFocus(Qt::OtherFocusReason);
        } else if (focus) {
            focus->clearFocus();
        }
    }

    // The form's bounds are the window's client area on the screen.
    void KeepBounds() {
        const QRect g = geometry();
        form_->Control::SetBounds(g.x(), g.y(), g.width(), g.height());
    }

    Form* form_;
    bool activated_ = false;
    QList<QPointer<QWidget>> trail_;  // the controls that took the focus, the latest last
};

}  // namespace

Form::Form() : Container("", nullptr, Rect{0, 0, 640, 480}) {
    visible_ = false;
    auto* content = new FormWidget(this);
    Attach(content);
    new FormWindow(this, content);
    content->SyncSurface();
}

Form::~Form() {
    // The form's widget is deleted with the controls; the window goes first.
    auto* window = static_cast<QScrollArea*>(widget_->window());
    window->takeWidget();
    delete window;
}

void Form::SetCaption(const std::string& caption) {
    widget_->window()->setWindowTitle(detail::ToQString(caption));
}

void Form::SetIcon(const std::string& resourceFolder) {
    QIcon icon;
    QDirIterator pictures(detail::ToQString(resourceFolder), {QStringLiteral("*.png")});
    while (pictures.hasNext()) icon.addFile(pictures.next());
    widget_->window()->setWindowIcon(icon);
}

void Form::SetDesignArea(int width, int height) {
    widget_->setMinimumSize(width, height);
}

void Form::ShowMaximized() {
    Control::SetVisible(true);
    detail::SetTerminated(false);
    QWidget* window = widget_->window();
    // Without a window manager (a bare X server) nothing would maximise the
    // window: it is given the screen's working area itself.
    if (QScreen* screen = window->screen()) window->setGeometry(screen->availableGeometry());
    window->showMaximized();
}

void Form::SetRestoredBounds(int left, int top, int width, int height) {
    widget_->window()->setGeometry(left, top, width, height);
    Control::SetBounds(left, top, width, height);
}

void Form::Close() {
    widget_->window()->close();
}

void detail::GiveFocusBack(WinControl& control) {
    QWidget* widget = control.Widget();
    if (!DropFocus(control)) return;
    if (auto* window = dynamic_cast<FormWindow*>(widget->window())) window->FocusEarlier(widget);
}

void Form::AddPage(WinControl* page) {
    pages_.push_back(page);
    page->Widget()->installEventFilter(widget_->window());
}

}  // namespace plat
