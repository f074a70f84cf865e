// Time to read a form file of N panels nested one in the other, best of a few runs.
//   form_reading_bench [N...]     (default 1000 2000 5000 10000)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/classes/ClassRegistry.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/stdctrls/Panel.h"

namespace {
// Each panel opens inside the one before, and the n+1 closing lines come last; n = 2 gives Form1
// holding P0 holding P1, then three "end" lines.
std::string NestedPanels(int n) {
    std::string text = "object Form1: TForm\n";
    for (int i = 0; i < n; ++i) text += "object P" + std::to_string(i) + ": TPanel\nLeft = 1\nTop = 1\n";
    for (int i = 0; i <= n; ++i) text += "end\n";
    return text;
}

// Only ReadComponentText is timed: making and deleting the form stay outside. 1e9 is replaced by
// the first run, and the least of three runs is kept.
double ReadSeconds(const std::string& text) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        auto* form = new TForm(nullptr);
        const auto start = std::chrono::steady_clock::now();
        ReadComponentText(form, text);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        delete form;
        best = std::min(best, took.count());
    }
    return best;
}
}  // namespace

int main(int argc, char** argv) {
    // Registered before any reading, since every panel in the text is a TPanel.
    RegisterClass(TPanel::StaticClass());
    std::vector<int> sizes;
    // atoi gives 0 for text that is not a number, which reads a form with no panels.
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {1000, 2000, 5000, 10000};
    for (int n : sizes) std::printf("%6d nested panels: %.4f s\n", n, ReadSeconds(NestedPanels(n)));
    return 0;
}
