/*
 * Gives the whole test run one Qt platform: a gtest global environment, registered during static
 * initialisation, creates it before the first test and deletes it after the last.
 */
#include "FlatTestSupport.h"

namespace {
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "flat_controls_tests";
        static char* argv[] = {name, nullptr};
        platform_ = new TQtPlatform(argc, argv);
    }
    void TearDown() override { delete platform_; }

private:
    TQtPlatform* platform_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);
}  // namespace
