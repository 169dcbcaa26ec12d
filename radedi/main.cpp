// The throw simulator: one window, its message loop, nothing else.
#include "platform/application.h"
#include "radedi/view/main_window.h"
#include "radedi/model/throw_physics.h"
#include "radedi/view/view_state.h"

int main(int argc, char** argv) {
    plat::InitApplication(argc, argv);
    radedi::ResetThrowState();
    radedi::ResetViewState();
    radedi::TForm1 form;
    radedi::Form1 = &form;
    form.ShowMaximized();
    return plat::RunMessageLoop();
}
