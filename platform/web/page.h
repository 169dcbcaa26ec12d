#pragma once
// The page side of the web toolkit (page.js), as C functions, and what the
// web implementation's files share among themselves. Not part of the
// programs' interface.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"

extern "C" {
int page_create(int kind, int parent, const char* name);
void page_destroy(int id);
void page_set_bounds(int id, int left, int top, int width, int height);
void page_set_visible(int id, int visible);
void page_set_enabled(int id, int enabled);
void page_focus(int id);
int page_focused(int id);
int page_blur(int id);
void page_set_in_sight(int id, int inSight);
void page_give_focus_back(int id);
void page_set_tab_index(int id, int index);
void page_set_accessible_name(int id, const char* name);
void page_set_caption(int id, const char* text);
void page_set_font(int id, const char* face, int height, int bold, int rgb, int stretch);
void page_set_color(int id, int rgb);
void page_set_button_face(int id, int face, int disabledText);
void page_set_page_background(int rgb);
void page_set_text(int id, const char* text);
char* page_text(int id);
void page_set_edit_border(int id, int border);
void page_set_read_only(int id, int readOnly);
void page_set_numeric(int id);
void page_set_align_right(int id, int right);
void page_set_checked(int id, int checked);
int page_checked(int id);
void page_set_range(int id, int minimum, int maximum);
void page_set_steps(int id, int small, int large);
void page_set_value(int id, int value);
int page_value(int id);
void page_set_spin_value(int id, int value, int minimum, int maximum);
void page_take_keys(int id);
void page_set_date_range(int id, int first, int last);
void page_set_date(int id, int year, int month, int day);
void page_date(int id, int* out);
void page_cover(int form, int page);
void page_show_surface(int id, const std::uint32_t* pixels, int width, int height, int left,
                       int top, int right, int bottom);
void page_measure_text(const char* css, int stretch, const char* text, int wrap, int* out);
double page_device_ratio();
void page_forget_device(int id, int left, int top, int right, int bottom);
void page_draw_text(int id, std::uint32_t* pixels, int width, int height, const char* css,
                    int stretch, const char* text, int wrap, int crisp, int rgb, int boxLeft,
                    int boxTop, int left, int top, int right, int bottom);
void page_draw_sharp_picture(int id, const std::uint32_t* pixels, int width, int height, int left,
                             int top, int right, int bottom, int boxLeft, int boxTop, int boxWidth,
                             int boxHeight, const std::uint32_t* twice, int twiceWidth,
                             int twiceHeight);
void page_show_label(int key, int container, const char* text, int visible, int left, int top,
                     int width, int height);
void page_forget_label(int key);
void page_show_picture(int key, int container, const char* name, int left, int top, int width,
                       int height);
void page_show_text(int key, int container, const char* html, int left, int top, int width,
                    int height);
int page_next_event(int* out);
void page_wait_event();
void page_yield();
void page_post(int kind, int id);
void page_set_title(const char* text);
void page_message_box(const char* title, const char* text);
int page_load_font(const char* family, int bold, const std::uint8_t* bytes, int length);
std::uint32_t* page_decode_picture(const std::uint8_t* bytes, int length, int* out);
void page_scale_picture(const std::uint32_t* pixels, int width, int height, int toWidth,
                        int toHeight, std::uint32_t* out);
int page_pick_file(int maxBytes);
char* page_picked_name();
std::uint8_t* page_picked_bytes(int* length);
char* page_linked_text();
char* page_link_address(const char* text);
int page_copy_link(const char* text);
void page_download(const char* name, const std::uint8_t* bytes, int length);
void page_beep();
void page_closed();
}

namespace plat::detail {

// The kinds of element page_create makes.
enum class ElementKind { Form, Container, Button, Edit, CheckBox, Radio, ScrollBar, UpDown, Date };

// The events page.js queues: [kind, control id, a, b, c].
enum class EventKind {
    Click = 1,    // a push button was clicked
    TextInput,    // an edit box's text changed
    CheckChange,  // a check box or radio button changed (a: checked)
    ScrollInput,  // a scroll bar moved (a: position)
    MouseDown,    // a: button, b and c: position in the control
    MouseMove,    // a and b: position
    SpinArrow,    // a: 0 the upper arrow, 1 the lower
    MouseUp,      // a: button, b and c: position in a container
    Activate,     // the window became active
    Resolution,   // the window's device pixels to the design pixel changed
    KeyDown,      // a panel that takes keys: a, the Key
};

// A CSS colour number 0xRRGGBB.
inline int CssColor(Rgb c) {
    return (c.r << 16) | (c.g << 8) | c.b;
}

// The control of an element id, or null (it is gone).
WinControl* ControlOf(int id);
// The element id of a windowed control.
int ElementOf(const WinControl* control);

// Creates the element of a windowed control in its parent's element and
// places it at the control's bounds.
void AttachElement(WinControl& control, ElementKind kind);

// Gives the element the design font (face, height, weight, colour, stretch).
void SetElementFont(int id, const Font& font);

// Covers the form with the page shown on top (its other controls out of
// reach, the focus on the page), or uncovers it when none is shown.
void CoverWithShownPage(Form& form);
// The same after `control` was shown or hidden, when it is a page.
void FollowPages(WinControl& control);

// The element of the container whose surface `bitmap` is; 0 for any other
// bitmap.
int SurfaceElement(const Bitmap& bitmap);

// Shows the parts of the containers' surfaces that changed since the last call.
void ShowSurfaces();

// Runs the handlers of one queued event.
void HandleEvent(const int (&event)[5]);

// Set when the main window has closed, cleared when a window is shown.
void SetTerminated(bool terminated);

// Text from the page, the buffer freed.
std::string TakeText(char* text);

// The name in the page's files of a resource path (":/x/y.png" is "/x/y.png")
// or of a file's name.
std::string PageFileName(const std::string& resourcePath);
// The bytes of a file of the page; none when it cannot be opened.
std::optional<std::vector<std::uint8_t>> PageFileBytes(const std::string& name);

}  // namespace plat::detail
