/*
 * Puts controls that have no widget of their own (labels, named paint boxes, images with a text)
 * into Qt's accessibility tree. Qt asks Describe for a container's interface; the
 * ContainerAccessible it gets appends these controls after the real child widgets and fetches
 * their interfaces through InterfaceOf, which creates each on first demand. Two maps, keyed by the
 * control's address, hold the ids under which Qt owns the interfaces. The Announce functions
 * report changes to Qt, and the Forget functions must run before a control is gone, because its
 * interfaces hold a plain pointer to it.
 */
#include "platform/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QWindow>
#include <map>
#include <vector>

#include "platform/qt/container_widget.h"
#include "platform/qt/qt_bridge.h"
#include "platform/toolkit.h"

namespace plat::detail {

namespace {

// What a label shows, what a named paint box's picture is called, or the
// text an image shows.
std::string TextOf(const GraphicControl* control) {
    if (const auto* label = dynamic_cast<const Label*>(control)) return label->Caption();
    if (const auto* box = dynamic_cast<const PaintBox*>(control)) return box->AccessibleName();
    if (const auto* image = dynamic_cast<const Image*>(control)) return image->ReadText();
    // An empty result means there is nothing to read; Labels() leaves such a control out of the
    // tree.
    return {};
}

// A heading or a paragraph of the text an image shows.
struct TextBlock {
    QAccessible::Role role;
    QString text;
};

// The headings and paragraphs of rich text, in reading order (a table's
// cells each a paragraph), soft hyphens dropped.
std::vector<TextBlock> ReadBlocks(const std::string& html) {
    QTextDocument doc;
    doc.setHtml(ToQString(html));
    std::vector<TextBlock> blocks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // simplified() trims the text and collapses runs of white space, so a block of blanks only
        // comes out empty and is skipped. A word stored as "Simu", soft hyphen, "lation" is read
        // as "Simulation".
        const QString text = b.text().remove(QChar(0x00AD)).simplified();
        if (text.isEmpty()) continue;
        blocks.push_back(
            {b.blockFormat().headingLevel() > 0 ? QAccessible::Heading : QAccessible::Paragraph,
             text});
    }
    return blocks;
}

// Declared ahead because the classes need each other: a block finds its parent through
// InterfaceOf, which creates the LabelAccessible that in turn creates the blocks.
QAccessibleInterface* InterfaceOf(GraphicControl* label);

// One heading or paragraph of an image's text, read in the image's place.
class BlockAccessible : public QAccessibleInterface {
  public:
    BlockAccessible(GraphicControl* image, TextBlock block)
        : image_(image), block_(std::move(block)) {}

    bool isValid() const override { return true; }
    // No QObject stands behind a block, so Qt can find it again only by the id kept in
    // RegisteredBlocks().
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent()->window(); }
    QAccessibleInterface* parent() const override { return InterfaceOf(image_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? block_.text : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The position of a single paragraph is not known here, so each block reports the rectangle of
    // the whole image.
    QRect rect() const override { return parent()->rect(); }
    QAccessible::Role role() const override { return block_.role; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

  private:
    GraphicControl* image_;
    TextBlock block_;
};

// An image's blocks, registered with Qt, by image.
std::map<const GraphicControl*, std::vector<QAccessible::Id>>& RegisteredBlocks() {
    static std::map<const GraphicControl*, std::vector<QAccessible::Id>> ids;
    return ids;
}

// A label on its container's surface, read as static text; a named paint
// box, read as a picture; or an image with its text, read as a document of
// headings and paragraphs named by its first line.
class LabelAccessible : public QAccessibleInterface {
  public:
    // For an image, the text is split and its blocks registered at once, so the children are fixed
    // for the life of this interface; a new text needs a new interface, which AnnounceText brings
    // about. Labels and paint boxes get no entry in RegisteredBlocks().
    explicit LabelAccessible(GraphicControl* label) : label_(label) {
        if (const auto* image = dynamic_cast<const Image*>(label)) {
            auto& ids = RegisteredBlocks()[label];
            for (TextBlock& block : ReadBlocks(image->ReadText()))
                ids.push_back(QAccessible::registerAccessibleInterface(
                    new BlockAccessible(label, std::move(block))));
        }
    }

    // Holds as long as the object exists: the destructors of Label, PaintBox and Image have it
    // deleted through Forget.
    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Host()->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Host());
    }
    QAccessibleInterface* child(int index) const override {
        const auto& ids = Blocks();
        return index >= 0 && std::size_t(index) < ids.size()
                   ? QAccessible::accessibleInterface(ids[std::size_t(index)])
                   : nullptr;
    }
    int childCount() const override { return int(Blocks().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto& ids = Blocks();
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (QAccessible::accessibleInterface(ids[i]) == child) return int(i);
        return -1;
    }
    // A point could not choose between the blocks, since they all report the same rectangle.
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QString();
        const auto& ids = Blocks();
        // An image is named by its first block, often its heading; a control without blocks uses
        // its whole text on one line.
        if (!ids.empty()) return QAccessible::accessibleInterface(ids[0])->text(t);
        return ToQString(TextOf(label_)).simplified();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // The bounds are relative to the container, while Qt expects screen coordinates: a label
        // at (10, 20) in a container whose corner is at (300, 200) on the screen is reported at
        // (310, 220).
        return ToQRect(label_->BoundsRect()).translated(Host()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        if (dynamic_cast<Image*>(label_)) return QAccessible::Document;
        return dynamic_cast<PaintBox*>(label_) ? QAccessible::Graphic : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        // A hidden label is no longer among the container's children, but the hide event of
        // AnnounceLabel still refers to this interface.
        s.invisible = !label_->Visible();
        s.disabled = !label_->Enabled();
        return s;
    }

  private:
    QWidget* Host() const { return label_->Parent()->Widget(); }
    const std::vector<QAccessible::Id>& Blocks() const {
        static const std::vector<QAccessible::Id> none;
        // Looks up with find, not with [], so that a mere question adds no entry; the shared empty
        // vector gives the returned reference something to refer to.
        const auto found = RegisteredBlocks().find(label_);
        return found == RegisteredBlocks().end() ? none : found->second;
    }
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
    // The id enters the map only after construction, so the constructor must not ask for this
    // control's interface, directly or through a block's parent(): that would create a second one
    // without end.
    auto* created = new LabelAccessible(label);
    ids[label] = QAccessible::registerAccessibleInterface(created);
    return created;
}

// Drops the interfaces kept for a control going away.
void Forget(const GraphicControl* label) {
    // Both maps must lose the address. A control created later at the same address would otherwise
    // be given the old interface. A control that was never asked about has no entries, and nothing
    // happens.
    if (const auto blocks = RegisteredBlocks().find(label); blocks != RegisteredBlocks().end()) {
        for (QAccessible::Id id : blocks->second) QAccessible::deleteAccessibleInterface(id);
        RegisteredBlocks().erase(blocks);
    }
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
    // A container without a parent is the window itself.
    ContainerAccessible(QWidget* widget, Container* container)
        : QAccessibleWidget(widget, container->Parent() ? QAccessible::Pane : QAccessible::Window),
          container_(container) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + int(Labels().size());
    }
    QAccessibleInterface* child(int index) const override {
        // Indexes below the widget count belong to Qt, the rest to Labels(): with 3 child widgets,
        // index 4 is the second label.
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
            // Comparing pointers is enough because InterfaceOf returns the same object for a
            // control until it is forgotten.
            if (InterfaceOf(labels[i]) == child) return QAccessibleWidget::childCount() + int(i);
        }
        return -1;
    }

  private:
    std::vector<GraphicControl*> Labels() const {
        std::vector<GraphicControl*> labels;
        // Built anew on each call, so showing, hiding or emptying a control shifts the indexes of
        // those after it.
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
    // Null leaves the object to the other factories.
    return widget ? new ContainerAccessible(widget, widget->Owner()) : nullptr;
}

}  // namespace

void InstallAccessibility() {
    QAccessible::installFactory(Describe);
    QAccessible::installFactory(DescribeUpDown);
}

void AnnounceLabel(Label* label) {
    // Without an active accessibility client no interface is created for the event.
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(InterfaceOf(label),
                           label->Visible() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}

void AnnouncePicture(PaintBox* box) {
    // PaintBox::SetBounds calls this too, so an unnamed box must be passed over here.
    if (box->AccessibleName().empty() || !QAccessible::isActive()) return;
    QAccessibleEvent event(InterfaceOf(box), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void ForgetPicture(const PaintBox* box) {
    Forget(box);
}

void AnnounceText(Image* image) {
    // Comes before the checks below, so the old blocks go even when the new text is empty or no
    // client is active.
    Forget(image);  // its blocks are read anew
    if (image->ReadText().empty() || !QAccessible::isActive()) return;
    QAccessibleEvent event(InterfaceOf(image), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void ForgetText(const Image* image) {
    Forget(image);
}

void ForgetLabel(const Label* label) {
    Forget(label);
}

}  // namespace plat::detail
