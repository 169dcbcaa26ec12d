#pragma once
// Services of the desktop system the handlers call directly.
#include <functional>
#include <string>

namespace plat {

// Lets the window handle its pending messages once. Costs next to nothing
// when nothing is pending.
void ProcessMessages();
// Waits for the next message and handles what is pending (a paused loop
// calls this instead of spinning).
void WaitAndProcessMessages();
// True once the main window has closed (until a window is shown again): a
// loop running inside a handler should end then. WaitAndProcessMessages
// no longer waits once it is set.
bool Terminated();
// The system's default beep.
void Beep();
// Replaces the beep by a counter or a capture (tests); empty restores it.
void SetBeepSink(std::function<void()> sink);
// Sleeps the given number of milliseconds.
void SleepMs(int milliseconds);
// The user's home folder.
std::string HomeFolder();

}  // namespace plat
