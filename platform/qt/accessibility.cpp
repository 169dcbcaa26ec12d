#include "platform/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWindow>
#include <map>
#include <vector>

#include "platform/qt/container_widget.h"
#include "platform/qt/qt_bridge.h"
#include "platform/toolkit.h"

namespace plat::detail {

namespace {

// What a label shows, or what a named paint box's picture is called.
std::string TextOf(const GraphicControl* control) {
    if (const auto* label = dynamic_cast<const Label*>(control)) return label->Caption();
    if (const auto* box = dynamic_cast<const PaintBox*>(control)) return box->AccessibleName();
    return {};
}

// A label on its container's surface, read as static text, or a named paint
// box, read as a picture.
class LabelAccessible : public QAccessibleInterface {
  public:
    explicit LabelAccessible(GraphicControl* label) : label_(label) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Host()->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Host());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? ToQString(TextOf(label_)).simplified() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return ToQRect(label_->BoundsRect()).translated(Host()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        return dynamic_cast<PaintBox*>(label_) ? QAccessible::Graphic : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !label_->Visible();
        s.disabled = !label_->Enabled();
        return s;
    }

  private:
    QWidget* Host() const { return label_->Parent()->Widget(); }
    GraphicControl* label_;
};

// Qt owns the interfaces once registered; a label keeps its one by id.
std::map<const GraphicControl*, QAccessible::Id>& Registered() {
    static std::map<const GraphicControl*, QAccessible::Id> ids;
    return ids;
}

QAccessibleInterface* InterfaceOf(GraphicControl* label) {
    auto& ids = Registered();
    const auto found = ids.find(label);
    if (found != ids.end()) return QAccessible::accessibleInterface(found->second);
    auto* created = new LabelAccessible(label);
    ids[label] = QAccessible::registerAccessibleInterface(created);
    return created;
}

// Drops the interface kept for a control going away.
void Forget(const GraphicControl* label) {
    auto& ids = Registered();
    const auto found = ids.find(label);
    if (found == ids.end()) return;
    QAccessible::deleteAccessibleInterface(found->second);
    ids.erase(found);
}

// A container: its windowed children as Qt finds them, then its visible
// labels with text and named paint boxes in their painting order.
class ContainerAccessible : public QAccessibleWidget {
  public:
    ContainerAccessible(QWidget* widget, Container* container)
        : QAccessibleWidget(widget, container->Parent() ? QAccessible::Pane : QAccessible::Window),
          container_(container) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + int(Labels().size());
    }
    QAccessibleInterface* child(int index) const override {
        const int windowed = QAccessibleWidget::childCount();
        if (index < windowed) return QAccessibleWidget::child(index);
        const std::vector<GraphicControl*> labels = Labels();
        const std::size_t i = std::size_t(index - windowed);
        return i < labels.size() ? InterfaceOf(labels[i]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int windowed = QAccessibleWidget::indexOfChild(child);
        if (windowed >= 0) return windowed;
        const std::vector<GraphicControl*> labels = Labels();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (InterfaceOf(labels[i]) == child) return QAccessibleWidget::childCount() + int(i);
        }
        return -1;
    }

  private:
    std::vector<GraphicControl*> Labels() const {
        std::vector<GraphicControl*> labels;
        for (Control* c : container_->Children()) {
            auto* graphic = dynamic_cast<GraphicControl*>(c);
            if (graphic && graphic->Visible() && !TextOf(graphic).empty())
                labels.push_back(graphic);
        }
        return labels;
    }
    Container* container_;
};

QAccessibleInterface* Describe(const QString&, QObject* object) {
    auto* widget = dynamic_cast<ContainerWidget*>(object);
    return widget ? new ContainerAccessible(widget, widget->Owner()) : nullptr;
}

}  // namespace

void InstallAccessibility() {
    QAccessible::installFactory(Describe);
    QAccessible::installFactory(DescribeUpDown);
}

void AnnounceLabel(Label* label) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(InterfaceOf(label),
                           label->Visible() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}

void AnnouncePicture(PaintBox* box) {
    if (box->AccessibleName().empty() || !QAccessible::isActive()) return;
    QAccessibleEvent event(InterfaceOf(box), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void ForgetPicture(const PaintBox* box) {
    Forget(box);
}

void ForgetLabel(const Label* label) {
    Forget(label);
}

}  // namespace plat::detail
