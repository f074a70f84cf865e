#!/usr/bin/python3
"""Gathers the figures the scripts saved in bench/out/ into one summary against the targets,
printed and written to bench/out/report.md (from which bench/RESULTS.md is made). Every
figure is quoted with the load average the machine had while it was taken."""
import time

import common as c
from accuracy import MOMENT_COLUMNS, drift_table, idle_texts, moment_texts, step100_late_ms

DRIFT_LIMIT_MS = 1.0
LATE_LIMIT_MS = 1.0
TURN_LIMIT_MS = 2.0
MAP_SLACK = 1.03
RSS_OVER_FLOOR_MB = 1.5


def peer(package):
    import subprocess
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True, text=True).stdout


def loads(data):
    load = data.get("load") or []
    return " -> ".join(" ".join(x) for x in load) or "n/a"


def main():
    startup, memory, idle, laststep, accuracy = (c.load(f) for f in ("startup", "memory", "idle", "laststep",
                                                                       "accuracy"))
    m = (startup or memory or idle or accuracy or {}).get("machine") or c.machine()
    md = ["# Benchmark report", "",
          f"Machine: {m['nproc']} CPUs ({m['cpu']}), {m['memory_gib']} GiB memory, kernel {m['kernel']}, "
          f"Qt {m['qt6']} for sonvara and the floor (the peers are Debian's Qt 5 builds); "
          f"{m['date']}; load average at the start {' '.join(m.get('loadavg', []))}"
          + (" — quick mode" if m.get("quick") else ""), "",
          f"Program: {m.get('sonvara')}, checkout {m.get('commit')}. "
          "Peers: Debian 12's kshutdown " + peer("kshutdown") + " and qshutdown " + peer("qshutdown") + ". "
          "The floor: a bare Qt window with one line of text (a label) and a tray icon.", ""]
    rows = []

    if startup:
        med, turn = startup["median_ms"], startup.get("first_turn_median_ms", {})
        floor = med["bare Qt floor"]
        md += [f"## Start-up (ms from spawn to the first mapped window, and from the map to its first drawing, the event loop's first turn; "
               f"median of {len(startup['runs']['sonvara'])} runs in turn; load {loads(startup)})", "",
               c.table("Start-up", ["program", "map ms", "program / floor", "map to first drawing ms", "runs"],
                       [[n, f"{v:.1f}", c.ratio(v, floor),
                         "n/a" if turn.get(n) is None else f"{turn[n]:.2f}",
                         " ".join(f"{x:.0f}" for x in startup["runs"][n])] for n, v in med.items()]), ""]
        s = med["sonvara"]
        rows.append(["map time against the floor's", c.ratio(s, floor), f"<= {MAP_SLACK:.2f}",
                     c.verdict(s <= MAP_SLACK * floor)])
        if turn.get("sonvara") is not None:
            rows.append(["first event-loop turn after the map (first drawing)", f"{turn['sonvara']:.2f} ms",
                         f"<= {TURN_LIMIT_MS:g} ms", c.verdict(turn["sonvara"] <= TURN_LIMIT_MS)])
        rows.append(["start-up vs KShutdown", c.ratio(s, med["kshutdown"]), "<= 0.35",
                     c.verdict(s <= 0.35 * med["kshutdown"])])

    if memory:
        med = memory["median_kB"]
        mb = lambda kb: kb * 1024 / 1e6  # noqa: E731
        floor = med["bare Qt floor"]
        md += ["## Memory 2 s after start (MB = 10^6 bytes, median of "
               f"{len(memory['runs_kB']['sonvara'])} runs in turn; load {loads(memory)})", "",
               c.table("Memory", ["program", "RSS MB", "PSS MB", "RSS over the floor MB", "PSS over the floor MB"],
                       [[n, f"{mb(v['Rss']):.2f}", f"{mb(v['Pss']):.2f}", f"{mb(v['Rss'] - floor['Rss']):+.2f}",
                         f"{mb(v['Pss'] - floor['Pss']):+.2f}"] for n, v in med.items()]), ""]
        over = mb(med["sonvara"]["Rss"] - floor["Rss"])
        rows.append(["RSS over the floor", f"{over:+.2f} MB", f"<= {RSS_OVER_FLOOR_MB:g} MB",
                     c.verdict(over <= RSS_OVER_FLOOR_MB)])

    if idle:
        r = idle["results"]
        md += [f"## While a 90-minute countdown waits ({idle['window_s']} s window; load {loads(idle)})", "",
               c.table("Idle", ["program", "CPU ms", "wake-ups", "preempted", "step timer's own",
                                "per thread (voluntary+involuntary)"],
                       [[n, f"{v['cpu_ms']:.2f}", v["wakeups"], v["preempted"],
                         v["timer_wakeups"] if v["timer_wakeups"] is not None else "n/a",
                         ", ".join(f"{t} {a}+{b}" for t, (a, b) in v["per_thread"].items())] for n, v in r.items()]),
               ""]
        if "sonvara before" in r:
            s, b = r["sonvara"], r["sonvara before"]
            rows.append(["idle wake-ups beyond the step timer's, against before",
                         f"{s['wakeups'] - s['timer_wakeups']} ({b['wakeups'] - b['timer_wakeups']} before)",
                         "not worse", c.verdict(s["wakeups"] - s["timer_wakeups"] <= b["wakeups"] - b["timer_wakeups"])])

    if laststep:
        late = laststep["late_ms"]
        md += [f"## The step timer alone, {laststep['interval_ms'] / 1000:g} s steps (ms late against each step's "
               f"moment; load {loads(laststep)})", "",
               c.table("Last step", ["build", "each step ms", "median ms"],
                       [[n, " ".join(f"{v:+.3f}" for v in vs), f"{c.median(vs):+.3f}"] for n, vs in late.items()]), ""]
        if late.get("sonvara"):
            worst = c.median(late["sonvara"])
            rows.append([f"a {laststep['interval_ms'] / 1000:g} s last step (the timer alone), median", f"{worst:+.3f} ms",
                         f"<= {LATE_LIMIT_MS:g} ms", c.verdict(worst <= LATE_LIMIT_MS)])

    if accuracy:
        runs = accuracy["runs"] + ([accuracy["kshutdown"]] if accuracy.get("kshutdown") else [])
        body = []
        for a in runs:
            pressed = time.strftime("%H:%M:%S", time.localtime(a["pressed"])) + f".{int(a['pressed'] % 1 * 1000):03d}"
            net = a["error_ms"] - a["standin_ms"]
            body.append([a["program"], a["case"], pressed, *moment_texts(a), f"{a['error_ms']:+.1f}",
                         f"{a['standin_ms']:.1f}", f"{net:+.1f}", *idle_texts(a), " ".join(a.get("load", [])) or "-"])
            if a["program"] == "sonvara" and not a["loaded"]:
                if a.get("left_ms") is not None:
                    rows.append([f"request, {a['case']}, left the program", f"{a['left_ms']:+.2f} ms",
                                 f"<= {LATE_LIMIT_MS:g} ms late", c.verdict(a["left_ms"] <= LATE_LIMIT_MS)])
                if a.get("reached_ms") is not None:
                    rows.append([f"request, {a['case']}, reached the stand-in's process (the bus daemon's relay "
                                 "included)", f"{a['reached_ms']:+.2f} ms", f"<= {LATE_LIMIT_MS:g} ms late",
                                 c.verdict(a["reached_ms"] <= LATE_LIMIT_MS)])
                rows.append([f"request, {a['case']}, less the stand-in's latency", f"{net:+.1f} ms",
                             f"<= {LATE_LIMIT_MS:g} ms late", c.verdict(net <= LATE_LIMIT_MS)])
                if a.get("standin_idle_ms") is not None:
                    idle_net = a["error_ms"] - a["standin_idle_ms"]
                    rows.append([f"request, {a['case']}, less the stand-in's latency after a minute idle",
                                 f"{idle_net:+.1f} ms", f"<= {LATE_LIMIT_MS:g} ms late",
                                 c.verdict(idle_net <= LATE_LIMIT_MS)])
        md += [f"## Request at the logind stand-in against the moment asked for (ms, + is late; load {loads(accuracy)})",
               "", "\"left the program\": when the program called sendmsg() with the request; \"reached the stand-in's",
               "process\": when the stand-in's read of it returned (both noted by bench/message_moments,",
               "preloaded into each); \"error\": when the stand-in wrote it down, to the millisecond. The",
               "sendmsg() returns only once the sending thread has a processor again, which the woken bus daemon",
               "and stand-in may hold for milliseconds. The stand-in's own latency is measured",
               "warm (calls 50 ms apart) and, for the idle runs, once more for one call after a minute idle,",
               "as the request comes.", "",
               c.table("Accuracy", ["program", "case", "start pressed / launched at", *MOMENT_COLUMNS,
                                    "error ms", "stand-in's own latency ms", "error less the stand-in's ms",
                                    "stand-in's latency after a minute idle ms", "error less that ms", "load"],
                       body), ""]
        for name, d in (accuracy.get("drifts") or {"sonvara": accuracy["drift"]}).items():
            if "accumulated_ms" not in d:
                md += [f"Drift of {name}: {d.get('note')}", ""]
                continue
            md += [f"## Drift of {name}'s hundred 600 ms steps (perf trace of the main thread)", "", drift_table(d), ""]
        step100 = step100_late_ms(accuracy["runs"])
        if step100 is not None:
            rows.append(["step 100 (its request leaving) against press + 100 steps", f"{step100:+.3f} ms",
                         f"within {DRIFT_LIMIT_MS:g} ms", c.verdict(abs(step100) <= DRIFT_LIMIT_MS)])

    md += ["## Against the targets", "", c.table("Targets", ["figure", "measured", "target", "verdict"], rows), ""]
    (c.OUT / "report.md").write_text("\n".join(md))
    print(f"\nWritten to {c.OUT / 'report.md'}")


if __name__ == "__main__":
    main()
