#pragma once
// The real main window on the offscreen platform, built fresh for each test,
// its mission state at its program-start values.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/qt/qt_bridge.h"
#include "platform/system.h"
#include "tramonta/view/main_window.h"
#include "tramonta/view/view_state.h"

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::SetErrorSink([this](const std::string& text) { errors.push_back(text); });
        plat::SetBeepSink([this] { ++beeps; });
        // A window that an earlier test closed ("Ende") ended that program;
        // this test's window is a new program, whose pauses must wait.
        plat::detail::SetTerminated(false);
        form = std::make_unique<tramonta::TForm1>();
        // Shown at its restored size, which holds the whole design area.
        form->Show();
        QApplication::processEvents();
        form->FormActivate();
    }
    void TearDown() override {
        form.reset();
        plat::SetErrorSink(nullptr);
        plat::SetBeepSink(nullptr);
    }
    // What the screen shows at a point of the window's client area: the
    // window rendered with all its controls.
    plat::Rgb Screen(int x, int y) {
        const QImage shot = form->Widget()->grab().toImage();
        return plat::Rgb::FromPixel(shot.pixel(x, y));
    }

    std::unique_ptr<tramonta::TForm1> form;
    std::vector<std::string> errors;
    int beeps = 0;
};
