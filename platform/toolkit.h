#pragma once
// What each toolkit implementation (qt/, web/) supplies to the code the
// toolkits share: text measured and drawn with the embedded fonts, the
// windowed side of a container, and what a screen reader is told. Not part
// of the programs' interface.
#include <functional>
#include <string>
#include <type_traits>

#include "platform/controls.h"
#include "platform/error.h"

namespace plat::detail {

struct TextSize {
    int width = 0, height = 0;
};

// The size of `text` in `font`: one line per line break, or with
// `wrapWidth` > 0 broken at blanks into lines of at most that width (the
// width is then `wrapWidth`).
TextSize MeasureText(const Font& font, const std::string& text, int wrapWidth = 0);

// Draws `text` at the top left of `box` (bitmap coordinates) in the font's
// colour, clipped to `clip`, broken into the box's width with `wordWrap`;
// the background is left as it is.
void DrawText(Bitmap& bitmap, const Rect& clip, const Rect& box, const Font& font,
              const std::string& text, bool wordWrap);

// A picture scaled smoothly to another size (at least one pixel each way).
Bitmap ScalePicture(const Bitmap& picture, int width, int height);

// Draws a picture's version at twice the resolution over `part` of `box`,
// where the surface is shown at a device pixel ratio above 1 (the picture
// itself is on the surface already).
void DrawSharpPicture(Bitmap& surface, const Rect& part, const Rect& box, const Bitmap& twice);

// The resource path of a picture's version at twice the resolution
// (":/x/y@2x.png" for ":/x/y.png"); empty for a path without an extension.
std::string SharpPictureName(const std::string& resourcePath);

// Told before a container repaints a part of its surface itself.
void SurfaceRepainting(const Bitmap& surface, const Rect& r);

// Gives a container's own window its colour (the windowed children without
// a colour of their own show it).
void ShowContainerColor(Container& container);

// Runs an event handler through Dispatch. The handler is copied first, so a
// handler that replaces itself (or is replaced by a handler running inside a
// nested message loop) is not destroyed while it runs.
template <class... Args>
void Fire(const std::function<void(Args...)>& handler, std::type_identity_t<Args>... args) {
    if (!handler) return;
    const auto copy = handler;
    Dispatch([&] { copy(args...); });
}

// The toolkit's window of a windowed control: placed at the control's
// bounds (a container's surface follows its size), shown or hidden, enabled
// or disabled.
void PlaceWindow(WinControl& control);
void ShowWindow(WinControl& control, bool visible);
void EnableWindow(WinControl& control, bool enabled);

// Takes the focus from the control or a control inside it, so that the
// toolkit does not pass it on to the next control of the tab order: as in
// the classic toolkit, no control keeps it. True when it had it.
bool DropFocus(WinControl& control);

// Tells a screen reader a spinner's position and range, after every change.
void ShowPosition(UpDown& spinner);

// Shows or hides a control's window for what the user can see of it
// (InSight): a control out of sight takes no focus, keys or clicks.
void ShowSight(WinControl& control);

// The control and every container it lies in are in sight.
bool WithinSight(const WinControl& control);

// Moves the focus out of a control (or a control inside it) that went out of
// sight: back to the control that had it before, else to the window.
void GiveFocusBack(WinControl& control);

// Asks the form's close query whether the window may close; a handler that
// fails keeps it open.
bool MayClose(Form& form);

// Runs `task` once the messages pending now have been handled.
void AfterPendingMessages(std::function<void()> task);

// Tells a listening screen reader that a label appeared, disappeared or
// changed its text; and drops what was kept for a label going away.
void AnnounceLabel(Label* label);
void ForgetLabel(const Label* label);
// The same for a paint box with a name: a picture a screen reader names.
void AnnouncePicture(PaintBox* box);
void ForgetPicture(const PaintBox* box);
// The same for an image with the text it shows: a screen reader reads the
// text, headings and paragraphs, in the picture's place.
void AnnounceText(Image* image);
void ForgetText(const Image* image);

}  // namespace plat::detail
