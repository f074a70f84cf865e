// Test entry for suites that need the Qt widget set: one platform for the whole run.
#include <gtest/gtest.h>

#include "platform/qt/QtWidgetSet.h"

int main(int argc, char** argv) {
    // Listing the tests at build time happens without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform takes the date order from the locale at start-up: the tests expect the
    // platform's own unless their environment names a locale.
    if (!qEnvironmentVariableIsSet("LC_ALL")) qputenv("LC_ALL", "C.UTF-8");
    ::testing::InitGoogleTest(&argc, argv);
    TQtPlatform platform(argc, argv);
    return RUN_ALL_TESTS();
}
