#pragma once
// The window toolkit both programs are built on, as thin classes over Qt
// widgets. Windowed controls are Qt widgets placed with absolute geometry and
// stacked in creation order. Graphic controls (labels, images, shapes, paint
// boxes) are windowless: their container keeps a surface bitmap on which it
// paints them in their order; a paint box draws straight onto that surface.
//
// Every event handler is invoked through plat::Dispatch.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/format.h"
#include "platform/raster.h"

class QWidget;

namespace plat {

struct Font {
    std::string family = "MS Sans Serif";
    int height = 11;  // character height in pixels
    bool bold = false;
    Rgb color{0, 0, 0};
    friend bool operator==(const Font&, const Font&) = default;
};

enum class MouseButton { Left, Right, Middle };

// The keys a panel that takes keys hands to its handler.
enum class NavigationKey { Left, Right, Up, Down, Return };

class Container;
class Form;

class Control {
  public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    Container* Parent() const { return parent_; }

    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    // Bounds in the parent's client coordinates.
    Rect BoundsRect() const { return bounds_; }
    virtual void SetBounds(int left, int top, int width, int height);
    void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
    void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
    void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
    void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    // Events. Coordinates are in the control's own client coordinates.
    std::function<void()> OnClick;
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void(MouseButton button, int x, int y)> OnMouseDown;

  protected:
    Control(std::string name, Container* parent, Rect bounds);
    std::string name_;
    Container* parent_;
    Rect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
};

// ---------------------------------------------------------------- windowed

class WinControl : public Control {
  public:
    ~WinControl() override;
    QWidget* Widget() const { return widget_; }
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetFocus();
    bool Focused() const;
    // What a screen reader calls the control (a control with a caption is
    // called by it already).
    void SetAccessibleName(const std::string& name);
    // False while the user cannot see the control: it lies wholly outside
    // its parent's client area (in the cut-off part of a folded panel) or
    // wholly under a panel or group box shown above it. Such a control takes
    // neither the focus nor keys nor clicks; the focus it had goes back to
    // the control that had it before, or to the window.
    bool InSight() const { return inSight_; }

  protected:
    WinControl(std::string name, Container* parent, Rect bounds);
    void Attach(QWidget* widget);  // takes the created widget, applies bounds
    QWidget* widget_ = nullptr;

  private:
    friend class Container;
    bool inSight_ = true;
};

class GraphicControl;

// A windowed control that holds other controls and keeps the surface on
// which its graphic children are painted.
class Container : public WinControl {
  public:
    ~Container() override;
    Rgb Color() const { return color_; }
    void SetColor(Rgb c);
    // The font children take unless they have their own.
    const Font& ChildFont() const { return font_; }
    void SetChildFont(const Font& f) { font_ = f; }

    // The surface as it is on the screen (client coordinates).
    Bitmap& Surface() { return surface_; }
    // Repaints a part of the surface itself: background, border, then the
    // visible graphic children in their order. Whatever was drawn there by a
    // paint box is lost.
    void RepaintRect(const Rect& r);
    // Tells the toolkit that a part of the surface changed and must be shown.
    void Invalidate(const Rect& r);

    const std::vector<Control*>& Children() const { return children_; }

    // Works out again which windowed children the user can see (InSight).
    void KeepSight();

  protected:
    Container(std::string name, Container* parent, Rect bounds);
    virtual void PaintFrame(const Rect& clip);  // border, caption
    void ResizeSurface(int width, int height);

  private:
    friend class Control;
    friend class GraphicControl;
    friend class ContainerWidget;
    GraphicControl* GraphicAt(int x, int y) const;
    std::vector<Control*> children_;
    std::vector<std::unique_ptr<Control>> owned_;
    Bitmap surface_;
    Rgb color_{240, 240, 240};
    Font font_;

  public:
    // Creates a child control of type T in this container (creation order is
    // stacking order). The container owns it.
    template <class T, class... Args>
    T* Add(std::string name, Rect bounds, Args&&... args) {
        auto child = std::unique_ptr<T>(new T(std::move(name), this, bounds, args...));
        T* raw = child.get();
        owned_.push_back(std::move(child));
        if constexpr (std::is_base_of_v<WinControl, T>) KeepSight();
        return raw;
    }
};

class Panel : public Container {
  public:
    // Asked before a size change; clearing `allow` refuses it.
    std::function<void(int& newWidth, int& newHeight, bool& allow)> OnCanResize;
    // Makes the panel a stop of the tab order, framed while it has the
    // focus, that hands its arrow keys and Return to OnKey (a chart with a
    // marker the keys move).
    void TakeKeys();
    std::function<void(NavigationKey key)> OnKey;
    void SetBounds(int left, int top, int width, int height) override;

  protected:
    void PaintFrame(const Rect& clip) override;  // raised one-pixel border

  private:
    friend class Container;
    Panel(std::string name, Container* parent, Rect bounds);
};

class GroupBox : public Container {
  public:
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& text);
    Font captionFont;

  protected:
    void PaintFrame(const Rect& clip) override;

  private:
    friend class Container;
    GroupBox(std::string name, Container* parent, Rect bounds);
    std::string caption_;
};

class Form : public Container {
  public:
    Form();
    ~Form() override;
    void SetCaption(const std::string& caption);
    // The window's icon, from every PNG in a resource folder (one per size).
    void SetIcon(const std::string& resourceFolder);
    // The area the design's controls lie in; a smaller client area scrolls.
    void SetDesignArea(int width, int height);
    void ShowMaximized();
    // Design bounds when restored (left, top, width, height).
    void SetRestoredBounds(int left, int top, int width, int height);
    void Close();

    std::function<void()> OnActivate;  // first activation only
    // Asked when the window is to close; clearing `canClose` keeps it open.
    std::function<void(bool& canClose)> OnCloseQuery;

    // A control that covers the window while it is shown, such as an
    // information page: the keyboard then reaches only the page's controls
    // (Tab cycles among them, the focus cannot stay under the page), and
    // showing or closing it brings the window's top-left corner into view.
    void AddPage(WinControl* page);
    // The page shown on top, or none.
    WinControl* ShownPage() const;
    bool IsPage(const WinControl* control) const;

  private:
    std::vector<WinControl*> pages_;
};

enum class EditBorder { Normal, Flat, None };

class Edit : public WinControl {
  public:
    const std::string& Text() const { return text_; }
    // Writing a different text raises OnChange at once; the same text changes nothing.
    void SetText(const std::string& text);
    void SetReadOnly(bool readOnly);
    // The box takes numbers: a touch screen shows its number keyboard.
    void SetNumeric();
    void SetBorder(EditBorder border);
    void SetColor(Rgb color);
    void SetFont(const Font& font);
    void SetRightToLeftReading(bool rtl);
    void SetAlignRight(bool right);
    // The text would show whole in the box, inside its border and margins,
    // at the full width of the font (a wider one is narrowed to read whole).
    bool Fits(const std::string& text) const;
    std::function<void()> OnChange;

  private:
    friend class Container;
    Edit(std::string name, Container* parent, Rect bounds);
    std::string text_;
};

class Button : public WinControl {
  public:
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);  // wraps at blanks when too wide
    void SetFont(const Font& font);
    // Clicks as a user would (runs OnClick through Dispatch).
    void Click();

  private:
    friend class Container;
    Button(std::string name, Container* parent, Rect bounds);
    std::string caption_;
};

class CheckBox : public WinControl {
  public:
    bool Checked() const;
    // A change of state raises OnClick, as a click does.
    void SetChecked(bool checked);
    void SetCaption(const std::string& caption);
    void SetFont(const Font& font);

  private:
    friend class Container;
    CheckBox(std::string name, Container* parent, Rect bounds);
};

// Radio buttons form one group per parent. OnClick fires when the button
// becomes checked (by the user or by SetChecked); OnMouseDown fires for any
// mouse button before the selection changes.
class RadioButton : public WinControl {
  public:
    bool Checked() const;
    void SetChecked(bool checked);
    void SetCaption(const std::string& caption);
    void SetFont(const Font& font);

  private:
    friend class Container;
    RadioButton(std::string name, Container* parent, Rect bounds);
};

class ScrollBar : public WinControl {
  public:
    int Position() const;
    void SetPosition(int position);  // raises OnChange when it changes
    void SetRange(int minimum, int maximum);
    void SetSteps(int small, int large);
    std::function<void()> OnChange;

  private:
    friend class Container;
    ScrollBar(std::string name, Container* parent, Rect bounds);
};

// Vertical up-down spinner without an associated box. Its position stays in
// its range: a position set outside goes to the nearer end. A click on an
// arrow moves the position by one (within the range), then raises OnClick.
class UpDown : public WinControl {
  public:
    int Position() const { return position_; }
    void SetPosition(int position);
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetRange(int minimum, int maximum);
    void ClickUp();    // as a click on the upper arrow
    void ClickDown();  // as a click on the lower arrow

  private:
    friend class Container;
    UpDown(std::string name, Container* parent, Rect bounds);
    int position_ = 0, min_ = 0, max_ = 100;
};

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0;
};

// Date picker with spin buttons and no drop-down calendar, shown DD.MM.YYYY.
class DatePicker : public WinControl {
  public:
    Date GetDate() const;
    void SetDate(const Date& date);  // keeps the time of day
    TimeOfDay Time() const;
    void SetTime(const TimeOfDay& time);
    void SetColor(Rgb color);
    void SetFont(const Font& font);

  private:
    friend class Container;
    DatePicker(std::string name, Container* parent, Rect bounds);
};

// ---------------------------------------------------------------- graphic

class GraphicControl : public Control {
  public:
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;  // repaints (a disabled label is grey)
    // Paints the control onto its parent's surface, clipped to `clip`
    // (parent coordinates).
    virtual void Paint(Bitmap& surface, const Rect& clip) = 0;
    // Repaints the control's area of the parent (parent repaints the region).
    void Refresh();

  protected:
    GraphicControl(std::string name, Container* parent, Rect bounds);
};

class Label : public GraphicControl {
  public:
    ~Label() override;
    const std::string& Caption() const { return caption_; }
    // The label sizes itself to its text (the width stays with word wrap).
    void SetCaption(const std::string& caption);
    void SetFont(const Font& font);
    void SetWordWrap(bool wrap);
    void SetColor(Rgb color);  // background; the parent's colour by default
    // The width set here is also the one a word-wrapped text wraps into.
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;  // a screen reader hears it come and go
    void Paint(Bitmap& surface, const Rect& clip) override;

  private:
    friend class Container;
    Label(std::string name, Container* parent, Rect bounds);
    void AutoSize();
    std::string caption_;
    int wrapWidth_;
    Font font_;
    bool ownFont_ = false, wordWrap_ = false, ownColor_ = false;
    Rgb color_;
};

class Image : public GraphicControl {
  public:
    void SetPicture(const Bitmap& picture);  // forgets a sharp version
    const Bitmap& Picture() const { return picture_; }
    // The same picture at twice the resolution, shown instead on a screen
    // with a device pixel ratio above 1 (not with stretching).
    void SetSharpPicture(const Bitmap& twice);
    void SetStretch(bool stretch);
    void Paint(Bitmap& surface, const Rect& clip) override;
    // The text the picture shows, as rich text (headings, paragraphs,
    // tables), which a screen reader reads in the picture's place (empty:
    // the picture is not announced).
    const std::string& ReadText() const { return readText_; }
    void SetReadText(const std::string& html);
    ~Image() override;

  private:
    friend class Container;
    Image(std::string name, Container* parent, Rect bounds);
    std::string readText_;
    Bitmap picture_;
    Bitmap sharp_;
    bool stretch_ = false;
    Bitmap scaled_;  // the stretched picture, kept while the size stays
};

enum class ShapeKind { Rectangle, Circle };

class Shape : public GraphicControl {
  public:
    void SetKind(ShapeKind kind);
    void SetPen(Rgb color);
    void SetBrush(Rgb color);  // solid fill
    void SetBrushClear();      // no fill
    void Paint(Bitmap& surface, const Rect& clip) override;

  private:
    friend class Container;
    Shape(std::string name, Container* parent, Rect bounds);
    ShapeKind kind_ = ShapeKind::Rectangle;
    Rgb pen_{0, 0, 0}, brush_{255, 255, 255};
    bool brushClear_ = false;
};

// A clipped region of the parent's surface. Drawing stays until the parent
// repaints the region (Refresh, or a windowed control over it hiding or
// shrinking). The canvas keeps its pen between drawings.
class PaintBox : public GraphicControl {
  public:
    Canvas& GetCanvas() { return *canvas_; }
    Rgb Color() const;  // the parent's colour: the canvas's brush colour
    void Paint(Bitmap& surface, const Rect& clip) override;  // draws nothing
    void SetBounds(int left, int top, int width, int height) override;
    // Told the part of the box (its own coordinates) that the window has just
    // repainted itself, which lost what was drawn there.
    std::function<void(const Rect& repainted)> OnPaint;
    // What a screen reader calls the picture drawn in the box (empty: the
    // box is not announced).
    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const std::string& name);
    ~PaintBox() override;

  private:
    friend class Container;
    PaintBox(std::string name, Container* parent, Rect bounds);
    std::unique_ptr<Canvas> canvas_;
    std::string accessibleName_;
};

// Loads a picture from a Qt resource path (BMP, PNG or JPEG; JPEG through
// DecodeJpeg). Throws Error when it cannot be read.
Bitmap LoadPicture(const std::string& resourcePath);

// The version at twice the resolution of a picture ("info@2x.jpg" beside
// "info.jpg"), when there is one and the screen shows more than one device
// pixel per pixel; otherwise an empty bitmap.
Bitmap LoadSharpPicture(const std::string& resourcePath);

}  // namespace plat
