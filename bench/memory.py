#!/usr/bin/python3
"""Figure 2, memory: resident (Rss) and proportional (Pss) set size from
/proc/PID/smaps_rollup 2 s after each program was started, median of a few runs. The
programs run one at a time, so Pss divides shared libraries only with the desktop's own
processes (Xvfb and trayer share none of Qt)."""
import time

import common as c

RUNS = 1 if c.QUICK else 5


def one_run(desktop, name):
    t0 = time.monotonic()
    process = c.spawn(name, desktop)
    try:
        time.sleep(max(0.0, 2.0 - (time.monotonic() - t0)))
        values = c.smaps_rollup(process.pid)
        shown = desktop.window_of(process.pid, c.PROGRAMS[name]["title"]) is not None or bool(
            [w for w, _, _ in desktop.screen.windows() if process.pid in c.window_pids(desktop.screen.x, w)])
    finally:
        c.stop(process)
    time.sleep(0.3)
    return values, shown


def main():
    runs = {name: [] for name in c.ORDER}
    load = [c.loadavg()]
    with c.Desktop() as desktop:
        for name in c.ORDER:  # warm-up, not counted
            one_run(desktop, name)
        for _ in range(RUNS):
            for name in c.ORDER:
                values, shown = one_run(desktop, name)
                if not shown:
                    raise SystemExit(f"{name} showed no window within 2 s")
                runs[name].append({k: values[k] for k in ("Rss", "Pss", "Pss_Anon", "Pss_File", "Private_Dirty")
                                   if k in values})
    load.append(c.loadavg())
    med = {name: {k: c.median([r[k] for r in v]) for k in v[0]} for name, v in runs.items()}
    c.save("memory", {"runs_kB": runs, "median_kB": med, "load": load})
    mb = lambda kb: kb * 1024 / 1e6  # noqa: E731
    floor = med["bare Qt floor"]
    rows = [[name, f"{mb(m['Rss']):.2f}", f"{mb(m['Pss']):.2f}", f"{mb(m.get('Pss_Anon', 0)):.2f}",
             f"{mb(m['Rss'] - floor['Rss']):+.2f}", f"{mb(m['Pss'] - floor['Pss']):+.2f}"] for name, m in med.items()]
    c.table("Memory 2 s after start (MB = 10^6 bytes, median)",
            ["program", "RSS MB", "PSS MB", "PSS anon MB", "RSS over the floor MB", "PSS over the floor MB"], rows)


if __name__ == "__main__":
    main()
