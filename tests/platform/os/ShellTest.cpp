// ShellExecuteA with a stand-in xdg-open first on PATH that records what it was given.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>

#include "platform/os/Shell.h"
#include "tests/platform/os/TestBus.h"

namespace {

using namespace std::chrono_literals;

// Each test gets its own temporary folder holding a shell script named xdg-open and a record file.
// Every start of the script appends one block to the record, so a test can compare the exact text
// of what was passed.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The record sits in the test's temporary folder, so removing that folder also removes the
        // record.
        record_ = dir_.Path() + "/record";
        const std::string script = dir_.Path() + "/xdg-open";
        // One block per start: the argument count, then each argument between markers
        // so that spaces and quotes show as they arrived.
        std::ofstream(script) << "#!/bin/sh\n"
                                 "{ printf 'argc=%s\\n' \"$#\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; }"
                                 " >> '"
                              << record_ << "'\n";
        // Without the execute bit, the script could not be started even when found first on PATH.
        chmod(script.c_str(), 0755);
        // The temporary folder comes first, so this script is found before any xdg-open installed
        // on the system; /usr/bin and /bin are kept so ordinary tools still resolve.
        env_.Set("PATH", dir_.Path() + ":/usr/bin:/bin");
    }

    // What the stand-in recorded, once it has recorded something (or after a while).
    std::string WaitForRecord() const {
        // The handler may be started without being waited for, so this polls up to 250 times at 20
        // ms, about 5 seconds. On timeout it returns an empty string, so the comparison fails and
        // shows what was expected.
        for (int i = 0; i < 250; ++i) {
            std::ifstream in(record_);
            std::stringstream text;
            text << in.rdbuf();
            // A ']' means at least one argument was written. "argc=0" covers a start with no
            // arguments, which writes no brackets.
            if (text.str().find(']') != std::string::npos || text.str().find("argc=0") != std::string::npos)
                return text.str();
            std::this_thread::sleep_for(20ms);
        }
        return {};
    }

    // Members are destroyed in reverse order, so env_ restores PATH before dir_ removes the script
    // folder.
    TTempDir dir_;
    TScopedEnv env_;
    std::string record_;
};

// Every accepted address must reach the handler as exactly one argument, unchanged byte for byte,
// whatever its case, verb or embedded shell syntax.
TEST_F(ShellTest, OpensMailAndWebAddressesAsOneArgument) {
    struct Case {
        const char* verb;
        std::string target;
    };
    // This file can only appear if some shell ran one of the touch commands embedded in the last
    // address.
    const std::string marker = dir_.Path() + "/pwned";
    const Case cases[] = {
        {"open", "mailto:someone@example.org?subject=Shut%20down&body=Hello"},
        {"open", "http://example.org/"},
        {"open", "https://example.org/page?a=1&b=2#top"},
        {"open", "HTTPS://EXAMPLE.ORG/"},
        {nullptr, "MailTo:someone@example.org"},
        // Shell syntax inside an address stays text.
        {"open", "https://example.org/a b;$(touch " + marker + ")`touch " + marker + "`|'q'\"w\"&&touch " + marker},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Removing the record makes each case check only its own start, since WaitForRecord
        // returns as soon as any block is present.
        std::filesystem::remove(record_);
        const HINSTANCE result = ShellExecuteA(nullptr, c.verb, c.target.c_str(), "", "", SW_SHOW);
        // By the ShellExecute convention, a result above 32 means success.
        EXPECT_GT(result, 32);
        EXPECT_EQ(WaitForRecord(), std::string("argc=1\n[") + c.target + "]\n");
    }
    // Checked once after all cases, so a command run by any of them is caught.
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(ShellTest, RefusesEverythingElseAndStartsNothing) {
    struct Case {
        const char* verb;
        const char* target;
        HINSTANCE expected;
    };
    const Case cases[] = {
        {"open", "file:///etc/passwd", SE_ERR_NOASSOC},
        {"open", "javascript:alert(1)", SE_ERR_NOASSOC},
        {"open", "; rm -rf ~", SE_ERR_NOASSOC},
        {"open", "$(reboot)", SE_ERR_NOASSOC},
        {"open", "/usr/bin/xterm", SE_ERR_NOASSOC},
        {"open", "-h", SE_ERR_NOASSOC},
        {"open", "--help https://example.org", SE_ERR_NOASSOC},
        {"open", "ftp://example.org/", SE_ERR_NOASSOC},
        {"open", "xhttps://example.org/", SE_ERR_NOASSOC},
        {"open", "http:example.org", SE_ERR_NOASSOC},
        {"open", "https:///etc/passwd", SE_ERR_NOASSOC},
        {"open", " https://example.org/", SE_ERR_NOASSOC},
        {"open", "https://example.org/\n--help", SE_ERR_NOASSOC},
        {"open", "mailto", SE_ERR_NOASSOC},
        {"print", "https://example.org/", SE_ERR_NOASSOC},
        {"explore", "https://example.org/", SE_ERR_NOASSOC},
        {"open", "", ERROR_FILE_NOT_FOUND},
        {"open", nullptr, ERROR_FILE_NOT_FOUND},
    };
    for (const Case& c : cases) {
        // A null target cannot be passed to SCOPED_TRACE, so it is shown as "(null)".
        SCOPED_TRACE(c.target ? c.target : "(null)");
        EXPECT_EQ(ShellExecuteA(nullptr, c.verb, c.target, "", "", SW_SHOW), c.expected);
    }
    // Only a start after the refusals may appear in the record.
    ASSERT_GT(ShellExecuteA(nullptr, "open", "https://example.org/last", "", "", SW_SHOW), 32);
    // The record was never removed in this test, so a single block proves none of the refused
    // cases started the script.
    EXPECT_EQ(WaitForRecord(), "argc=1\n[https://example.org/last]\n");
}

// An empty folder as the whole PATH leaves no xdg-open to find.
TEST_F(ShellTest, MissingHandlerIsAnError) {
    TTempDir empty;
    env_.Set("PATH", empty.Path());
    const HINSTANCE result = ShellExecuteA(nullptr, "open", "https://example.org/", "", "", SW_SHOW);
    EXPECT_LE(result, 32);
    EXPECT_EQ(result, ERROR_FILE_NOT_FOUND);
}

}  // namespace
