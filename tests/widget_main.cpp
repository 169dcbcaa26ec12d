// Test entry for widget tests: one application object on Qt's offscreen
// platform, errors captured instead of shown in a message box.
#include <gtest/gtest.h>

#include "platform/application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    plat::InitApplication(argc, argv);
    return RUN_ALL_TESTS();
}
