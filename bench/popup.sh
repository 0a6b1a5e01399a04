#!/usr/bin/env bash
# The pop-up beside a bare Qt window of the same size (the floor), on Xvfb:
# hot key to first painted frame, key to repaint, proportional memory (PSS) shown
# and hidden, and wake-ups per second while hidden and while shown and idle (no
# fade running, "Hide Delay" never).
# Usage: bench/popup.sh [build directory]
set -euo pipefail
build=${1:-build}
export PYTHONPATH="$(cd "$(dirname "$0")" && pwd)${PYTHONPATH:+:$PYTHONPATH}"
exec python3 - "$build" <<'PY'
import os, re, signal, subprocess, sys, tempfile, time
import headless

build = sys.argv[1]
work = tempfile.mkdtemp()
xvfb, display = headless.start_xvfb(work)
env = dict(os.environ, DISPLAY=display, ABAC_TRACE_FRAMES="1",
           XDG_CONFIG_HOME=work, QT_QPA_PLATFORM="xcb")

def xdotool(*args):
    subprocess.run(["xdotool", *args], env=env, check=True)

def pss_kib(pid):
    with open(f"/proc/{pid}/smaps_rollup") as f:
        return int(re.search(r"^Pss:\s+(\d+)", f.read(), re.M).group(1))

def switches(pid):
    # Context switches of each thread; a thread that has ended is gone from the list.
    counts = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as f:
                counts[task] = sum(int(line.split()[1]) for line in f
                                   if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")))
        except FileNotFoundError:
            pass
    return counts

def wakeups_per_second(pid, seconds=5.0, main_thread_only=False):
    before = switches(pid)
    time.sleep(seconds)
    after = switches(pid)
    if main_thread_only:
        return (after.get(str(pid), 0) - before.get(str(pid), 0)) / seconds
    woken = sum(after[t] - before.get(t, 0) for t in after)
    woken += sum(1 for t in before if t not in after)  # each ended thread woke to end
    return woken / seconds

class Traced:
    def __init__(self, command):
        self.log = open(os.path.join(work, os.path.basename(command[0]) + ".log"), "w+")
        self.process = subprocess.Popen(command, env=env, stderr=self.log)
        time.sleep(1.0)
    def events(self):
        self.log.flush()
        self.log.seek(0)
        found = []
        for line in self.log:
            parts = line.split()
            if len(parts) == 3 and parts[0] == "abac-trace":
                found.append((parts[1], int(parts[2])))
        return found
    def latencies(self, start, end="painted"):
        # From each start event to the first paint after it, in milliseconds.
        result, pending = [], None
        for what, t in self.events():
            if what == start:
                pending = t
            elif what == end and pending is not None:
                result.append((t - pending) / 1e6)
                pending = None
        return result
    def stop(self):
        self.process.terminate()
        self.process.wait()

def median(values):
    values = sorted(values)
    return values[len(values) // 2] if values else float("nan")

runs = 20
report = {}

# Never hiding on inactivity, so the window stays shown while it is measured idle.
os.makedirs(os.path.join(work, "abac"), exist_ok=True)
with open(os.path.join(work, "abac", "abac.conf"), "w") as conf:
    conf.write("[General]\nHide%20Delay=10\n")

abac = Traced([os.path.join(build, "shell", "abac-window")])
report["abac hidden PSS KiB"] = pss_kib(abac.process.pid)
report["abac hidden wake-ups/s"] = wakeups_per_second(abac.process.pid)
for _ in range(runs):
    xdotool("key", "super+alt+c")
    time.sleep(0.15)
    xdotool("key", "--delay", "20", "1", "2", "3")
    time.sleep(0.1)
    report["abac shown PSS KiB"] = pss_kib(abac.process.pid)
    xdotool("key", "Escape")
    time.sleep(1.0)
report["abac hot key to frame ms"] = median(abac.latencies("hotkey"))
report["abac key to repaint ms"] = median(abac.latencies("key"))
# Painting the boxes the first time starts Qt's rasteriser threads, which end
# after 30 idle seconds; measure once they have.
time.sleep(31)
report["abac wake-ups/s after hiding"] = wakeups_per_second(abac.process.pid)
xdotool("key", "super+alt+c")
time.sleep(1.5)  # past any fade
report["abac shown idle wake-ups/s"] = wakeups_per_second(abac.process.pid)
report["abac shown idle main thread /s"] = wakeups_per_second(abac.process.pid, main_thread_only=True)
xdotool("key", "Escape")
abac.stop()

bare = Traced([os.path.join(build, "bench", "bare_window")])
report["floor hidden PSS KiB"] = pss_kib(bare.process.pid)
report["floor hidden wake-ups/s"] = wakeups_per_second(bare.process.pid)
bare.process.send_signal(signal.SIGUSR1)
time.sleep(0.3)
for _ in range(runs):
    xdotool("key", "--delay", "20", "1", "2", "3")
    time.sleep(0.1)
report["floor shown PSS KiB"] = pss_kib(bare.process.pid)
report["floor shown idle wake-ups/s"] = wakeups_per_second(bare.process.pid)
report["floor show to frame ms"] = median(bare.latencies("hotkey"))
report["floor key to repaint ms"] = median(bare.latencies("key"))
bare.stop()
xvfb.terminate()

for name, value in report.items():
    print(f"{name:34s} {value:10.2f}")
print(f"{'PSS shown, abac / floor':34s} {report['abac shown PSS KiB'] / report['floor shown PSS KiB']:10.2f}")
print(f"{'key to repaint, abac / floor':34s} {report['abac key to repaint ms'] / report['floor key to repaint ms']:10.2f}")
PY
