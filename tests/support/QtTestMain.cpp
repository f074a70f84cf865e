// Test entry for suites that need the Qt widget set: one platform for the whole run.
#include <gtest/gtest.h>

#include "platform/qt/QtWidgetSet.h"

int main(int argc, char** argv) {
    // Listing the tests at build time happens without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TQtPlatform platform(argc, argv);
    return RUN_ALL_TESTS();
}
