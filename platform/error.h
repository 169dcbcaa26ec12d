#pragma once
// One error type for every failure the programs report to the user, and the
// dispatcher through which every event handler runs.
#include <functional>
#include <stdexcept>
#include <string>

namespace plat {

// A failure with its German message text, shown to the user as it stands.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Runs an event handler. An Error it throws ends the handler: its text is
// shown in a modal message box (or handed to the capture installed by a
// test) and control returns to the event loop. Nothing is rolled back.
void Dispatch(const std::function<void()>& handler);

// Replaces the message box by a capture (tests). An empty function restores
// the message box.
void SetErrorSink(std::function<void(const std::string&)> sink);

// Shows an error text the way Dispatch does (message box or capture).
void ReportError(const std::string& text);

}  // namespace plat
