#!/usr/bin/python3
"""Figure 5, a long last step: the step timer alone, with a 20 s interval (the last step of a
33-minute countdown), three steps, and how late each came against its moment on the
monotonic clock. The timer is the one the program's countdown steps with; this build's and,
with SONVARA_BEFORE_STEP_TIMER=PATH, an earlier build's run at the same time, side by side."""
import os
import subprocess

import common as c

INTERVAL_MS = 20000
STEPS = 3


def main():
    builds = {"sonvara": os.environ.get("STEP_TIMER", str(c.OUT / "sonvara-build" / "bench" / "step_timer"
                                                              / "step_timer_bench"))}
    if os.environ.get("SONVARA_BEFORE_STEP_TIMER"):
        builds["sonvara before"] = os.environ["SONVARA_BEFORE_STEP_TIMER"]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    load = [c.loadavg()]
    running = {name: subprocess.Popen([path, str(INTERVAL_MS), str(STEPS)], env=env, stdout=subprocess.PIPE,
                                      stderr=subprocess.DEVNULL, text=True) for name, path in builds.items()}
    late = {}
    for name, process in running.items():
        out, _ = process.communicate(timeout=INTERVAL_MS / 1000 * STEPS + 60)
        late[name] = [float(line.split()[2]) for line in out.splitlines() if line.startswith("step ")]
    load.append(c.loadavg())
    c.save("laststep", {"interval_ms": INTERVAL_MS, "late_ms": late, "load": load})
    c.table(f"A {INTERVAL_MS / 1000:g} s step, late against its moment (ms; load {' '.join(load[0])} -> "
            f"{' '.join(load[1])})", ["build", "each step ms", "median ms"],
            [[name, " ".join(f"{v:+.3f}" for v in values), f"{c.median(values):+.3f}"]
             for name, values in late.items()])


if __name__ == "__main__":
    main()
