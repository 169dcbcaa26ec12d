// What every toolkit's main window shares: the page shown on top, and the
// question whether the window may close.
#include <algorithm>

#include "platform/controls.h"
#include "platform/toolkit.h"

namespace plat {

WinControl* Form::ShownPage() const {
    for (auto page = pages_.rbegin(); page != pages_.rend(); ++page)
        if ((*page)->Visible()) return *page;
    return nullptr;
}

bool Form::IsPage(const WinControl* control) const {
    return std::find(pages_.begin(), pages_.end(), control) != pages_.end();
}

bool detail::MayClose(Form& form) {
    if (!form.OnCloseQuery) return true;
    const auto handler = form.OnCloseQuery;
    bool canClose = true, answered = false;
    Dispatch([&] {
        handler(canClose);
        answered = true;
    });
    return canClose && answered;
}

}  // namespace plat
