#!/usr/bin/env bash
# The pop-up beside the floor (bench/floor_window: a bare Qt window that grabs the
# same hot key and hides on Escape), both measured from outside the process by
# bench/popup_probe on a fresh Xvfb, in interleaved rounds:
#   start -> hot key armed (the X server refuses a second client's grab),
#   hot key -> first changed pixels, key -> changed pixels,
#   PSS and RSS and threads while shown, wake-ups per second shown-idle and hidden.
# PSS shares each page among the processes that map it, so it falls while other Qt
# programs run; RSS counts every page in full, as on a desktop of no other Qt program.
# Prints min/median/max of each figure and the ratio of the medians to the floor's.
# Usage: bench/outside.sh [build directory] [rounds] [earlier abac-window]
# An earlier abac-window (of another build) joins the rounds as "before".
set -euo pipefail
build=${1:-build}
rounds=${2:-5}
before=${3:-}
exec python3 - "$build" "$rounds" "$before" <<'PY'
import os, statistics, subprocess, sys, tempfile, time

build, rounds, before = sys.argv[1], int(sys.argv[2]), sys.argv[3]
work = tempfile.mkdtemp()
display_file = os.path.join(work, "display")
with open(display_file, "w") as out:
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                            pass_fds=(3,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            preexec_fn=lambda: os.dup2(out.fileno(), 3))
for _ in range(100):
    if os.path.getsize(display_file) > 0:
        break
    time.sleep(0.05)

config = os.path.join(work, "config")
os.makedirs(os.path.join(config, "abac"))
with open(os.path.join(config, "abac", "abac.conf"), "w") as f:
    # A set-up user: no welcome on start.
    f.write("[General]\nFirst%20Time%20Use=No\n")
# A desktop has a session bus; without one, the calculator's D-Bus library would try
# to start one on its own at every start.
bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                     capture_output=True, text=True, check=True).stdout.split()
env = dict(os.environ, DISPLAY=":" + open(display_file).read().strip(), XDG_CONFIG_HOME=config,
           XDG_STATE_HOME=os.path.join(work, "state"), QT_QPA_PLATFORM="xcb",
           DBUS_SESSION_BUS_ADDRESS=bus[0])
env.pop("WAYLAND_DISPLAY", None)

programs = {
    "abac": [os.path.join(build, "shell", "abac-window")],
    "floor": [os.path.join(build, "bench", "floor_window")],
}
if before:
    programs["before"] = [before]
probe = os.path.join(build, "bench", "popup_probe")
results = {name: {} for name in programs}
for _ in range(rounds):
    for name, command in programs.items():
        run = subprocess.run([probe, "--"] + command, env=env, capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(f"{name}: {run.stderr.strip()}")
        for line in run.stdout.splitlines():
            figure, value = line.split()
            results[name].setdefault(figure, []).append(float(value))
xvfb.terminate()
os.kill(int(bus[1]), 15)

figures = ["start_to_armed_ms", "hotkey_to_pixels_ms", "key_to_pixels_ms", "pss_shown_kib", "rss_shown_kib",
           "threads_shown", "wakeups_shown_per_s", "wakeups_hidden_per_s"]
print(f"{rounds} interleaved rounds; each cell is min / median / max; ratio: median / floor's")
names = list(programs)
print(f"{'figure':24s}" + "".join(f" {name:>28s} {'ratio':>6s}" for name in names))
for figure in figures:
    floor = statistics.median(results["floor"][figure])
    line = f"{figure:24s}"
    for name in names:
        values = results[name][figure]
        mid = statistics.median(values)
        ratio = f"{mid / floor:6.2f}" if floor else "     -"
        line += f" {min(values):8.2f} / {mid:8.2f} / {max(values):8.2f} {ratio}"
    print(line)
PY
