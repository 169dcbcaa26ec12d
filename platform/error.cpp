#include "platform/error.h"

#include <iostream>
#include <utility>

namespace plat {

namespace {

std::function<void(const std::string&)>& Sink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}

}  // namespace

void Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const Error& e) {
        ReportError(e.what());
    } catch (const std::exception& e) {
        // Not a failure the program foresaw; still better shown than fatal.
        ReportError(e.what());
    }
}

void SetErrorSink(std::function<void(const std::string&)> sink) {
    Sink() = std::move(sink);
}

void ReportError(const std::string& text) {
    // A copy, so that a sink may replace itself while it runs.
    const auto sink = Sink();
    if (sink) {
        sink(text);
    } else {
        std::cerr << text << std::endl;
    }
}

}  // namespace plat
