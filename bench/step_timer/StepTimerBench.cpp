// The step timer alone, as the countdown's last step uses it: a timer of the platform with a
// long interval (20 s is the last step of a 33-minute countdown), each step aimed at its
// moment as the last one is, and how late each comes against it, on the system's monotonic
// clock. Prints one line a step: "step K late_ms".
#include <time.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/kernel/Application.h"
#include "platform/core/stdctrls/Timer.h"
#include "platform/qt/QtWidgetSet.h"

namespace {
double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
    const unsigned interval = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 20000;
    const int steps = argc > 2 ? std::atoi(argv[2]) : 3;
    TQtPlatform platform(argc, argv);
    TTimer timer(nullptr);
    timer.SetEnabled(false);
    timer.SetInterval(interval);
    int step = 0;
    double start = 0;
    const auto aim = [&] { timer.AimNextAt(std::llround((start + (step + 1) * double(interval)) * 1e6)); };
    timer.OnTimer = TNotifyEvent([&](TObject*) {
        ++step;
        std::printf("step %d %.3f\n", step, NowMs() - (start + step * double(interval)));
        std::fflush(stdout);
        if (step == steps) return Application->Terminate();
        aim();
    });
    start = NowMs();
    timer.SetEnabled(true);
    aim();
    Application->Run();
    return 0;
}
