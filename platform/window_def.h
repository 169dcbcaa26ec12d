#pragma once
// A window definition is data: one row per control, in creation order, read
// by one builder. Each row names the member pointer that receives the built
// control; the control's kind follows from that pointer's type.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace plat {

// Where a built control is stored; the kind is deduced from T.
class Slot {
  public:
    template <class T>
    Slot(T** where)
        : create_([where](Container& parent, const std::string& name, Rect r) {
              T* c = parent.Add<T>(name, r);
              *where = c;
              return static_cast<Control*>(c);
          }) {}
    Control* Create(Container& parent, const std::string& name, Rect r) const {
        return create_(parent, name, r);
    }

  private:
    std::function<Control*(Container&, const std::string&, Rect)> create_;
};

// Everything a row may set; unset fields keep the control's defaults.
// Fields are declared in the order rows use them (designated initializers).
struct Look {
    std::optional<Rgb> color;       // background (panels, edits, labels, pickers)
    std::optional<Font> font;       // own font; otherwise the parent's child font
    std::optional<Font> childFont;  // font for the children of a container
    bool visible = true;
    bool page = false;  // covers the window while shown (Form::AddPage)
    bool enabled = true;
    bool checked = false;
    bool readOnly = false;
    bool numeric = false;  // an edit box for numbers: a touch screen's number keyboard
    EditBorder border = EditBorder::Normal;
    bool wordWrap = false;
    bool rightToLeft = false;
    bool alignRight = false;
    int minimum = 0, maximum = 0, position = 0;  // spinners and scroll bars
    int smallStep = 1, largeStep = 1;
    std::optional<Date> date;  // pickers
    TimeOfDay time{};
    std::string picture;   // resource path of an image's picture
    std::string readText;  // an image's text as rich text, read by a screen reader
    bool stretch = false;
    ShapeKind shape = ShapeKind::Rectangle;
    std::optional<Rgb> pen;    // shapes
    std::optional<Rgb> brush;  // shapes: solid fill; unset = no fill
    // What a screen reader calls a windowed control without a caption: the
    // captions of these labels (row names), or else this name.
    std::vector<const char*> labelledBy;
    std::string accessibleName;
};

struct ControlDef {
    Slot slot;
    const char* name;
    const char* parent;  // "" for the form itself
    Rect bounds;         // left, top, right, bottom: use Box()
    std::string text;
    Look look{};
};

// Bounds from left, top, width, height as the tables write them.
constexpr Rect Box(int left, int top, int width, int height) {
    return Rect{left, top, left + width, top + height};
}

// Creates every control of `rows` on `form`, in order. The tab order is the
// order of the rows, a container's controls taking the container's place.
// Initial values raise no OnClick or OnChange.
void BuildWindow(Form& form, const std::vector<ControlDef>& rows);

// Moves `control` in the tab order to right after `before`.
void SetTabAfter(WinControl* before, WinControl* control);

}  // namespace plat
