#!/usr/bin/python3
"""Figure 1, start-up: milliseconds from starting each program to the X server's notice that
its first top-level window is mapped (Xvfb with a notification area; no window manager, so
a mapped window is on screen), and from that notice to the program's first turn of its
event loop (its first drawing into the window, watched from the map on). Runs go round the
programs in turn, after one warm-up run of each that is not counted; the median of the
counted runs is the figure, quoted beside the floor's of the same runs."""
import time

import common as c

RUNS = 7 if c.QUICK else 15


def one_run(desktop, watch, name, linger=0.0):
    watch.drain()
    turn = {}
    t0 = time.monotonic()
    process = c.spawn(name, desktop)
    try:
        mapped, title, width, height = watch.first_window(process.pid, turn=turn)
        time.sleep(linger)
    finally:
        c.stop(process)
    time.sleep(0.3)
    return (mapped - t0) * 1000, turn.get("ms"), f"{title or '(no name yet)'} {width}x{height}"


def main():
    runs = {name: [] for name in c.ORDER}
    turns = {name: [] for name in c.ORDER}
    first = {}
    load = [c.loadavg()]
    with c.Desktop() as desktop:
        watch = c.MapWatch(desktop)
        try:
            # Warm-up, not counted: the page cache, font caches, and first-run notices (a
            # program left running a few seconds writes down that it has been run).
            for name in c.ORDER:
                one_run(desktop, watch, name, linger=3.0)
            for _ in range(RUNS):
                for name in c.ORDER:
                    ms, turn, window = one_run(desktop, watch, name)
                    runs[name].append(round(ms, 1))
                    if turn is not None:
                        turns[name].append(round(turn, 2))
                    first.setdefault(name, set()).add(window)
        finally:
            watch.close()
    load.append(c.loadavg())
    first = {name: " / ".join(sorted(w)) for name, w in first.items()}
    medians = {name: c.median(v) for name, v in runs.items()}
    turn_medians = {name: c.median(v) for name, v in turns.items()}
    c.save("startup", {"runs": runs, "median_ms": medians, "first_turn_runs": turns,
                       "first_turn_median_ms": turn_medians, "first_window": first, "load": load})
    floor = medians["bare Qt floor"]
    rows = [[name, f"{medians[name]:.1f}", f"{min(v):.1f}-{max(v):.1f}", len(v), c.ratio(medians[name], floor),
             "n/a" if turn_medians[name] is None else f"{turn_medians[name]:.2f}", first[name]]
            for name, v in runs.items()]
    c.table(f"Start-up to the first mapped window (ms, median; load {' '.join(load[0])} -> {' '.join(load[1])})",
            ["program", "median ms", "range", "runs", "program / floor", "map to first drawing ms", "first window"],
            rows)


if __name__ == "__main__":
    main()
