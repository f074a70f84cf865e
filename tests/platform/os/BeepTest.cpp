// MessageBeep: the terminal bell without an application, the application's beep with one.
#include <gtest/gtest.h>

#include <QApplication>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <unistd.h>

#include "platform/os/Beep.h"

namespace {

// Standard error replaced by another descriptor for the lifetime of the object.
class TStderrSwap {
public:
    // dup keeps the original descriptor before dup2 puts fd in its place; the destructor puts the
    // original back and closes the copy.
    explicit TStderrSwap(int fd) : saved_(dup(STDERR_FILENO)) { dup2(fd, STDERR_FILENO); }
    ~TStderrSwap() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

// Reads until 100 ms pass with nothing more to read, or until read returns 0 or an error; returns
// an empty string if nothing came.
std::string ReadAvailable(int fd) {
    std::string text;
    pollfd p{fd, POLLIN, 0};
    while (poll(&p, 1, 100) > 0 && (p.revents & POLLIN)) {
        char buffer[64];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

struct TPty {
    TPty() {
        // On failure both stay -1, which the tests' ASSERT on master catches.
        if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) master = slave = -1;
        // Raw, so the bell arrives as written.
        termios raw{};
        if (slave >= 0 && tcgetattr(slave, &raw) == 0) {
            cfmakeraw(&raw);
            tcsetattr(slave, TCSANOW, &raw);
        }
    }
    ~TPty() {
        if (master >= 0) close(master);
        if (slave >= 0) close(slave);
    }
    int master = -1, slave = -1;
};

// Standard error is a terminal here, so the bell is read back from the master side.
TEST(BeepTest, RingsTheTerminalBellWithoutAnApplication) {
    TPty pty;
    ASSERT_GE(pty.master, 0);
    BOOL rang = FALSE;
    {
        TStderrSwap swap(pty.slave);
        rang = MessageBeep(0xFFFFFFFF);
    }
    EXPECT_EQ(rang, TRUE);
    EXPECT_EQ(ReadAvailable(pty.master), "\a");
}

// A pipe is not a terminal: nothing may be written and the call reports FALSE.
TEST(BeepTest, WritesNoBellIntoARedirectedStream) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    BOOL rang = TRUE;
    {
        TStderrSwap swap(fds[1]);
        rang = MessageBeep(0x30) /* the warning sound */;
    }
    // Closing the write end lets ReadAvailable see end of file instead of waiting out its poll.
    close(fds[1]);
    EXPECT_EQ(rang, FALSE);
    EXPECT_EQ(ReadAvailable(fds[0]), "");
    close(fds[0]);
}

TEST(BeepTest, LeavesTheBellToTheApplicationWhenThereIsOne) {
    int argc = 1;
    char name[] = "os_beep_tests";
    char* argv[] = {name, nullptr};
    // With an application present, the call still reports TRUE but leaves the terminal silent.
    QApplication app(argc, argv);
    TPty pty;
    ASSERT_GE(pty.master, 0);
    BOOL rang = FALSE;
    {
        TStderrSwap swap(pty.slave);
        rang = MessageBeep(0xFFFFFFFF);
    }
    EXPECT_EQ(rang, TRUE);
    EXPECT_EQ(ReadAvailable(pty.master), "");
}

}  // namespace
