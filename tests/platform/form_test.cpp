// The main window around the form: it scrolls only where its client area is
// smaller than the design area, and otherwise the form fills it.
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include "widget_fixture.h"

namespace {

using FormTest = WidgetTest;

TEST_F(FormTest, ScrollsOnlyWhereSmallerThanTheDesignArea) {
    form.SetDesignArea(300, 200);
    auto* window = static_cast<QScrollArea*>(form.Widget()->window());
    ASSERT_NE(window, form.Widget());
    struct Case {
        int width, height;
        bool horizontal, vertical;
    };
    for (const Case c :
         {Case{400, 300, false, false}, Case{300, 200, false, false}, Case{250, 300, true, false},
          Case{400, 150, false, true}, Case{200, 120, true, true}}) {
        form.SetRestoredBounds(0, 0, c.width, c.height);
        QApplication::processEvents();
        const QSize viewport = window->viewport()->size();
        EXPECT_EQ(window->horizontalScrollBar()->isVisible(), c.horizontal) << c.width;
        EXPECT_EQ(window->verticalScrollBar()->isVisible(), c.vertical) << c.height;
        // The form's surface covers the shown area and at least the design area.
        EXPECT_EQ(form.Surface().Width(), std::max(300, viewport.width())) << c.width;
        EXPECT_EQ(form.Surface().Height(), std::max(200, viewport.height())) << c.height;
        if (!c.horizontal && !c.vertical) {
            EXPECT_EQ(viewport, QSize(c.width, c.height));
        }
    }
    // Scrolled to the end, the design area's corner is in view.
    form.SetRestoredBounds(0, 0, 200, 120);
    QApplication::processEvents();
    window->horizontalScrollBar()->setValue(window->horizontalScrollBar()->maximum());
    window->verticalScrollBar()->setValue(window->verticalScrollBar()->maximum());
    const QPoint corner = form.Widget()->mapTo(window->viewport(), QPoint(299, 199));
    EXPECT_TRUE(window->viewport()->rect().contains(corner));
}

}  // namespace
