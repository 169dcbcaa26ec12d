// What a screen reader finds in the page. Windowed controls are native
// elements with their names; the labels a container paints on its canvas
// are given as text over their place while they are visible, and named
// paint boxes as pictures of that name.
#include <cstdint>

#include "platform/toolkit.h"
#include "platform/web/page.h"

namespace plat::detail {

namespace {

int KeyOf(const GraphicControl* control) {
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(control));
}

}  // namespace

void AnnounceLabel(Label* label) {
    const Rect b = label->BoundsRect();
    page_show_label(KeyOf(label), ElementOf(label->Parent()), label->Caption().c_str(),
                    label->Visible(), b.left, b.top, b.Width(), b.Height());
}

void ForgetLabel(const Label* label) {
    page_forget_label(KeyOf(label));
}

void AnnouncePicture(PaintBox* box) {
    if (box->AccessibleName().empty()) return;
    const Rect b = box->BoundsRect();
    page_show_picture(KeyOf(box), ElementOf(box->Parent()), box->AccessibleName().c_str(), b.left,
                      b.top, b.Width(), b.Height());
}

void ForgetPicture(const PaintBox* box) {
    page_forget_label(KeyOf(box));
}

}  // namespace plat::detail
