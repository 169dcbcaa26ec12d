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

// A label on its container's surface, read as static text.
class LabelAccessible : public QAccessibleInterface {
  public:
    explicit LabelAccessible(Label* label) : label_(label) {}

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
        return t == QAccessible::Name ? ToQString(label_->Caption()).simplified() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return ToQRect(label_->BoundsRect()).translated(Host()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !label_->Visible();
        s.disabled = !label_->Enabled();
        return s;
    }

  private:
    QWidget* Host() const { return label_->Parent()->Widget(); }
    Label* label_;
};

// Qt owns the interfaces once registered; a label keeps its one by id.
std::map<const Label*, QAccessible::Id>& Registered() {
    static std::map<const Label*, QAccessible::Id> ids;
    return ids;
}

QAccessibleInterface* InterfaceOf(Label* label) {
    auto& ids = Registered();
    const auto found = ids.find(label);
    if (found != ids.end()) return QAccessible::accessibleInterface(found->second);
    auto* created = new LabelAccessible(label);
    ids[label] = QAccessible::registerAccessibleInterface(created);
    return created;
}

// A container: its windowed children as Qt finds them, then its visible
// labels with text in their painting order.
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
        const std::vector<Label*> labels = Labels();
        const std::size_t i = std::size_t(index - windowed);
        return i < labels.size() ? InterfaceOf(labels[i]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int windowed = QAccessibleWidget::indexOfChild(child);
        if (windowed >= 0) return windowed;
        const std::vector<Label*> labels = Labels();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (InterfaceOf(labels[i]) == child) return QAccessibleWidget::childCount() + int(i);
        }
        return -1;
    }

  private:
    std::vector<Label*> Labels() const {
        std::vector<Label*> labels;
        for (Control* c : container_->Children()) {
            auto* label = dynamic_cast<Label*>(c);
            if (label && label->Visible() && !label->Caption().empty()) labels.push_back(label);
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

void ForgetLabel(const Label* label) {
    auto& ids = Registered();
    const auto found = ids.find(label);
    if (found == ids.end()) return;
    QAccessible::deleteAccessibleInterface(found->second);
    ids.erase(found);
}

}  // namespace plat::detail
