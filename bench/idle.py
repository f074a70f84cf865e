#!/usr/bin/python3
"""Figure 3, cost while waiting: CPU time and context switches (wake-ups) of every thread of
the program over a window of 60 s while a 90-minute countdown runs, the program sitting in
the notification area. sonvara's countdown is started in its window (delay 1 h 30 min, so a
step every 54 s); KShutdown's with its documented options `--init --shutdown 90m` (no main
window, timer active); the bare Qt floor, with no timer at all, shows what Qt itself costs.
CPU time is the scheduler's running time of all threads. A thread that wakes, works and
sleeps again makes one voluntary context switch: the voluntary switches of all threads are
the wake-ups. Involuntary switches (a running thread preempted, which on a shared machine
depends on what else runs) are shown beside them."""
import math
import time

import common as c

WINDOW = 15 if c.QUICK else 60
SETTLE = 5
STEP_S = 90 * 60 / 100  # sonvara's step for a 90-minute countdown


def sample(pid, seconds):
    t0 = time.time()
    cpu0, threads0 = c.cpu_and_switches(pid)
    time.sleep(seconds)
    t1 = time.time()
    cpu1, threads1 = c.cpu_and_switches(pid)
    per_thread = {}
    for tid, (name, vol, invol, _) in threads1.items():
        before = threads0.get(tid, (name, 0, 0, 0))
        key = name if name not in per_thread else f"{name}/{tid}"
        per_thread[key] = [vol - before[1], invol - before[2]]
    return {"from": t0, "to": t1, "cpu_ms": (cpu1 - cpu0) * 1000,
            "wakeups": sum(v for v, _ in per_thread.values()),
            "preempted": sum(i for _, i in per_thread.values()),
            "per_thread": per_thread}


def sonvara(desktop, name="sonvara"):
    process, origin = c.start_sonvara(desktop, name)
    try:
        pressed = c.sonvara_countdown(desktop, origin, "after", 1, 30)
        c.wait_for(lambda: desktop.window_of(process.pid, c.PROGRAMS["sonvara"]["title"]) is None, 5,
                   "sonvara's window to hide as it counts")
        time.sleep(SETTLE)
        result = sample(process.pid, WINDOW)
        if process.poll() is not None:
            raise SystemExit("sonvara ended while it should be counting")
    finally:
        c.stop(process)
    # The steps fall at pressed + k * 54 s; those inside the window are the timer's own wake-ups.
    first = math.floor((result["from"] - pressed) / STEP_S) + 1
    last = math.floor((result["to"] - pressed) / STEP_S)
    result["timer_wakeups"] = max(0, last - first + 1)
    result["timer"] = f"step every {STEP_S:.0f} s"
    return result


def kshutdown(desktop):
    process = c.spawn("kshutdown", desktop, ["--init", "--shutdown", "90m"])
    try:
        names = c.wait_for(lambda: [n for n in c.window_names_of(desktop, process.pid) if "Remaining time" in n],
                           15, "KShutdown's countdown")
        time.sleep(SETTLE)
        result = sample(process.pid, WINDOW)
        names = [n for n in c.window_names_of(desktop, process.pid) if "Remaining time" in n] or names
    finally:
        c.stop(process)
    result["timer"] = names[0]
    result["timer_wakeups"] = None  # its own timers cannot be told apart from outside
    return result


def floor(desktop):
    process = c.spawn("bare Qt floor", desktop)
    try:
        c.wait_for(lambda: desktop.window_of(process.pid, c.PROGRAMS["bare Qt floor"]["title"]), 15, "the floor")
        time.sleep(SETTLE)
        result = sample(process.pid, WINDOW)
    finally:
        c.stop(process)
    result["timer"] = "none"
    result["timer_wakeups"] = 0
    return result


def main():
    results = {}
    load = [c.loadavg()]
    with c.Desktop() as desktop, c.LogindStandIn(c.OUT / "idle-logind.log") as _:
        for name in c.SONVARAS:
            results[name] = sonvara(desktop, name)
        results["kshutdown"] = kshutdown(desktop)
        results["bare Qt floor"] = floor(desktop)
    load.append(c.loadavg())
    c.save("idle", {"window_s": WINDOW, "results": results, "load": load})
    s, k = results["sonvara"], results["kshutdown"]
    rows = []
    for name, r in results.items():
        own = r["timer_wakeups"]
        rows.append([name, f"{r['cpu_ms']:.2f}", r["wakeups"], r["preempted"], "n/a" if own is None else own,
                     "n/a" if own is None else r["wakeups"] - own, c.ratio(s["cpu_ms"], r["cpu_ms"]),
                     c.ratio(s["wakeups"], r["wakeups"]),
                     ", ".join(f"{t} {v}+{i}" for t, (v, i) in r["per_thread"].items())])
    c.table(f"Cost while a 90-minute countdown waits, over {WINDOW} s",
            ["program", "CPU ms", "wake-ups", "preempted", "own timer's", "beyond the timer",
             "sonvara/program CPU", "sonvara/program wake-ups", "per thread (voluntary+involuntary)"], rows)
    print(f"KShutdown's countdown: {k['timer']}")


if __name__ == "__main__":
    main()
