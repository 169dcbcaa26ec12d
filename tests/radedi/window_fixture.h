#pragma once
// The real window of the throw simulator on the offscreen platform, built
// fresh for each test with the throw and the view at their program-start
// values, shown, errors and beeps captured, and the throttle at its fastest.
#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/system.h"
#include "radedi/model/throw_physics.h"
#include "radedi/view/main_window.h"
#include "radedi/view/view_state.h"

class RadediWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::SetErrorSink([this](const std::string& text) { errors.push_back(text); });
        plat::SetBeepSink([this] { ++beeps; });
        form = std::make_unique<radedi::TForm1>();
        radedi::Form1 = form.get();
        form->ShowMaximized();
        form->ScrollBar1->SetPosition(100);
    }
    void TearDown() override {
        context.reset();  // cancels pending actions
        radedi::Form1 = nullptr;
        form.reset();
        plat::SetErrorSink(nullptr);
        plat::SetBeepSink(nullptr);
    }

    // Runs `action` once inside the running throw, between two steps, as soon
    // as the simulated time has reached `seconds`.
    void At(long double seconds, std::function<void()> action) {
        QTimer::singleShot(0, context.get(), [this, seconds, action] {
            if (form->Throw.SimTime >= seconds && form->Throw.SimTime < radedi::TimeLimit) {
                action();
            } else {
                At(seconds, action);
            }
        });
    }

    // Starts a throw with the speed text and returns when it has ended. A
    // throw that would go on ends at `limit` seconds, whatever the test does.
    void Throw(const std::string& speedKmh, long double limit = 20000.0L) {
        form->Edit1->SetText(speedKmh);
        At(limit, [this] { form->Throw.SimTime = radedi::StopTime; });
        form->Button1->Click();
    }

    // What the screen shows in the drawing area (PaintBox1 lies at 0, 0).
    plat::Rgb Screen(int x, int y) { return form->Panel1->Surface().At(x, y); }

    std::unique_ptr<radedi::TForm1> form;
    std::unique_ptr<QObject> context = std::make_unique<QObject>();
    std::vector<std::string> errors;
    int beeps = 0;
};
