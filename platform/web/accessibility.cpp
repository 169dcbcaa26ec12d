// What a screen reader finds in the page. Windowed controls are native
// elements with their names; the labels a container paints on its canvas
// are given as text over their place while they are visible, named paint
// boxes as pictures of that name, and the text a picture shows as HTML over
// the picture.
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

void AnnounceText(Image* image) {
    if (image->ReadText().empty()) return;
    const Rect b = image->BoundsRect();
    page_show_text(KeyOf(image), ElementOf(image->Parent()), image->ReadText().c_str(), b.left,
                   b.top, b.Width(), b.Height());
}

void ForgetText(const Image* image) {
    page_forget_label(KeyOf(image));
}

}  // namespace plat::detail
