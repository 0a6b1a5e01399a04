#!/usr/bin/env bash
# The adversarial campaign against the running calculator, on a private bus and Xvfb.
# First KILLS kills (SIGKILL) at moments of chance while calls make it save the kept
# history: after each, the next start must read the history whole (never move it aside
# as damaged) and leave no copy of it behind. Then CLIENTS programs make CALLS calls
# each over the bus while keys are typed into the window: every answer must be right.
# Usage: bench/campaign.sh [build directory] [kills] [clients] [calls each]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
exec "$here/tests/shell/with-session.sh" python3 - "$build" "${2:-300}" "${3:-50}" "${4:-20000}" <<'PY'
import os, random, signal, subprocess, sys, tempfile, time

build, kills, clients, calls = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
work = tempfile.mkdtemp()
state = os.path.join(work, "state", "abac")
env = dict(os.environ, XDG_CONFIG_HOME=work, XDG_STATE_HOME=os.path.join(work, "state"))
os.makedirs(os.path.join(work, "abac"))
with open(os.path.join(work, "abac", "abac.conf"), "w") as settings:
    settings.write("[General]\nFirst%20Time%20Use=No\nKeep%20History=Yes\n")

def name_taken():
    reply = subprocess.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                            "--object-path", "/org/freedesktop/DBus", "--method",
                            "org.freedesktop.DBus.NameHasOwner", "org.abac.Abac"],
                           capture_output=True, text=True, env=env)
    return reply.stdout.strip() == "(true,)"

def start():
    log = tempfile.TemporaryFile(mode="w+")
    app = subprocess.Popen([os.path.join(build, "shell", "abac-window")], env=env, stderr=log)
    for _ in range(400):
        if name_taken():
            return app, log
        time.sleep(0.025)
    sys.exit("the calculator did not take its name on the bus")

def copies():
    if not os.path.isdir(state):
        return []
    return [n for n in os.listdir(state) if n != "history" and not n.startswith("history.bad")]

def said(log):
    log.seek(0)
    return log.read()

rng = random.Random(20)
left_by_kills = 0
problems = []
for k in range(kills):
    app, log = start()
    if copies():
        problems.append(f"kill {k}: copies after the start: {copies()}")
    if "could not be read" in said(log):
        problems.append(f"kill {k}: the kept history did not read: {said(log)}")
    flood = subprocess.Popen([os.path.join(build, "bench", "bus_flood"), "2", "100"], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(rng.uniform(0.02, 0.4))
    app.send_signal(signal.SIGKILL)
    app.wait()
    flood.kill()
    flood.wait()
    left_by_kills += len(copies())
    for _ in range(100):
        if not name_taken():
            break
        time.sleep(0.02)
app, log = start()
if copies() or "could not be read" in said(log) or any(n.startswith("history.bad") for n in os.listdir(state)):
    problems.append(f"after the last kill: {copies()} {os.listdir(state)} {said(log)}")
print(f"== {kills} kills during saves: copies left by a kill {left_by_kills}, all removed at "
      f"the next start; kept history damaged {sum('did not read' in p for p in problems)} times")

# Calls from many programs while the keyboard types into the window.
typist = subprocess.Popen(["sh", "-c", "while :; do xdotool key super+alt+c; "
                           "xdotool type --delay 40 '12*3+4='; sleep 0.2; done"], env=env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
started = time.monotonic()
flood = subprocess.run([os.path.join(build, "bench", "bus_flood"), str(clients), str(calls)],
                       env=env, capture_output=True, text=True)
took = time.monotonic() - started
typist.kill()
alive = app.poll() is None
print(f"== {clients} clients, {calls} calls each, while typing: {flood.stdout.strip()} "
      f"in {took:.0f} s; the calculator {'still runs' if alive else 'is gone'}")
app.terminate()
app.wait()
for problem in problems:
    print("PROBLEM:", problem)
sys.exit(1 if problems or flood.returncode != 0 or not alive else 0)
PY
