#pragma once
// A shown form on Qt's offscreen platform, with error messages captured.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/error.h"

class WidgetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::SetErrorSink([this](const std::string& text) { errors.push_back(text); });
        form.SetColor(kFormGrey);
        form.SetRestoredBounds(0, 0, 400, 300);
        form.Widget()->show();
    }
    void TearDown() override { plat::SetErrorSink(nullptr); }

    // Moves the mouse to `p` (form coordinates) the way Qt delivers it: to
    // the windowed control under the point, else to the form.
    static void MoveMouse(QWidget* top, QPoint p) {
        QWidget* target = top->childAt(p);
        if (!target) target = top;
        const QPoint local = target->mapFrom(top, p);
        QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }

    static constexpr plat::Rgb kFormGrey{200, 200, 200};
    plat::Form form;
    std::vector<std::string> errors;
};
