#pragma once
// Who holds an ending back now, asked of the system without waiting. Powering off and
// restarting: logind's locks. Logging off: the desktop's session manager where it tells
// (logind checks no lock when a session ends). Forcing a log off: nobody can hold it back.
#include <functional>
#include <string>
#include <vector>

// done gets "who: why" of each, from the event loop; nobody when the question found no
// answer in timeoutMs (the request at the end will tell).
void AskEndingBlockers(int kind, int timeoutMs, std::function<void(const std::vector<std::string>&)> done);
