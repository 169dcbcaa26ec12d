#pragma once
// Start-up of a program: the Qt application object, the embedded fonts and
// the message box that shows errors.
#include <functional>
#include <memory>

namespace plat {

class Form;

// Creates the application object (once per process) and registers the
// embedded fonts. Safe to call more than once (tests).
void InitApplication(int& argc, char** argv);

// Runs the message loop until the main window closes; returns the exit code.
int RunMessageLoop();

}  // namespace plat
