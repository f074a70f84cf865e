#!/usr/bin/python3
"""Figure 1, start-up: milliseconds from starting each program to the X server's notice that
its first top-level window is mapped (Xvfb with a notification area; no window manager, so
a mapped window is on screen). Runs go round the programs in turn, after one warm-up run of
each that is not counted; the median of the counted runs is the figure."""
import time

import common as c

RUNS = 3 if c.QUICK else 7


def one_run(desktop, watch, name, linger=0.0):
    watch.drain()
    t0 = time.monotonic()
    process = c.spawn(name, desktop)
    try:
        mapped, title, width, height = watch.first_window(process.pid)
        time.sleep(linger)
    finally:
        c.stop(process)
    time.sleep(0.3)
    return (mapped - t0) * 1000, f"{title or '(no name yet)'} {width}x{height}"


def main():
    runs = {name: [] for name in c.ORDER}
    first = {}
    with c.Desktop() as desktop:
        watch = c.MapWatch(desktop)
        try:
            # Warm-up, not counted: the page cache, font caches, and first-run notices (a
            # program left running a few seconds writes down that it has been run).
            for name in c.ORDER:
                one_run(desktop, watch, name, linger=3.0)
            for _ in range(RUNS):
                for name in c.ORDER:
                    ms, window = one_run(desktop, watch, name)
                    runs[name].append(round(ms, 1))
                    first.setdefault(name, set()).add(window)
        finally:
            watch.close()
    first = {name: " / ".join(sorted(w)) for name, w in first.items()}
    medians = {name: c.median(v) for name, v in runs.items()}
    c.save("startup", {"runs": runs, "median_ms": medians, "first_window": first})
    s = medians["sonvara"]
    rows = [[name, f"{medians[name]:.1f}", f"{min(v):.1f}-{max(v):.1f}", len(v), c.ratio(s, medians[name]),
             first[name]] for name, v in runs.items()]
    c.table("Start-up to the first mapped window (ms, median)",
            ["program", "median ms", "range", "runs", "sonvara / program", "first window"], rows)


if __name__ == "__main__":
    main()
