#pragma once
// The focus frame of controls whose own look does not show the keyboard
// focus well enough (scroll bars, check and radio buttons, edit boxes, date
// pickers, spinners): while the control has the focus, a two-pixel frame
// surrounds it, one pixel away, in black or white, whichever stands out
// more from the parent's background (at least 4.5 : 1 on any colour).
// Not part of the programs' interface.
class QWidget;

namespace plat {

class Container;

void AddFocusFrame(QWidget* control, const Container* parent);

}  // namespace plat
