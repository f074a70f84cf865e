// A measuring aid for the benchmarks, preloaded (LD_PRELOAD) into the program under test:
// appends the wall-clock moment, to the microsecond, at which each message naming
// BENCH_SEND_MEMBER (a D-Bus method, e.g. PowerOff) was handed to the kernel by sendmsg(),
// one line each, to the file BENCH_SEND_LOG. Tracers such as perf trace or strace slow the
// very system calls they time; this costs one substring search per message sent.
#include <dlfcn.h>
#include <sys/socket.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using SendMsg = ssize_t (*)(int, const msghdr*, int);

// Whether the message's header names member: as D-Bus writes a string there, its length
// (four bytes, in the sender's order), the name and a nul, so "CanPowerOff" is not taken for
// "PowerOff".
bool Names(const msghdr* message, const char* member) {
    char field[256];
    const std::uint32_t length = static_cast<std::uint32_t>(std::strlen(member));
    if (length + 5 > sizeof field) return false;
    std::memcpy(field, &length, 4);
    std::memcpy(field + 4, member, length + 1);
    for (std::size_t i = 0; i < message->msg_iovlen; ++i)
        if (memmem(message->msg_iov[i].iov_base, message->msg_iov[i].iov_len, field, length + 5)) return true;
    return false;
}

}  // namespace

extern "C" ssize_t sendmsg(int fd, const msghdr* message, int flags) {
    static const auto real = reinterpret_cast<SendMsg>(dlsym(RTLD_NEXT, "sendmsg"));
    const ssize_t sent = real(fd, message, flags);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const char* member = std::getenv("BENCH_SEND_MEMBER");
    const char* log = std::getenv("BENCH_SEND_LOG");
    if (sent > 0 && member && log && Names(message, member)) {
        if (FILE* out = std::fopen(log, "a")) {
            std::fprintf(out, "%lld.%06ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000);
            std::fclose(out);
        }
    }
    return sent;
}
