#!/usr/bin/env bash
# What long texts handed over the session bus cost the running calculator, on a private
# bus and Xvfb: its resident memory before and after 1 MiB texts (one, then enough to
# fill the history), the time of each call, and how soon the hot key shows the window
# while such a text is being calculated.
# Usage: bench/long-texts.sh [build directory]   (a release build: build-release)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
exec "$here/tests/shell/with-session.sh" python3 - "$build" <<'PY'
import os, statistics, subprocess, sys, tempfile, threading, time

build = sys.argv[1]
work = tempfile.mkdtemp()
env = dict(os.environ, ABAC_TRACE_FRAMES="1", XDG_CONFIG_HOME=work,
           XDG_STATE_HOME=os.path.join(work, "state"))
os.makedirs(os.path.join(work, "abac"))
with open(os.path.join(work, "abac", "abac.conf"), "w") as settings:
    settings.write("[General]\nFirst%20Time%20Use=No\n")
log = open(os.path.join(work, "abac-window.log"), "w+")
window = subprocess.Popen([os.path.join(build, "shell", "abac-window")], env=env, stderr=log)

def gdbus(*args):
    return subprocess.run(["gdbus", "call", "--session"] + list(args), capture_output=True,
                          text=True, env=env)

for _ in range(200):
    if gdbus("--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus",
             "--method", "org.freedesktop.DBus.NameHasOwner", "org.abac.Abac").stdout.strip() \
            == "(true,)":
        break
    time.sleep(0.05)

def rss_mb():
    with open(f"/proc/{window.pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0

# The largest sum the size cap takes: 1 MiB of "1+" and a last 1.
text_file = os.path.join(work, "sum.txt")
terms = (1 << 20) // 2
with open(text_file, "w") as f:
    f.write("1+" * (terms - 1) + "1")
answer = str(terms)

def calculate_long():
    reply = subprocess.run([os.path.join(build, "bench", "long_text_call"),
                            "CalculateSelectionAndReturn", text_file],
                           capture_output=True, text=True, env=env)
    parts = reply.stdout.split()
    if reply.returncode != 0 or parts[0] != answer:
        sys.exit(f"wrong answer: {reply.stdout[:80]!r} {reply.stderr[:200]!r}")
    return float(parts[1]) / 1e3

def painted_after(start_ns):
    log.flush()
    log.seek(0)
    for line in log:
        parts = line.split()
        if len(parts) == 3 and parts[0] == "abac-trace" and parts[1] == "painted":
            if int(parts[2]) >= start_ns:
                return int(parts[2])
    return None

time.sleep(1)
idle = rss_mb()
first = calculate_long()
time.sleep(0.5)
after_one = rss_mb()
times = [first]
for _ in range(49):  # 50 calculations: the history's 100 entries
    times.append(calculate_long())
time.sleep(0.5)
after_fifty = rss_mb()
print("== 1 MiB sums over the bus (CalculateSelectionAndReturn)")
print(f"resident: idle {idle:.1f} MB, after one {after_one:.1f} MB, "
      f"after 50 (a full history) {after_fifty:.1f} MB")
print(f"call: first {times[0]*1e3:.0f} ms, median {statistics.median(times)*1e3:.0f} ms, "
      f"max {max(times)*1e3:.0f} ms")

# The hot key while a long text is being calculated.
latencies = []
for run in range(16):
    caller = threading.Thread(target=calculate_long)
    caller.start()
    # From the text on its way, through its typing, to the last steps of its calculation.
    time.sleep(0.1 * run)
    start = time.monotonic_ns()
    subprocess.run(["xdotool", "key", "super+alt+c"], env=env, check=True)
    painted = None
    for _ in range(1000):
        painted = painted_after(start)
        if painted:
            break
        time.sleep(0.005)
    caller.join()
    if painted:
        latencies.append((painted - start) / 1e6)
    subprocess.run(["xdotool", "key", "Escape"], env=env, check=True)
    time.sleep(1.2)
print("== hot key to the painted window while a 1 MiB text is calculated")
if latencies:
    print(f"runs {len(latencies)}, median {statistics.median(latencies):.1f} ms, "
          f"max {max(latencies):.1f} ms")
else:
    print("the window never painted")

window.terminate()
window.wait()
PY
