#!/usr/bin/env bash
# The calculator on the session bus, on a private bus and Xvfb: the round trip of one
# CalculateSelectionAndReturn call (median of repetitions, beside a call the bus
# daemon answers), and the time from a second `abac` start to the running
# calculator's painted window.
# Usage: bench/bus.sh [build directory]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
exec "$here/tests/shell/with-session.sh" python3 - "$build" <<'PY'
import os, statistics, subprocess, sys, tempfile, time

build = sys.argv[1]
work = tempfile.mkdtemp()
env = dict(os.environ, ABAC_TRACE_FRAMES="1", XDG_CONFIG_HOME=work)
# Past the first-use welcome, as a user who has used Abac before.
os.makedirs(os.path.join(work, "abac"))
with open(os.path.join(work, "abac", "abac.conf"), "w") as settings:
    settings.write("[General]\nFirst%20Time%20Use=No\n")
log = open(os.path.join(work, "abac-window.log"), "w+")
window = subprocess.Popen([os.path.join(build, "shell", "abac-window")], env=env, stderr=log)
for _ in range(100):
    if subprocess.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                       "--object-path", "/org/freedesktop/DBus", "--method",
                       "org.freedesktop.DBus.NameHasOwner", "org.abac.Abac"],
                      capture_output=True, text=True).stdout.strip() == "(true,)":
        break
    time.sleep(0.05)

print("== round trips on the session bus", flush=True)
subprocess.run([os.path.join(build, "bench", "bus_bench"), "--benchmark_repetitions=10",
                "--benchmark_report_aggregates_only=true", "--benchmark_min_time=0.2"],
               env=env, check=True)

def painted_after(start_ns):
    log.flush()
    log.seek(0)
    for line in log:
        parts = line.split()
        if len(parts) == 3 and parts[0] == "abac-trace" and parts[1] == "painted":
            if int(parts[2]) >= start_ns:
                return int(parts[2])
    return None

latencies = []
for _ in range(20):
    start = time.monotonic_ns()  # the clock of the trace lines
    status = subprocess.run([os.path.join(build, "shell", "abac")], env=env).returncode
    if status != 0:
        sys.exit(f"the second abac exited with {status}")
    for _ in range(200):
        painted = painted_after(start)
        if painted:
            break
        time.sleep(0.005)
    if painted:
        latencies.append((painted - start) / 1e6)
    subprocess.run(["xdotool", "key", "Escape"], env=env, check=True)
    time.sleep(1.2)

window.terminate()
window.wait()
print("== second start of abac to the first one's painted window")
print(f"runs {len(latencies)}, median {statistics.median(latencies):.2f} ms, "
      f"min {min(latencies):.2f} ms, max {max(latencies):.2f} ms")
PY
