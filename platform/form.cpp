// What every toolkit's main window shares: the page shown on top, and the
// question whether the window may close.
#include "platform/controls.h"
#include "platform/toolkit.h"

namespace plat {

WinControl* Form::ShownPage() const {
    for (auto page = pages_.rbegin(); page != pages_.rend(); ++page)
        if ((*page)->Visible()) return *page;
    return nullptr;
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
