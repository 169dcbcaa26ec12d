// Builds a window from its table: every row creates one control and applies
// the fields of its look that its kind has.
#include "platform/window_def.h"

#include <map>

#include "platform/error.h"

namespace plat {

namespace {

// A row that leaves both ends at 0 keeps the control's own range (0 to 100).
bool HasRange(const Look& look) {
    // One end other than 0 is enough, so 0 to 10 and -5 to 0 both count as ranges. A range of 0 to
    // 0 cannot be asked for in a row.
    return look.minimum != 0 || look.maximum != 0;
}

void ApplyContainer(Container& c, const Look& look, const Font& font) {
    if (look.color) c.SetColor(*look.color);
    // This becomes the default font of the rows placed on this container, which BuildWindow reads
    // through ChildFont. Without a childFont of its own the container passes on the font it was
    // given, so a font reaches down through nested containers.
    c.SetChildFont(look.childFont ? *look.childFont : font);
}

// The first cast that succeeds decides which fields are read; a field the kind does not have is
// ignored without an error. Enabled and visible are applied to every kind at the end.
void Apply(Control* control, const ControlDef& row, const Font& font) {
    const Look& look = row.look;
    if (auto* group = dynamic_cast<GroupBox*>(control)) {
        ApplyContainer(*group, look, font);
        group->captionFont = font;
        group->SetCaption(row.text);
    } else if (auto* panel = dynamic_cast<Panel*>(control)) {
        ApplyContainer(*panel, look, font);
    } else if (auto* edit = dynamic_cast<Edit*>(control)) {
        edit->SetFont(font);
        if (look.color) edit->SetColor(*look.color);
        edit->SetBorder(look.border);
        edit->SetReadOnly(look.readOnly);
        if (look.numeric) edit->SetNumeric();
        edit->SetRightToLeftReading(look.rightToLeft);
        edit->SetAlignRight(look.alignRight);
        edit->SetText(row.text);
    } else if (auto* button = dynamic_cast<Button*>(control)) {
        button->SetFont(font);
        button->SetCaption(row.text);
    } else if (auto* check = dynamic_cast<CheckBox*>(control)) {
        check->SetFont(font);
        check->SetCaption(row.text);
        check->SetChecked(look.checked);
    } else if (auto* radio = dynamic_cast<RadioButton*>(control)) {
        radio->SetFont(font);
        radio->SetCaption(row.text);
        if (look.checked) radio->SetChecked(true);
    } else if (auto* bar = dynamic_cast<ScrollBar*>(control)) {
        // The range must come before the position. With the initial range of 0 to 100 still in
        // place, a position of 150 meant for a range of 0 to 200 would be cut to 100.
        if (HasRange(look)) bar->SetRange(look.minimum, look.maximum);
        bar->SetSteps(look.smallStep, look.largeStep);
        bar->SetPosition(look.position);
    } else if (auto* updown = dynamic_cast<UpDown*>(control)) {
        if (HasRange(look)) updown->SetRange(look.minimum, look.maximum);
        updown->SetPosition(look.position);
    } else if (auto* picker = dynamic_cast<DatePicker*>(control)) {
        picker->SetFont(font);
        if (look.color) picker->SetColor(*look.color);
        if (look.date) picker->SetDate(*look.date);
        picker->SetTime(look.time);
    } else if (auto* label = dynamic_cast<Label*>(control)) {
        // Unlike the button or the edit box, a label is given only a font its own row names; the
        // font passed in is not applied to it.
        if (look.font) label->SetFont(*look.font);
        if (look.color) label->SetColor(*look.color);
        label->SetWordWrap(look.wordWrap);
        label->SetCaption(row.text);
    } else if (auto* image = dynamic_cast<Image*>(control)) {
        if (!look.picture.empty()) {
            image->SetPicture(LoadPicture(look.picture));
            // A sharp version is optional: an empty bitmap, of width 0, means there is none to
            // use, and the image keeps just the ordinary picture.
            if (const Bitmap sharp = LoadSharpPicture(look.picture); sharp.Width() > 0)
                image->SetSharpPicture(sharp);
        }
        image->SetStretch(look.stretch);
        if (!look.readText.empty()) image->SetReadText(look.readText);
    } else if (auto* shape = dynamic_cast<Shape*>(control)) {
        shape->SetKind(look.shape);
        if (look.pen) shape->SetPen(*look.pen);
        // A missing brush clears the shape's brush, while a missing pen leaves the pen as it was.
        if (look.brush) {
            shape->SetBrush(*look.brush);
        } else {
            shape->SetBrushClear();
        }
    }
    control->SetEnabled(look.enabled);
    control->SetVisible(look.visible);
}

// Puts the focusable controls into the tab order of the rows, the controls of
// a container at the container's place.
void OrderTabs(const Container& container, WinControl*& previous) {
    // The previous control is passed by reference, so the chain runs into a container and out
    // again: A, a panel holding B and C, then D gives A, B, C, D. The panel itself gets no place
    // in the chain.
    for (Control* child : container.Children()) {
        if (auto* inner = dynamic_cast<Container*>(child)) {
            OrderTabs(*inner, previous);
        } else if (auto* windowed = dynamic_cast<WinControl*>(child)) {
            if (previous) SetTabAfter(previous, windowed);
            previous = windowed;
        }
    }
}

// Gives the controls their names for screen readers, once every label exists.
void NameControls(const std::vector<ControlDef>& rows,
                  const std::map<std::string, Control*>& built) {
    for (const ControlDef& row : rows) {
        std::string name;
        // Captions are joined in the order listed, with a space between: labels "Von" and "Bis"
        // give "Von Bis".
        for (const char* labelName : row.look.labelledBy) {
            const auto found = built.find(labelName);
            auto* label = found == built.end() ? nullptr : dynamic_cast<Label*>(found->second);
            // A name that no row has and a name of another kind of control both end here, so a
            // misspelt label stops the build.
            if (!label) {
                throw Error(std::string("Fenstertabelle: ") + row.name + " nennt " + labelName +
                            ", das kein Label ist");
            }
            name += (name.empty() ? "" : " ") + label->Caption();
        }
        // The row's own accessibleName counts only when the labels yield no text.
        if (name.empty()) name = row.look.accessibleName;
        auto* windowed = dynamic_cast<WinControl*>(built.at(row.name));
        if (windowed && !name.empty()) windowed->SetAccessibleName(name);
        auto* box = dynamic_cast<PaintBox*>(built.at(row.name));
        if (box && !name.empty()) box->SetAccessibleName(name);
    }
}

}  // namespace

void BuildWindow(Form& form, const std::vector<ControlDef>& rows) {
    // An empty parent name stands for the form. Further containers are added as their rows are
    // built, so a container's row must come before the rows placed on it.
    std::map<std::string, Container*> containers{{"", &form}};
    std::map<std::string, Control*> built;
    for (const ControlDef& row : rows) {
        const auto parent = containers.find(row.parent);
        if (parent == containers.end()) {
            throw Error(std::string("Fenstertabelle: ") + row.name + " liegt auf " + row.parent +
                        ", das kein vorher angelegter Container ist");
        }
        Container& host = *parent->second;
        Control* control = row.slot.Create(host, row.name, row.bounds);
        // The row's own font wins; otherwise the host's child font applies, already set because
        // the host's row was applied earlier.
        const Font font = row.look.font ? *row.look.font : host.ChildFont();
        // The control is new, so no handler is connected yet: applying the
        // initial values raises no event.
        Apply(control, row, font);
        // Row names should be unique: a repeated name replaces the earlier entry, and labels and
        // names are then looked up on the later control.
        built[row.name] = control;
        // Comes after Apply because AddPage covers the form with the page shown at that moment,
        // and the row's visibility must already be in force.
        if (row.look.page) form.AddPage(dynamic_cast<WinControl*>(control));
        if (auto* container = dynamic_cast<Container*>(control)) containers[row.name] = container;
    }
    NameControls(rows, built);
    WinControl* previous = nullptr;
    OrderTabs(form, previous);
}

}  // namespace plat
