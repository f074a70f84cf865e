// A measuring aid for the benchmarks, preloaded (LD_PRELOAD) into a process under test: appends
// to the file BENCH_MOMENT_LOG the wall-clock moments, to the microsecond, at which a D-Bus
// message naming BENCH_MOMENT_MEMBER (a method, e.g. PowerOff) passed through the process's
// socket calls, one line each:
//   sent <call> <return>   sendmsg() was called with it, and returned
//   received <return>      recvmsg() or read() returned with it
// A message is in the peer's queue, and the peer woken, before sendmsg() returns; the return
// may come much later when the woken peer takes the sender's processor. Tracers such as
// perf trace or strace slow the very system calls they time; this costs one substring
// search per message.
#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using SendMsg = ssize_t (*)(int, const msghdr*, int);
using RecvMsg = ssize_t (*)(int, msghdr*, int);
using Read = ssize_t (*)(int, void*, size_t);

timespec Now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

// The member as D-Bus writes a string in a header: its length (four bytes, in the sender's
// order), the name and a nul, so "CanPowerOff" is not taken for "PowerOff". Empty when unset.
struct Field {
    char bytes[256];
    std::size_t size = 0;
};

const Field& MemberField() {
    static const Field field = [] {
        Field f;
        const char* member = std::getenv("BENCH_MOMENT_MEMBER");
        if (!member) return f;
        const std::uint32_t length = static_cast<std::uint32_t>(std::strlen(member));
        if (length + 5 > sizeof f.bytes) return f;
        std::memcpy(f.bytes, &length, 4);
        std::memcpy(f.bytes + 4, member, length + 1);
        f.size = length + 5;
        return f;
    }();
    return field;
}

bool Holds(const void* data, std::size_t size) {
    const Field& field = MemberField();
    return field.size && memmem(data, size, field.bytes, field.size);
}

// Whether the first `size` bytes spread over the buffers name the member.
bool Names(const iovec* buffers, std::size_t count, std::size_t size) {
    for (std::size_t i = 0; i < count && size > 0; ++i) {
        const std::size_t part = std::min(size, buffers[i].iov_len);
        if (Holds(buffers[i].iov_base, part)) return true;
        size -= part;
    }
    return false;
}

void Note(const char* what, const timespec* first, const timespec& last) {
    const char* log = std::getenv("BENCH_MOMENT_LOG");
    if (!log) return;
    if (FILE* out = std::fopen(log, "a")) {
        std::fprintf(out, "%s", what);
        for (const timespec* t : {first, &last})
            if (t) std::fprintf(out, " %lld.%06ld", static_cast<long long>(t->tv_sec), t->tv_nsec / 1000);
        std::fprintf(out, "\n");
        std::fclose(out);
    }
}

}  // namespace

extern "C" ssize_t sendmsg(int fd, const msghdr* message, int flags) {
    static const auto real = reinterpret_cast<SendMsg>(dlsym(RTLD_NEXT, "sendmsg"));
    const timespec called = Now();
    const ssize_t sent = real(fd, message, flags);
    const timespec returned = Now();
    if (sent > 0 && Names(message->msg_iov, message->msg_iovlen, static_cast<std::size_t>(sent)))
        Note("sent", &called, returned);
    return sent;
}

extern "C" ssize_t recvmsg(int fd, msghdr* message, int flags) {
    static const auto real = reinterpret_cast<RecvMsg>(dlsym(RTLD_NEXT, "recvmsg"));
    const ssize_t got = real(fd, message, flags);
    const timespec returned = Now();
    if (got > 0 && Names(message->msg_iov, message->msg_iovlen, static_cast<std::size_t>(got)))
        Note("received", nullptr, returned);
    return got;
}

extern "C" ssize_t read(int fd, void* buffer, size_t size) {
    static const auto real = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
    const ssize_t got = real(fd, buffer, size);
    const timespec returned = Now();
    if (got > 0 && Holds(buffer, static_cast<std::size_t>(got))) Note("received", nullptr, returned);
    return got;
}
