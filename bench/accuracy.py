#!/usr/bin/python3
"""Figure 4, accuracy: the difference between the moment asked for and the moment the
request (PowerOff) reached the logind stand-in on the private system bus, as the stand-in
wrote it down (dbusmock's log, wall clock, to the millisecond); and, to the microsecond, the
moments it left the program and reached the stand-in's process, so the program's own share
stands apart from the bus daemon's and the stand-in's. Those two come from bench/message_moments,
preloaded into both: "left" is the call of the sendmsg() that carried the request (the message
is in the bus daemon's queue, and the daemon woken, before that call returns; its return is
shown too, as it may wait for the processor while the daemon and the stand-in run), "reached"
the return of the stand-in's read of it.

- "after 1 min": "Shut down after: 0 h 1 m" and Start; the moment asked for is the press of
  Start (the X server's taking of the button's release) + 60 s.
- "at next minute": "Shut down at:" the next whole minute of the clock (the one after it when
  fewer than 20 s are left); the moment asked for is that minute. Start is pressed whenever
  the driving gets there: the sub-second phase of that press is shown, as it matters.
- idle, and loaded with one spinning process per core for the whole countdown.
- drift of the hundred steps: one more "after 1 min" run with `perf trace` on the program,
  whose main thread's poll() time-outs are the step timer's wake-ups; their spacing against
  the 600 ms step shows whether error accumulates over the hundred steps.
- KShutdown, for comparison, with its documented `--init --shutdown 1m`: the moment asked for
  is its launch + 60 s (it starts counting only once started, so its start-up is included).
"""
import math
import os
import re
import subprocess
import time

import common as c

STEP_MS = 600
# The stand-in's latency is also measured after this long idle, as long as the countdown's.
IDLE_S = 60


def moments_env(log):
    """The environment that preloads bench/message_moments into a process, noting in LOG when
    each PowerOff passed it; none when the aid was not built (BENCH_MESSAGE_MOMENTS unset)."""
    aid = os.environ.get("BENCH_MESSAGE_MOMENTS")
    if not aid or not os.path.exists(aid):
        return None
    log.unlink(missing_ok=True)
    return {"LD_PRELOAD": aid, "BENCH_MOMENT_MEMBER": "PowerOff", "BENCH_MOMENT_LOG": str(log)}


def first_moments(log, kind):
    """The moments of the first line of KIND ("sent" or "received") in the aid's LOG; none when
    there is none."""
    try:
        lines = log.read_text().splitlines()
    except FileNotFoundError:
        return None
    for line in lines:
        fields = line.split()
        if fields and fields[0] == kind:
            return [float(v) for v in fields[1:]]
    return None


def late_ms(moment, asked):
    return None if moment is None else (moment - asked) * 1000


def sonvara_run(desktop, label, mode, loaded=False, trace=None, name="sonvara"):
    received_log = c.OUT / f"accuracy-{label}.received"
    logind = c.LogindStandIn(c.OUT / f"accuracy-{label}.log", env=moments_env(received_log))
    sent_log = c.OUT / f"accuracy-{label}.sent"
    load = c.BusyLoops() if loaded else None
    tracer = None
    try:
        process, origin = c.start_sonvara(desktop, name, env=moments_env(sent_log))
        if trace:
            tracer = subprocess.Popen(["perf", "trace", "-T", "-p", str(process.pid), "-o", str(trace)],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1.5)
        if load:
            load.__enter__()
        if mode == "after":
            pressed = c.sonvara_countdown(desktop, origin, "after", 0, 1)
            asked = pressed + 60
        else:
            now = time.time()
            target = (math.floor(now / 60) + 1) * 60
            if target - now < 20:
                target += 60
            local = time.localtime(target)
            pressed = c.sonvara_countdown(desktop, origin, "at", local.tm_hour, local.tm_min)
            asked = target
        c.wait_for(lambda: logind.calls("PowerOff"), asked - time.time() + 30, f"the request ({label})")
        received = logind.calls("PowerOff")[0]
        code = process.wait(10)
        latency = logind.latency_ms()
        # The loaded runs' spinning keeps the machine from idling: their warm figure stands.
        idle_latency = None if loaded or trace else logind.latency_after_idle_ms(IDLE_S)
        sent = first_moments(sent_log, "sent") or [None, None]
        reached = (first_moments(received_log, "received") or [None])[0]
    finally:
        if load:
            load.__exit__()
        if tracer:
            tracer.send_signal(2)
            tracer.wait(20)
        logind.stop()
    return {"case": label, "program": name, "asked": asked, "pressed": pressed, "received": received,
            "pressed_monotonic": desktop.last_click_monotonic,
            "error_ms": (received - asked) * 1000, "exit_code": code, "loaded": loaded, "mode": mode,
            "standin_ms": latency, "standin_idle_ms": idle_latency,
            "left_ms": late_ms(sent[0], asked), "returned_ms": late_ms(sent[1], asked),
            "reached_ms": late_ms(reached, asked)}


def kshutdown_run(desktop):
    logind = c.LogindStandIn(c.OUT / "accuracy-kshutdown.log")
    process = None
    try:
        launched = time.time()
        process = c.spawn("kshutdown", desktop, ["--init", "--shutdown", "1m"])
        c.wait_for(lambda: logind.calls("PowerOff"), 90, "KShutdown's request")
        received = logind.calls("PowerOff")[0]
        latency = logind.latency_ms()
    finally:
        if process:
            c.stop(process)
        logind.stop()
    return {"case": "after 1 min, idle (from launch)", "program": "kshutdown", "asked": launched + 60,
            "pressed": launched, "received": received, "error_ms": (received - launched - 60) * 1000,
            "loaded": False, "mode": "after", "standin_ms": latency}


LINE = re.compile(r"^\s*([\d.]+) \(\s*([\d.]+) ms\): (\S+)/(\d+) .*\bp?poll\(.*= 0 \(Timeout\)")
# A timer whose alarm is a timerfd wakes the poll() through the descriptor; the loop then
# reads its 8-byte count of expirations.
ALARM = re.compile(r"^\s*([\d.]+) \(\s*([\d.]+) ms\): (\S+)/(\d+) read\(fd: \d+<anon_inode:\[timerfd\]>.*= 8$")


def step_wakeups(trace, pid):
    """When the main thread's event loop woke for a timer: the end of each poll() that ended
    by its time-out, or the start of each read of a timerfd's count."""
    ends = []
    for line in open(trace, errors="replace"):
        m = LINE.match(line)
        if m and int(m.group(4)) == pid:
            ends.append(float(m.group(1)) + float(m.group(2)))
            continue
        m = ALARM.match(line)
        if m and int(m.group(4)) == pid:
            ends.append(float(m.group(1)))
    return ends


def hundred_steps(wakes):
    """The step timer's hundred wake-ups among all the main thread's timer wake-ups: the last
    one is the 100th step (the program asks logind and ends after it); going back, each
    step is the wake-up nearest one step before the next, within 100 ms, so a wake-up of
    some other timer in between is passed over and a step that came late or early still
    counts where it came."""
    if not wakes:
        return []
    steps = [wakes[-1]]
    while len(steps) < 100:
        want = steps[-1] - STEP_MS
        candidates = [w for w in wakes if abs(w - want) < 100 and w < steps[-1]]
        if not candidates:
            break
        steps.append(min(candidates, key=lambda w: abs(w - want)))
    return steps[::-1]


SENDMSG = re.compile(r"^\s*([\d.]+) \(\s*([\d.]+) ms\): \S+/\d+ sendmsg\(fd: (\d+)")


def request_sent(trace, after):
    """When the request left the program: the end of the first message it sent after its
    100th step. The system-bus connection was opened at Start, and the last step sends the
    request before anything else. Returns the time in the trace's clock, or None."""
    for line in open(trace, errors="replace"):
        m = SENDMSG.match(line)
        if m and float(m.group(1)) > after:
            return float(m.group(1)) + float(m.group(2))
    return None


MARK = re.compile(r"^\s*([\d.]+) \(\s*[\d.]+ ms\): .*getppid\(")


def perf_clock_offset():
    """perf trace's clock minus this script's monotonic clock, in ms: a small process reads
    the monotonic clock just before each of a few getppid() calls that perf trace times."""
    marker = c.OUT / "perf-clock.trace"
    probe = subprocess.Popen(["/usr/bin/python3", "-c",
                              "import os, sys, time\nsys.stdin.readline()\n"
                              "for _ in range(5):\n t = time.monotonic(); os.getppid(); print(t * 1000, flush=True)"
                              "\n time.sleep(0.05)"],
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    tracer = subprocess.Popen(["perf", "trace", "-T", "-p", str(probe.pid), "-e", "getppid", "-o", str(marker)],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.5)
    out, _ = probe.communicate("go\n", timeout=20)
    tracer.wait(20)
    stamps = [float(m.group(1)) for m in map(MARK.match, open(marker, errors="replace")) if m]
    read = [float(v) for v in out.split()]
    if len(stamps) != len(read) or not read:
        return None
    return c.median([a - b for a, b in zip(stamps, read)])


def drift(desktop, name="sonvara"):
    trace = c.OUT / f"accuracy-drift-{name.replace(' ', '_')}.trace"
    holder = {}
    original = c.spawn

    def spawn_and_remember(name, d, extra_args=(), log=None, env=None):
        p = original(name, d, extra_args, log, env)
        holder["pid"] = p.pid
        return p

    c.spawn = spawn_and_remember
    try:
        run = sonvara_run(desktop, f"drift-{name.replace(' ', '_')}", "after", trace=trace, name=name)
    finally:
        c.spawn = original
    wakes = hundred_steps(step_wakeups(trace, holder["pid"]))
    intervals = [b - a for a, b in zip(wakes, wakes[1:])]
    result = dict(run, case="drift: after 1 min, idle, under perf trace", wakeups=len(wakes), program=name)
    if len(wakes) == 100:
        lateness = [w - (wakes[0] + k * STEP_MS) for k, w in enumerate(wakes)]
        result.update(interval_mean_ms=sum(intervals) / len(intervals), interval_min_ms=min(intervals),
                      interval_max_ms=max(intervals), accumulated_ms=lateness[-1],
                      worst_step_ms=max(lateness, key=abs))
        offset = perf_clock_offset()
        if offset is not None:
            # Step 1 against the press of Start + one step, on the monotonic clock.
            pressed = run["pressed_monotonic"] * 1000
            result["step1_late_ms"] = wakes[0] - offset - (pressed + STEP_MS)
        # Step 100 is not read here: its alarm wakes the thread early on purpose and the step
        # comes at the end of the wait, which the trace does not show. The report takes it from
        # the untraced "after 1 min" run instead (step100_late_ms).
        leaving = request_sent(trace, wakes[-1])
        if leaving:
            result["step100_to_sent_ms"] = leaving - wakes[-1]
    else:
        result["note"] = "the hundred step wake-ups could not be told apart in the trace"
    return result


def step100_late_ms(runs):
    """Step 100 against the press + a hundred 600 ms steps, from the untraced "after 1 min,
    idle" run: the steps are aimed at the press, so a late first step (the question asked at
    Start) is made up by the later ones and step 100 is the drift. The request is the step's
    first act, so when it left the program (message_moments) bounds the step from above."""
    for r in runs:
        if r["program"] == "sonvara" and r["mode"] == "after" and not r["loaded"] and r.get("left_ms") is not None:
            return r["left_ms"]
    return None


def main():
    cases = [("after 1 min, idle", "after", False), ("at next minute, idle", "at", False)]
    if not c.QUICK:
        cases += [("after 1 min, loaded", "after", True), ("at next minute, loaded", "at", True)]
    runs = []
    drifts = {}
    load = [c.loadavg()]
    with c.Desktop() as desktop:
        for label, mode, loaded in cases:
            for name in c.SONVARAS:  # the builds in turn, case by case
                run = sonvara_run(desktop, f"{name}-{label}".replace(" ", "_").replace(",", ""), mode, loaded,
                                  name=name)
                run["case"] = label
                run["load"] = c.loadavg()
                runs.append(run)
                print(f"  {name}, {label}: {run['error_ms']:+.1f} ms (load {' '.join(run['load'])})", flush=True)
        for name in c.SONVARAS if not c.QUICK else ["sonvara"]:
            drifts[name] = drift(desktop, name)
            print(f"  {name}, {drifts[name]['case']}: {drifts[name]['error_ms']:+.1f} ms", flush=True)
        k = None if c.QUICK else kshutdown_run(desktop)
        if k:
            print(f"  {k['case']}: {k['error_ms']:+.1f} ms", flush=True)
    load.append(c.loadavg())
    d = drifts["sonvara"]
    c.save("accuracy", {"runs": runs, "drift": d, "drifts": drifts, "kshutdown": k, "load": load})
    for one in drifts.values():
        if "accumulated_ms" in one:
            drift_table(one)
    rows = []
    for r in runs + ([k] if k else []):
        limit = 50 if r["loaded"] else 20
        phase = time.strftime("%H:%M:%S", time.localtime(r["pressed"])) + f".{int(r['pressed'] % 1 * 1000):03d}"
        ok = abs(r["error_ms"]) <= limit
        mine = r["program"] in c.SONVARAS
        rows.append([r["program"], r["case"], phase, *moment_texts(r), f"{r['error_ms']:+.1f}", f"{r['standin_ms']:.1f}",
                     f"{r['error_ms'] - r['standin_ms']:+.1f}", *idle_texts(r), f"±{limit}" if mine else "-",
                     c.verdict(ok) if mine else "-"])
    c.table("Request at logind against the moment asked for (ms; + is late)",
            ["program", "case", "start pressed at", *MOMENT_COLUMNS, "error ms", "stand-in's own latency ms",
             "error less the stand-in's ms", "stand-in's latency after a minute idle ms", "error less that ms",
             "target", "verdict"],
            rows)
    if "accumulated_ms" not in d:
        print(d.get("note"))


def idle_texts(run):
    """The stand-in's latency after a minute idle and the error less it; "-" where it was not
    measured (the loaded runs, KShutdown)."""
    idle = run.get("standin_idle_ms")
    return ["-", "-"] if idle is None else [f"{idle:.1f}", f"{run['error_ms'] - idle:+.1f}"]


MOMENT_COLUMNS = ["left the program ms", "its sendmsg returned ms", "reached the stand-in's process ms"]


def moment_texts(run):
    """When the request left the program, the call that sent it returned, and it reached the
    stand-in's process, against the moment asked for, as bench/message_moments noted them; "-"
    where it was not preloaded (KShutdown, or the aid not built)."""
    return ["-" if run.get(key) is None else f"{run[key]:+.2f}" for key in ("left_ms", "returned_ms", "reached_ms")]


def drift_table(d):
    """The drift run as a table; shared with the report."""
    return c.table(f"Drift of {d.get('program', 'sonvara')}'s hundred 600 ms steps "
                   "(perf trace of the main thread's timer wake-ups)",
                   ["steps", "mean interval ms", "min ms", "max ms", "last wake-up against step 1 + 99 x 600 ms",
                    "worst step ms", "step 1 against press + 600 ms",
                    "step 100 to the request sent ms", "request error under the trace ms"],
                   [[d["wakeups"], f"{d['interval_mean_ms']:.3f}", f"{d['interval_min_ms']:.3f}",
                     f"{d['interval_max_ms']:.3f}", f"{d['accumulated_ms']:+.3f}", f"{d['worst_step_ms']:+.3f}",
                     f"{d.get('step1_late_ms', float('nan')):+.1f}",
                     f"{d.get('step100_to_sent_ms', float('nan')):.1f}", f"{d['error_ms']:+.1f}"]])


if __name__ == "__main__":
    main()
