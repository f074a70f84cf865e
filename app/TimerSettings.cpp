/*
 * Maps ending names and mode names to the list positions the window uses. It also checks a
 * script's settings the way the window would read them, writing them into the field record only
 * when all of them pass.
 */
#include "app/TimerSettings.h"

#include "app/Countdown.h"
#include "app/ProgramText.h"

namespace {
// The order follows the list positions, and all three functions below rely on the count of 5.
const char* const kActionNames[5] = {"force-logoff", "logoff", "poweroff", "reboot", "shutdown"};
}

const char* ActionName(int kind) { return kind >= 0 && kind < 5 ? kActionNames[kind] : "none"; }

int ActionKind(const std::string& name) {
    for (int kind = 0; kind < 5; ++kind)
        if (name == kActionNames[kind]) return kind;
    return -1;
}

// Joins with ", " and puts " or " before the last name, at index 4.
std::string ActionNameList() {
    std::string list;
    for (int kind = 0; kind < 5; ++kind)
        list += std::string(kind == 0 ? "" : kind == 4 ? " or " : ", ") + kActionNames[kind];
    return list;
}

const char* ModeName(int mode) { return mode == 0 ? "at" : mode == 1 ? "after" : "none"; }

// Builds into a copy and assigns it only at the end, so any refusal leaves fields as they were.
std::string TTimerSettings::ApplyTo(TCountdownFields& fields) const {
    TCountdownFields result = fields;
    if (!action.empty()) {
        result.kind = ActionKind(action);
        if (result.kind < 0) return FormatText(Tr("unknown action \"%1\": choose %2"), {action, ActionNameList()});
    }
    // The numbers become the decimal text that the edits hold.
    const std::string h = std::to_string(hours), m = std::to_string(minutes);
    if (mode == "at") {
        if (hours > 23 || minutes > 59)
            return FormatText(Tr("not a time of day: %1"), {h + ":" + (minutes < 10 ? "0" : "") + m});
        result.mode = 0;
        result.atHours = h;
        result.atMinutes = m;
    } else if (mode == "after") {
        // The same reading as the window's fields: what gives no step is not started from.
        const double delay = DelayMinutes(h, m);
        if (delay <= 0) return Tr("a delay of nothing: give at least one minute");
        // A false StepMilliseconds result is read as a delay the timer cannot hold.
        if (!StepMilliseconds(delay))
            return FormatText(Tr("a delay too long for the timer: %1 hours %2 minutes"), {h, m});
        result.mode = 1;
        result.afterHours = h;
        result.afterMinutes = m;
    } else if (!mode.empty()) {
        return FormatText(Tr("unknown mode \"%1\": choose at or after"), {mode});
    }
    fields = result;
    return {};
}
