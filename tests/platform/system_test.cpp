// The message pump called from inside handlers, and closing the main window.
#include "platform/system.h"

#include <QMetaObject>
#include <QTest>
#include <chrono>

#include "widget_fixture.h"

namespace {

using PumpTest = WidgetTest;

TEST_F(PumpTest, PumpRunsWhatIsPendingIncludingOtherHandlers) {
    auto* button = form.Add<plat::Button>("Button1", plat::Rect{10, 10, 80, 40});
    int clicks = 0;
    button->OnClick = [&] { ++clicks; };
    bool ran = false;
    QMetaObject::invokeMethod(
        qApp, [&] { ran = true; }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        qApp, [&] { button->Click(); }, Qt::QueuedConnection);
    // The pump handles messages once its interval (4 to 16 ms) has passed
    // since the last time: a loop calls it until they ran, or gives up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!(ran && clicks > 0) && std::chrono::steady_clock::now() < deadline)
        plat::ProcessMessages();
    EXPECT_TRUE(ran);
    EXPECT_EQ(clicks, 1);

    // A paused loop: one wait handles the next message and returns.
    bool paused = true;
    QMetaObject::invokeMethod(
        qApp, [&] { paused = false; }, Qt::QueuedConnection);
    plat::WaitAndProcessMessages();
    EXPECT_FALSE(paused);
}

// A run inside a click handler: Pause and Ende are clicked while it runs, and
// the window is closed at last; the run sees each in turn and ends.
TEST_F(PumpTest, RunInsideAHandlerSeesTheOtherHandlersAndTheClosing) {
    auto* start = form.Add<plat::Button>("Button1", plat::Rect{10, 10, 80, 40});
    auto* pause = form.Add<plat::Button>("Button2", plat::Rect{90, 10, 160, 40});
    bool paused = false;
    int steps = 0, pausedWaits = 0;
    pause->OnClick = [&] { paused = !paused; };
    start->OnClick = [&] {
        while (!plat::Terminated()) {
            ++steps;
            if (steps == 3) {
                QMetaObject::invokeMethod(
                    qApp, [&] { pause->Click(); }, Qt::QueuedConnection);
            }
            plat::ProcessMessages();
            while (paused && !plat::Terminated()) {
                if (++pausedWaits == 1) {
                    QMetaObject::invokeMethod(
                        qApp, [&] { form.Close(); }, Qt::QueuedConnection);
                }
                plat::WaitAndProcessMessages();
            }
        }
    };
    QTest::mouseClick(start->Widget(), Qt::LeftButton);
    EXPECT_TRUE(plat::Terminated());
    EXPECT_TRUE(paused);
    EXPECT_GE(pausedWaits, 1);
    EXPECT_GE(steps, 3);
    EXPECT_FALSE(form.Widget()->isVisible());
    form.ShowMaximized();
}

TEST_F(PumpTest, CloseQueryDecidesAndClosingEndsTheWaiting) {
    bool allow = false;
    int asked = 0;
    form.OnCloseQuery = [&](bool& canClose) {
        ++asked;
        canClose = allow;
    };
    form.Close();
    EXPECT_TRUE(form.Widget()->isVisible());
    EXPECT_FALSE(plat::Terminated());

    form.OnCloseQuery = [](bool&) { throw plat::Error("Fehler beim Schließen"); };
    form.Close();
    EXPECT_TRUE(form.Widget()->isVisible());  // a failing query keeps the window
    EXPECT_EQ(errors, std::vector<std::string>{"Fehler beim Schließen"});

    allow = true;
    form.OnCloseQuery = [&](bool& canClose) { canClose = allow; };
    form.Close();
    EXPECT_FALSE(form.Widget()->isVisible());
    EXPECT_TRUE(plat::Terminated());
    plat::WaitAndProcessMessages();  // returns at once: nothing to wait for any more
    form.ShowMaximized();
    EXPECT_FALSE(plat::Terminated());
    EXPECT_EQ(asked, 1);
}

TEST_F(PumpTest, OnActivateRunsOnTheFirstActivationOnly) {
    plat::Form other;
    other.Widget()->show();
    int activations = 0;
    form.OnActivate = [&] { ++activations; };
    for (int i = 0; i < 2; ++i) {
        QApplication::setActiveWindow(form.Widget());
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(other.Widget());
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(activations, 1);
}

}  // namespace
