#!/usr/bin/env bash
# The pop-up beside the floor (bench/floor_window: a bare Qt window that grabs the
# same hot key and hides on Escape), an earlier build and the peers (galculator, kcalc,
# speedcrunch, where installed), all measured from outside the process by
# bench/popup_probe on a fresh Xvfb under openbox, each run on a session bus of its
# own, in interleaved rounds after one round that warms the caches:
#   start -> hot key armed (the X server refuses a second client's grab), or for a
#     peer the first paint; `abac` as typed in a terminal, to the armed hot key and to
#     the prompt, and a second `abac` beside the running one to the painted window;
#   hot key -> first changed pixels, on several shows a run; key -> changed pixels;
#   PSS, USS and RSS while shown and while hidden (a peer iconified); the PSS as if
#     no other Qt or GTK program ran, from the page frames' map counts (root only), as
#     the machine may be shared; threads; wake-ups per second;
#   the CPU time of the start and of each show, which the machine's load leaves alone.
# Ratios are taken within each round, then their median is given.
# On a shared machine, run it at a higher priority (nice -n -10 bench/outside.sh) and
# read the load it prints for each round.
# Usage: bench/outside.sh [build directory] [rounds] [earlier build directory]
set -euo pipefail
build=${1:-build}
rounds=${2:-5}
before=${3:-}
export PYTHONPATH="$(cd "$(dirname "$0")" && pwd)${PYTHONPATH:+:$PYTHONPATH}"
exec python3 - "$build" "$rounds" "$before" <<'PY'
import os, shutil, signal, statistics, subprocess, sys, tempfile, time
import headless

build, rounds, before = os.path.abspath(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
work = tempfile.mkdtemp(prefix="abac-outside-")
xvfb, display = headless.start_xvfb(work)

runtime = os.path.join(work, "runtime")
os.makedirs(runtime, mode=0o700)
env = {"PATH": os.environ["PATH"], "HOME": os.path.join(work, "home"), "LANG": "C.UTF-8",
       "DISPLAY": display, "XDG_CONFIG_HOME": os.path.join(work, "config"),
       "XDG_DATA_HOME": os.path.join(work, "data"), "XDG_CACHE_HOME": os.path.join(work, "cache"),
       "XDG_STATE_HOME": os.path.join(work, "state"), "XDG_RUNTIME_DIR": runtime,
       "QT_QPA_PLATFORM": "xcb"}
os.makedirs(os.path.join(env["XDG_CONFIG_HOME"], "abac"))
os.makedirs(env["HOME"])
with open(os.path.join(env["XDG_CONFIG_HOME"], "abac", "abac.conf"), "w") as f:
    # A set-up user: no welcome on start.
    f.write("[General]\nFirst%20Time%20Use=No\n")
# A configuration of its own, so that no user's openbox settings play a part.
openbox = subprocess.Popen(["openbox", "--config-file", "/etc/xdg/openbox/rc.xml"], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
time.sleep(1.0)

def build_program(tree, name):
    return os.path.join(tree, "shell", name)

# name: probe options, command
programs = {
    "abac-window": ([], [build_program(build, "abac-window")]),
    "floor": ([], [os.path.join(build, "bench", "floor_window")]),
    "abac": (["--terminal", "--second", "--keys", "0", "--shows", "1"], [build_program(build, "abac")]),
}
if before:
    before = os.path.abspath(before)
    programs["before"] = ([], [build_program(before, "abac-window")])
    programs["before abac"] = (["--terminal", "--second", "--keys", "0", "--shows", "1"],
                               [build_program(before, "abac")])
peers = [peer for peer in ("galculator", "kcalc", "speedcrunch") if shutil.which(peer)]
for peer in peers:
    programs[peer] = (["--peer", "--shows", "1"], [peer])
probe = os.path.join(build, "bench", "popup_probe")

def run_once(name):
    options, command = programs[name]
    # A session bus of its own: a desktop has one, and what a program starts on it
    # ends with the run.
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=env,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                           start_new_session=True)
    address = bus.stdout.readline().strip()
    try:
        run = subprocess.run([probe] + options + ["--"] + command, env=dict(env, DBUS_SESSION_BUS_ADDRESS=address),
                             capture_output=True, text=True, timeout=120)
    finally:
        os.killpg(bus.pid, signal.SIGTERM)
        bus.wait()
    if run.returncode != 0:
        raise RuntimeError(" / ".join(run.stderr.strip().splitlines()[-3:]) or "failed")
    figures = {}
    for line in run.stdout.splitlines():
        figure, value = line.split()
        figures.setdefault(figure, []).append(float(value))
    return figures

def loadavg():
    return float(open("/proc/loadavg").read().split()[0])

def cpu_ticks():
    # All the machine's CPU time and the part the hypervisor gave to others (steal):
    # a virtual machine can be slow at load 0.
    fields = [int(v) for v in open("/proc/stat").readline().split()[1:]]
    return sum(fields[:8]), fields[7] if len(fields) > 7 else 0

names = list(programs)
results = {name: [] for name in names}  # one dict of figures per round
failures = []
loads = []
for index in range(rounds + 1):
    # Each round starts with another program, so that none always follows the same one.
    order = names[index % len(names):] + names[:index % len(names)]
    load_before = loadavg()
    ticks_before = cpu_ticks()
    for name in order:
        for attempt in (1, 2):
            try:
                figures = run_once(name)
                break
            except (RuntimeError, subprocess.TimeoutExpired) as error:
                figures = None
                failures.append(f"round {index}, {name}, try {attempt}: {error}")
        if index > 0:
            results[name].append(figures)
    ticks = [a - b for a, b in zip(cpu_ticks(), ticks_before)]
    steal = 100 * ticks[1] / ticks[0] if ticks[0] else 0
    if index > 0:
        loads.append((load_before, loadavg(), steal))
    print(f"round {index}{' (warming up, not counted)' if index == 0 else ''}: "
          f"load {load_before:.1f} -> {loadavg():.1f}, steal {steal:.1f}%", file=sys.stderr, flush=True)
openbox.terminate()
xvfb.terminate()
shutil.rmtree(work, ignore_errors=True)

def per_round(name, figure, pick=statistics.median):
    # One value a round: the median of the round's shows where a run gives several.
    return [pick(r[figure]) if r and figure in r else None for r in results[name]]

def pooled(name, figure):
    return [v for r in results[name] if r and figure in r for v in r[figure]]

def fmt(value, scale):
    return "" if value is None else f"{value / scale:.2f}" if scale != 1 else f"{value:.2f}"

rows = [
    ("start -> hot key armed / first paint, ms", "start_ms", 1),
    ("start, CPU ms", "start_cpu_ms", 1),
    ("abac typed in a terminal -> prompt back, ms", "start_to_prompt_ms", 1),
    ("hot key -> painted, ms (median of the round's shows)", "show_ms", 1),
    ("show, CPU ms", "show_cpu_ms", 1),
    ("key -> changed pixels, ms", "key_to_pixels_ms", 1),
    ("PSS while hidden, alone, MiB", "pss_hidden_kib", 1024),
    ("PSS while shown, alone, MiB", "pss_shown_kib", 1024),
    ("PSS while hidden, beside the machine's programs, MiB", "pss_machine_hidden_kib", 1024),
    ("USS while hidden, MiB", "uss_hidden_kib", 1024),
    ("USS while shown, MiB", "uss_shown_kib", 1024),
    ("RSS while hidden, MiB", "rss_hidden_kib", 1024),
    ("anonymous PSS while hidden, MiB", "pss_anon_hidden_kib", 1024),
    ("threads while hidden", "threads_hidden", 1),
    ("wake-ups/s idle, shown", "wakeups_shown_per_s", 1),
    ("wake-ups/s idle, hidden", "wakeups_hidden_per_s", 1),
    ("second abac beside a running one -> painted, ms", "second_start_ms", 1),
]
print(f"{rounds} interleaved rounds; each cell is the median of the rounds' values; "
      f"load (1 min) per round: " + ", ".join(f"{a:.1f}-{b:.1f}" for a, b, _ in loads) +
      "; CPU time stolen by the hypervisor per round: " + ", ".join(f"{c:.1f}%" for _, _, c in loads))
print("| figure | " + " | ".join(names) + " |")
print("|---|" + "---|" * len(names))
for title, figure, scale in rows:
    cells = []
    for name in names:
        values = [v for v in per_round(name, figure) if v is not None]
        cells.append(fmt(statistics.median(values), scale) if values else "")
    if any(cells):
        print(f"| {title} | " + " | ".join(cells) + " |")

frame_ms = 16.7  # one frame at 60 Hz
shows = {name: pooled(name, "show_ms") for name in names if pooled(name, "show_ms")}
print()
print("hot key -> painted, ms, every show pooled: median / max (shows)")
for name, values in shows.items():
    print(f"  {name:12s} {statistics.median(values):7.2f} / {max(values):7.2f} ({len(values)})")
# The first show of a run also has the window made and the window manager take it on.
again = {name: [v for r in results[name] if r and "show_ms" in r for v in r["show_ms"][1:]] for name in shows}
print(f"  the same without each run's first show: median / max (shows), over {frame_ms} ms")
for name, values in again.items():
    if values:
        print(f"  {name:12s} {statistics.median(values):7.2f} / {max(values):7.2f} ({len(values)}), "
              f"{sum(v > frame_ms for v in values)}")

def ratios(numerator, denominator, figure, denominator_figure=None):
    a = per_round(numerator, figure)
    b = per_round(denominator, denominator_figure or figure)
    return [x / y for x, y in zip(a, b) if x is not None and y]

def leanest_peer(figure):
    per = []
    for i in range(rounds):
        values = [results[p][i][figure][0] for p in peers if results[p][i] and figure in results[p][i]]
        per.append(min(values) if values else None)
    return per

print()
print("per-round ratios, median (min-max)")
def show_ratio(title, values):
    if values:
        print(f"  {title:58s} {statistics.median(values):5.2f} ({min(values):.2f}-{max(values):.2f})")
for name in ("abac-window", "before"):
    if name not in programs:
        continue
    for figure, title in (("start_ms", "start"), ("show_ms", "hot key -> painted"),
                          ("show_cpu_ms", "show, CPU"), ("key_to_pixels_ms", "key -> pixels"),
                          ("pss_hidden_kib", "PSS hidden"), ("pss_shown_kib", "PSS shown")):
        show_ratio(f"{name} / floor, {title}", ratios(name, "floor", figure))
    if peers:
        lean = leanest_peer("pss_hidden_kib")
        own = per_round(name, "pss_hidden_kib")
        show_ratio(f"{name} / leanest peer, PSS hidden",
                   [x / y for x, y in zip(own, lean) if x is not None and y])
for terminal, window in (("abac", "abac-window"), ("before abac", "before")):
    if terminal in programs:
        show_ratio(f"{terminal} (terminal) / {window}, start -> armed", ratios(terminal, window, "start_ms"))
others = [r[key][0] for name in names for r in results[name] if r
          for key in ("toolkit_programs_hidden", "toolkit_programs_shown") if key in r]
if others:
    print()
    print(f"other Qt or GTK programs running on the machine at the memory reads: "
          f"median {statistics.median(others):.0f}, max {max(others):.0f}")
for failure in failures:
    print("failed:", failure)
PY
