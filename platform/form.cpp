// The main window: a top-level container whose surface follows its client
// size, with the first-activation and close-query events.
#include <QCloseEvent>
#include <QEvent>
#include <QScreen>

#include "platform/container_widget.h"
#include "platform/controls.h"
#include "platform/qt_bridge.h"

namespace plat {

namespace {

class FormWidget : public ContainerWidget {
  public:
    explicit FormWidget(Form* form) : ContainerWidget(form, nullptr), form_(form) {}

  protected:
    bool event(QEvent* event) override {
        const bool handled = ContainerWidget::event(event);
        if (event->type() == QEvent::WindowActivate && !activated_) {
            activated_ = true;
            detail::Fire(form_->OnActivate);
        }
        return handled;
    }

    void closeEvent(QCloseEvent* event) override {
        bool canClose = true;
        if (form_->OnCloseQuery) {
            // A handler that fails keeps the window open.
            const auto handler = form_->OnCloseQuery;
            bool answered = false;
            Dispatch([&] {
                handler(canClose);
                answered = true;
            });
            canClose = canClose && answered;
        }
        if (!canClose) {
            event->ignore();
            return;
        }
        event->accept();
        form_->Control::SetVisible(false);
        detail::SetTerminated(true);
    }

    void resizeEvent(QResizeEvent* event) override {
        KeepBounds();
        ContainerWidget::resizeEvent(event);
    }

    void moveEvent(QMoveEvent*) override { KeepBounds(); }

  private:
    // The form's bounds are its client area on the screen.
    void KeepBounds() {
        const QRect g = geometry();
        form_->Control::SetBounds(g.x(), g.y(), g.width(), g.height());
    }

    Form* form_;
    bool activated_ = false;
};

}  // namespace

Form::Form() : Container("", nullptr, Rect{0, 0, 640, 480}) {
    visible_ = false;
    Attach(new FormWidget(this));
    static_cast<ContainerWidget*>(widget_)->SyncSurface();
}

Form::~Form() = default;

void Form::SetCaption(const std::string& caption) {
    widget_->setWindowTitle(detail::ToQString(caption));
}

void Form::ShowMaximized() {
    Control::SetVisible(true);
    detail::SetTerminated(false);
    // Without a window manager (a bare X server) nothing would maximise the
    // window: it is given the screen's working area itself.
    if (QScreen* screen = widget_->screen()) widget_->setGeometry(screen->availableGeometry());
    widget_->showMaximized();
}

void Form::SetRestoredBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
    Control::SetBounds(left, top, width, height);
}

void Form::Close() {
    widget_->close();
}

}  // namespace plat
