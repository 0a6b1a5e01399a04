#!/usr/bin/env bash
# Writes shell/hot-code.txt: the functions of abac-window that run while it starts and
# while it shows, calculates and hides (three times) on Xvfb under openbox, as
# valgrind's callgrind sees them in a build of the usual layout (build-hot-code/). The build lays these out side by side at the front of
# the program's code, so that the hidden calculator keeps a few of the code's 64 KiB
# read-ahead windows mapped instead of all of them. Run it again after changes to what
# the start or the show calls (a function missing from the list still works; it only
# costs a window). Needs valgrind, Xvfb, openbox, xdotool and dbus-daemon.
# Usage: scripts/hot-code.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-hot-code
for tool in valgrind callgrind_annotate Xvfb openbox xdotool dbus-daemon nm; do
  command -v "$tool" >/dev/null || { echo "hot-code.sh: $tool is not installed" >&2; exit 2; }
done
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DABAC_HOT_CODE_LAYOUT=OFF \
  -DABAC_BUILD_TESTS=OFF -DABAC_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target abac-window
export PYTHONPATH="$PWD/bench${PYTHONPATH:+:$PYTHONPATH}"
exec python3 - "$build/shell/abac-window" shell/hot-code.txt <<'PY'
import bisect, os, re, shutil, signal, subprocess, sys, tempfile, time
import headless

program, listing = os.path.abspath(sys.argv[1]), sys.argv[2]
work = tempfile.mkdtemp(prefix="abac-hot-code-")
xvfb, display = headless.start_xvfb(work)
# Most sessions leave XDG_DATA_HOME and its kind unset: the paths come from HOME.
env = {"PATH": os.environ["PATH"], "HOME": os.path.join(work, "home"), "LANG": "C.UTF-8",
       "DISPLAY": display, "QT_QPA_PLATFORM": "xcb",
       "XDG_CONFIG_HOME": os.path.join(work, "config"), "XDG_RUNTIME_DIR": os.path.join(work, "runtime")}
os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
os.makedirs(os.path.join(env["XDG_CONFIG_HOME"], "abac"))
os.makedirs(env["HOME"])
with open(os.path.join(env["XDG_CONFIG_HOME"], "abac", "abac.conf"), "w") as f:
    f.write("[General]\nFirst%20Time%20Use=No\n")  # a set-up user: no welcome
openbox = subprocess.Popen(["openbox", "--config-file", "/etc/xdg/openbox/rc.xml"], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=env,
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, start_new_session=True)
env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
profile = os.path.join(work, "callgrind.out")
app = subprocess.Popen(["valgrind", "--tool=callgrind", "--dump-instr=yes", f"--callgrind-out-file={profile}",
                        program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0

def shown():
    return xdotool("search", "--onlyvisible", "--name", "^Abac$")

def until(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.5)
    return False

try:
    for show in range(3):
        # Under valgrind the start takes a while: press until the calculator comes.
        if not until(lambda: xdotool("key", "super+alt+c") and until(shown, 3), 120):
            sys.exit("hot-code.sh: the calculator never showed")
        # What the probes and a user type: digits, a correction, a calculation.
        keys = ["1", "1", "1", "BackSpace", "1", "BackSpace", "BackSpace", "BackSpace", "2", "asterisk",
                "2", "1", "Return", "BackSpace"] if show == 0 else ["7", "1", "BackSpace"]
        for key in keys:
            xdotool("key", key)
            time.sleep(0.5)
        xdotool("key", "Escape")
        if not until(lambda: not shown(), 30):
            sys.exit("hot-code.sh: the calculator never hid")
        time.sleep(2)
finally:
    app.send_signal(signal.SIGTERM)
    app.wait()
    os.killpg(bus.pid, signal.SIGTERM)
    openbox.terminate()
    xvfb.terminate()

# The addresses callgrind saw run in the program's own object, file-relative.
names = {}
def name(kind, text):
    m = re.match(r"\((\d+)\)(?: (.*))?", text)
    if not m:
        return text
    if m.group(2):
        names[kind, m.group(1)] = m.group(2)
    return names[kind, m.group(1)]
executed, in_program, last = set(), False, 0
for line in open(profile, errors="replace"):
    if line.startswith("ob="):
        in_program = os.path.realpath(name("ob", line[3:].strip())) == os.path.realpath(program)
    elif line.startswith("cob="):
        name("ob", line[4:].strip())
    elif line[:1] in "0123456789+-*" and in_program:
        token = line.split()[0]
        if token == "*":
            address = last
        elif token[0] in "+-":
            step = int(token[1:], 0)
            address = last + step if token[0] == "+" else last - step
        else:
            address = int(token, 0)
        last = address
        executed.add(address)
shutil.rmtree(work, ignore_errors=True)

symbols = []
for line in subprocess.run(["nm", "--defined-only", "-S", program], capture_output=True, text=True,
                           check=True).stdout.splitlines():
    fields = line.split()
    if len(fields) == 4 and fields[2] in "tTwW":
        symbols.append((int(fields[0], 16), int(fields[1], 16), fields[3]))
symbols.sort()
starts = [s[0] for s in symbols]
hot = set()
for address in executed:
    i = bisect.bisect_right(starts, address) - 1
    if i >= 0 and address < symbols[i][0] + symbols[i][1]:
        hot.add(symbols[i][2])
if len(hot) < 50:
    sys.exit(f"hot-code.sh: only {len(hot)} functions seen; is the build's abac-window the one that ran?")
with open(listing, "w") as f:
    f.write("# The functions abac-window runs at its start and its shows, written by\n"
            "# scripts/hot-code.sh: laid out together at the front of its code.\n")
    f.write("".join(f"{n}\n" for n in sorted(hot)))
print(f"{listing}: {len(hot)} functions, {sum(s[1] for s in symbols if s[2] in hot) // 1024} KiB of code")
PY
