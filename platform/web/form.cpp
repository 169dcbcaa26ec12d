// The main window as the page: the form's element, scaled as a whole to the
// browser's window (page_fit.js), its design area, the first activation,
// closing, and the pages that cover it.
#include <set>

#include "platform/controls.h"
#include "platform/toolkit.h"
#include "platform/web/container_widget.h"
#include "platform/web/page.h"

namespace plat {

namespace {

std::set<const Form*>& Activated() {
    static std::set<const Form*> activated;
    return activated;
}

// The controls that cover their window while shown.
std::set<const WinControl*>& Pages() {
    static std::set<const WinControl*> pages;
    return pages;
}

}  // namespace

Form::Form() : Container("", nullptr, Rect{0, 0, 640, 480}) {
    visible_ = false;
    detail::AttachElement(*this, detail::ElementKind::Form);
    page_set_visible(detail::ElementOf(this), false);
    ContainerWidget::SyncSurface(*this);
}

Form::~Form() {
    Activated().erase(this);
    for (const WinControl* page : pages_) Pages().erase(page);
}

void Form::SetCaption(const std::string& caption) {
    page_set_title(caption.c_str());
}

// The page's icons are in its file, written there when it is built
// (web/CMakeLists.txt), so that a browser finds them before the program runs.
void Form::SetIcon(const std::string&) {}

// The form is the design area, scaled to the browser's window; where that
// is too low, to its width, and the page scrolls.
void Form::SetDesignArea(int width, int height) {
    WinControl::SetBounds(0, 0, width, height);
}

// The page is the window: shown, and active at once.
void Form::ShowMaximized() {
    Control::SetVisible(true);
    page_set_visible(detail::ElementOf(this), true);
    detail::SetTerminated(false);
    if (Activated().insert(this).second)
        page_post(static_cast<int>(detail::EventKind::Activate), detail::ElementOf(this));
}

// A page has no window frame of its own to restore.
void Form::SetRestoredBounds(int, int, int, int) {}

void Form::Close() {
    if (!detail::MayClose(*this)) return;
    Control::SetVisible(false);
    page_set_visible(detail::ElementOf(this), false);
    page_closed();
    detail::SetTerminated(true);
}

void Form::AddPage(WinControl* page) {
    pages_.push_back(page);
    Pages().insert(page);
    detail::CoverWithShownPage(*this);
}

void detail::CoverWithShownPage(Form& form) {
    const WinControl* shown = form.ShownPage();
    page_cover(ElementOf(&form), shown ? ElementOf(shown) : 0);
}

void detail::FollowPages(WinControl& control) {
    auto* form = dynamic_cast<Form*>(control.Parent());
    if (form && Pages().contains(&control)) CoverWithShownPage(*form);
}

}  // namespace plat
