// The throw simulator: one window, its message loop, nothing else.
#include "platform/application.h"
#include "radedi/view/main_window.h"

int main(int argc, char** argv) {
    plat::InitApplication(argc, argv);
    radedi::TForm1 form;
    radedi::Form1 = &form;
    form.ShowMaximized();
    return plat::RunMessageLoop();
}
