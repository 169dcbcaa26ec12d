// Test entry for widget tests: one application object (on the offscreen
// platform that CTest's environment selects); listing the tests needs none.
#include <gtest/gtest.h>

#include "platform/application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!::testing::GTEST_FLAG(list_tests)) plat::InitApplication(argc, argv);
    return RUN_ALL_TESTS();
}
