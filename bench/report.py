#!/usr/bin/python3
"""Gathers the figures the four scripts saved in bench/out/ into one summary against the
targets, printed and written to bench/out/report.md (from which bench/RESULTS.md is made)."""
import time

import common as c
from accuracy import drift_table

DRIFT_LIMIT_MS = 2.0  # the timer's millisecond resolution plus the wake-up's own latency


def peer(package):
    import subprocess
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True, text=True).stdout


def main():
    startup, memory, idle, accuracy = (c.load(f) for f in ("startup", "memory", "idle", "accuracy"))
    m = (startup or memory or idle or accuracy or {}).get("machine") or c.machine()
    md = ["# Benchmark report", "",
          f"Machine: {m['nproc']} CPUs ({m['cpu']}), {m['memory_gib']} GiB memory, kernel {m['kernel']}, "
          f"Qt {m['qt6']} for sonvara and the floor (the peers are Debian's Qt 5 builds); "
          f"{m['date']}; load average at the start {' '.join(m.get('loadavg', []))}"
          + (" — quick mode" if m.get("quick") else ""), "",
          f"Program: {m.get('sonvara')}, checkout {m.get('commit')}. "
          "Peers: Debian 12's kshutdown " + peer("kshutdown") + " and qshutdown " + peer("qshutdown") + ".", ""]
    rows = []

    if startup:
        med = startup["median_ms"]
        s = med["sonvara"]
        md += ["## Start-up (ms from spawn to the first mapped window, median of "
               f"{len(startup['runs']['sonvara'])} runs)", "",
               c.table("Start-up", ["program", "median ms", "runs", "sonvara / program"],
                       [[n, f"{v:.1f}", " ".join(f"{x:.0f}" for x in startup["runs"][n]), c.ratio(s, v)]
                        for n, v in med.items()]), ""]
        rows.append(["start-up vs KShutdown", c.ratio(s, med["kshutdown"]), "<= 0.35",
                     c.verdict(s <= 0.35 * med["kshutdown"])])
        rows.append(["start-up vs qshutdown", c.ratio(s, med["qshutdown"]), "<= 0.70",
                     c.verdict(s <= 0.7 * med["qshutdown"])])

    if memory:
        med = memory["median_kB"]
        mb = lambda kb: kb * 1024 / 1e6  # noqa: E731
        s, floor = med["sonvara"]["Rss"], med["bare Qt floor"]["Rss"]
        md += ["## Memory 2 s after start (MB = 10^6 bytes, median of "
               f"{len(memory['runs_kB']['sonvara'])} runs)", "",
               c.table("Memory", ["program", "RSS MB", "PSS MB", "sonvara RSS / program RSS", "RSS over the floor MB"],
                       [[n, f"{mb(v['Rss']):.1f}", f"{mb(v['Pss']):.1f}", c.ratio(s, v["Rss"]),
                         f"{mb(v['Rss'] - floor):+.1f}"] for n, v in med.items()]), ""]
        rows.append(["RSS vs qshutdown", c.ratio(s, med["qshutdown"]["Rss"]), "<= 0.40",
                     c.verdict(s <= 0.4 * med["qshutdown"]["Rss"])])
        rows.append(["RSS over the bare Qt floor", f"{mb(s - floor):+.1f} MB", "<= 10 MB",
                     c.verdict(mb(s - floor) <= 10)])

    if idle:
        r = idle["results"]
        s = r["sonvara"]
        md += [f"## While a 90-minute countdown waits ({idle['window_s']} s window)", "",
               c.table("Idle", ["program", "CPU ms", "wake-ups", "preempted", "step timer's own",
                                "sonvara / program CPU", "sonvara / program wake-ups",
                                "per thread (voluntary+involuntary)"],
                       [[n, f"{v['cpu_ms']:.2f}", v["wakeups"], v["preempted"],
                         v["timer_wakeups"] if v["timer_wakeups"] is not None else "n/a",
                         c.ratio(s["cpu_ms"], v["cpu_ms"]), c.ratio(s["wakeups"], v["wakeups"]),
                         ", ".join(f"{t} {a}+{b}" for t, (a, b) in v["per_thread"].items())] for n, v in r.items()]),
               ""]
        beyond = s["wakeups"] - s["timer_wakeups"]
        floor_beyond = r["bare Qt floor"]["wakeups"]
        verdict = c.verdict(beyond <= 0)
        if beyond > 0 and beyond <= floor_beyond:
            verdict += " (no more than the bare Qt floor's own)"
        rows.append(["wake-ups beyond the step timer's", f"{beyond} (the bare Qt floor: {floor_beyond})", "0",
                     verdict])
        rows.append(["CPU while waiting vs KShutdown", c.ratio(s["cpu_ms"], r["kshutdown"]["cpu_ms"]), "-", "-"])

    if accuracy:
        runs = accuracy["runs"] + ([accuracy["kshutdown"]] if accuracy.get("kshutdown") else [])
        body = []
        for a in runs:
            pressed = time.strftime("%H:%M:%S", time.localtime(a["pressed"])) + f".{int(a['pressed'] % 1 * 1000):03d}"
            body.append([a["program"], a["case"], pressed, f"{a['error_ms']:+.1f}", f"{a['standin_ms']:.1f}"])
            if a["program"] == "sonvara":
                limit = 50 if a["loaded"] else 20
                rows.append([f"request, {a['case']}", f"{a['error_ms']:+.1f} ms", f"within {limit} ms",
                             c.verdict(abs(a["error_ms"]) <= limit)])
        md += ["## Request at the logind stand-in against the moment asked for (ms, + is late)", "",
               c.table("Accuracy", ["program", "case", "start pressed / launched at", "error ms",
                                    "stand-in's own latency ms"], body), ""]
        d = accuracy["drift"]
        if "accumulated_ms" in d:
            md += ["## Drift of sonvara's hundred 600 ms steps (perf trace of the main thread)", "",
                   drift_table(d), ""]
            # The steps are aimed at the moment Start was pressed, so the drift is where the
            # hundredth lands against that plan; without the press's time, against step 1.
            late = d.get("step100_late_ms", d["accumulated_ms"])
            what = "step 100 against press + 100 steps" if "step100_late_ms" in d else "accumulated drift over 100 steps"
            rows.append([what, f"{late:+.3f} ms", f"within {DRIFT_LIMIT_MS:g} ms", c.verdict(abs(late) <= DRIFT_LIMIT_MS)])
        else:
            md += [f"Drift: {d.get('note')}", ""]
            rows.append(["accumulated drift over 100 steps", "not measured", "", d.get("note")])

    md += ["## Against the targets", "", c.table("Targets", ["figure", "measured", "target", "verdict"], rows), ""]
    (c.OUT / "report.md").write_text("\n".join(md))
    print(f"\nWritten to {c.OUT / 'report.md'}")


if __name__ == "__main__":
    main()
