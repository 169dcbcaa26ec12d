// The up-down spinner: two arrow buttons on top of each other, no box.
#include <QResizeEvent>
#include <QToolButton>

#include "platform/controls.h"
#include "platform/qt_bridge.h"

namespace plat {

namespace {

class UpDownWidget : public QWidget {
  public:
    UpDownWidget(QWidget* parent, UpDown* control)
        : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
        for (auto [button, arrow] :
             {std::pair{up_, Qt::UpArrow}, std::pair{down_, Qt::DownArrow}}) {
            button->setArrowType(arrow);
            button->setFocusPolicy(Qt::NoFocus);
        }
        QObject::connect(up_, &QToolButton::clicked, this, [control] { control->ClickUp(); });
        QObject::connect(down_, &QToolButton::clicked, this, [control] { control->ClickDown(); });
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        const int w = event->size().width(), h = event->size().height();
        up_->setGeometry(0, 0, w, h / 2);
        down_->setGeometry(0, h / 2, w, h - h / 2);
    }

  private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace

UpDown::UpDown(std::string name, Container* parent, Rect bounds)
    : WinControl(std::move(name), parent, bounds) {
    Attach(new UpDownWidget(parent->Widget(), this));
}

void UpDown::SetRange(int minimum, int maximum) {
    min_ = minimum;
    max_ = maximum;
}

void UpDown::ClickUp() {
    if (position_ < max_) ++position_;
    detail::Fire(OnClick);
}

void UpDown::ClickDown() {
    if (position_ > min_) --position_;
    detail::Fire(OnClick);
}

}  // namespace plat
