/*
 * Sets up the platform, shows the form maximised and returns the message loop's result.
 */
#include "platform/application.h"
#include "tramonta/view/main_window.h"
#include "tramonta/view/view_state.h"

int main(int argc, char** argv) {
    plat::InitApplication(argc, argv);
    tramonta::TForm1 form;
    form.ShowMaximized();
    return plat::RunMessageLoop();
}
