#!/usr/bin/env bash
# On a real Wayland compositor (sway, headless, with XWayland), the calculator as a
# user of a desktop without a hot-key portal meets it: it says what to bind; the
# bound command `abac --show` brings the window up over a focused native Wayland
# window, with the keyboard, also while it is still fading out, and keys typed on
# the desktop reach it. With QT_QPA_PLATFORM=wayland it stays an X11 window.
#   on-sway.sh ABAC
# sway refuses to run as root, so as root it runs as nobody. As root it also runs in
# private mount and network namespaces with a /tmp of their own (see own-tmp.sh): its
# XWayland takes the first free of 33 X display numbers, which the machine's other X
# servers may hold, and meets none of them there.
# Every wait below ends as soon as what it waits for is there; the bounds are for a
# busy machine, and only a failure waits them out.
set -uo pipefail
if [ "$(id -u)" -eq 0 ] && [ -z "${ABAC_DESKTOP_NAMESPACE:-}" ]; then
  exec unshare --mount --net -- env ABAC_DESKTOP_NAMESPACE=1 "$0" "$@"
fi
abac=$1
if [ -n "${ABAC_DESKTOP_NAMESPACE:-}" ]; then
  . "$(cd "$(dirname "$0")/../desktops" && pwd)/own-tmp.sh"
  own_tmp "$(dirname "$(realpath "$abac")")"
fi
dir=$(mktemp -d)
chmod 755 "$dir"
mkdir -p "$dir/sway/runtime" "$dir/sway/home" "$dir/user/runtime" "$dir/user/config/abac" \
  "$dir/user/state"
chmod 700 "$dir/sway/runtime" "$dir/user/runtime"
drop=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody:nogroup "$dir/sway"
  drop=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
cleanup() {
  [ -n "${sway:-}" ] && kill "$sway" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
  [ -n "${ABAC_DESKTOP_NAMESPACE:-}" ] && release_own_tmp
}
trap cleanup EXIT

printf 'xwayland enable\noutput HEADLESS-1 resolution 1280x800 bg #204060 solid_color\n' \
  >"$dir/sway.conf"
# sway's children get its XWayland display; one of them lets this user on it.
# XWayland starts on the first connection, which can take seconds on a busy machine.
printf '#!/bin/sh\nxhost +si:localuser:%s >%s 2>&1 && echo "$DISPLAY" >%s\n' "$(id -un)" \
  "$dir/sway/xhost.log" "$dir/sway/display" >"$dir/let-in.sh"
chmod 755 "$dir/let-in.sh"

# Starts sway and waits for its Wayland and XWayland displays. XWayland takes the
# first free of 33 X display numbers, so on a machine with many X servers it may find
# none for a while: then false.
start_sway() {
  rm -f "$dir/sway/display" "$dir/sway/xhost.log"
  env -i PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$dir/sway/runtime" HOME="$dir/sway/home" \
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    "${drop[@]}" sway -c "$dir/sway.conf" >"$dir/sway.log" 2>&1 &
  sway=$!
  for _ in $(seq 1200); do
    SWAYSOCK=$(ls "$dir"/sway/runtime/sway-ipc.*.sock 2>/dev/null | head -n 1)
    socket=$(ls "$dir"/sway/runtime/wayland-? 2>/dev/null | head -n 1)
    [ -n "$SWAYSOCK" ] && [ -S "$socket" ] && SWAYSOCK=$SWAYSOCK swaymsg -t get_version >/dev/null 2>&1 &&
      break
    sleep 0.05
  done
  export SWAYSOCK
  if ! grep -q 'Failed to start Xwayland' "$dir/sway.log" && swaymsg -q exec "$dir/let-in.sh"; then
    for _ in $(seq 600); do
      [ -s "$dir/sway/display" ] && return 0
      [ -e "$dir/sway/xhost.log" ] && ! pgrep -f "$dir/let-in.sh" >/dev/null && break
      sleep 0.1
    done
  fi
  kill "$sway" 2>/dev/null
  wait "$sway" 2>/dev/null
  rm -f "$dir"/sway/runtime/*
  return 1
}
started=0
for attempt in 1 2 3 4 5; do
  start_sway && { started=1; break; }
  sleep "$attempt"
done
if [ $started = 0 ]; then
  echo "FAIL: sway with XWayland did not start: $(cat "$dir/sway/xhost.log" 2>/dev/null)" >&2
  tail -n 5 "$dir/sway.log" >&2
  exit 1
fi

export WAYLAND_DISPLAY="$socket" DISPLAY=$(cat "$dir/sway/display")
export XDG_RUNTIME_DIR="$dir/user/runtime" HOME="$dir/user" XDG_CONFIG_HOME="$dir/user/config" \
  XDG_STATE_HOME="$dir/user/state" XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway
unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
# Never hidden by the time alone: what hides it here is the focus moving elsewhere.
printf '[General]\nFirst%%20Time%%20Use=No\nKeep%%20History=Yes\nHide%%20Delay=10\n' \
  >"$XDG_CONFIG_HOME/abac/abac.conf"

# The focused window's name and shell in sway's tree.
focused() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("focused") and node.get("type") in ("con", "floating_con"):
        print(node.get("shell"), node.get("name"))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
# Whether the calculator's window is mapped.
mapped() {
  swaymsg -t get_tree | grep -q '"name": "Abac"'
}
wait_focused() {
  for _ in $(seq 600); do
    [ "$(focused)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# The session's own bus, as a desktop session has; the portal services it starts
# outlive it and are stopped by the PIDs it reports.
dbus-run-session -- bash -c '
  set -u
  dir=$1 abac=$2
  failures=0
  fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
  '"$(declare -f focused mapped wait_focused)"'
  # One virtual keyboard for all keys, made before any window has the focus: each new
  # one loses its first key, and its arrival moves the focus out and back.
  wtype -s 600000 &
  keyboard=$!
  "$abac" >"$dir/window.log" 2>&1 &
  window=$!
  answered=0
  for _ in $(seq 600); do
    "$abac" --show >/dev/null 2>&1 && { answered=1; break; }
    sleep 0.1
  done
  [ $answered = 1 ] || fail "the calculator did not answer abac --show: $(cat "$dir/window.log")"
  grep -q "abac --show" "$dir/window.log" ||
    fail "the calculator did not say what to bind: $(cat "$dir/window.log")"

  # A native Wayland window takes the keyboard; the calculator hides.
  foot -a native sleep 3600 >/dev/null 2>&1 &
  echo $! >"$dir/native.pid"
  wait_focused "xdg_shell foot" || fail "the native window did not take the focus: $(focused)"
  for _ in $(seq 600); do
    mapped || break
    sleep 0.1
  done
  mapped && fail "the calculator stayed up when another window took the focus"
  # What a key bound in sway runs.
  "$abac" --show || fail "abac --show failed"
  wait_focused "xwayland Abac" || fail "abac --show did not give the calculator the focus: $(focused)"

  # One wtype for all the keys: each one brings a keymap of its own, and an X client
  # reads the new keymap only when it comes to the notice of the change, so keys still
  # queued from one wtype would be read with the keymap of the next.
  wtype -s 50 "2*21" -k Return
  history="$XDG_STATE_HOME/abac/history"
  for _ in $(seq 600); do
    [ -s "$history" ] && break
    sleep 0.1
  done
  # The kept history holds the result as a CBOR double: 42.0.
  python3 -c "import sys; sys.exit(0 if bytes.fromhex(\"fb4045000000000000\") in open(sys.argv[1], \"rb\").read() else 1)" \
    "$history" 2>/dev/null ||
    fail "the typed 2*21 did not reach the calculator as 42; history: $(od -An -tx1 "$history" 2>&1 | tr -d "\n")"

  # Shown again while it is still on the screen after the native window took the focus
  # (fading out, or about to): it gets the keyboard back and keeps it.
  swaymsg -q "[app_id=\"native\"] focus"
  wait_focused "xdg_shell foot" || fail "the native window did not take the focus back: $(focused)"
  mapped || echo "note: the calculator had left the screen before it was shown again"
  "$abac" --show || fail "abac --show failed"
  wait_focused "xwayland Abac" ||
    fail "shown during its fade-out, the calculator did not get the focus: $(focused)"
  # A focus loss from before the show must not hide it afterwards.
  for _ in $(seq 15); do
    [ "$(focused)" = "xwayland Abac" ] || break
    sleep 0.1
  done
  [ "$(focused)" = "xwayland Abac" ] ||
    fail "shown during its fade-out, the calculator lost the focus again: $(focused)"
  mapped || fail "shown during its fade-out, the calculator hid again"

  kill $keyboard $(cat "$dir/native.pid") 2>/dev/null
  kill $window
  wait $window 2>/dev/null

  # A user who sets QT_QPA_PLATFORM=wayland still gets the pop-up where it belongs, on
  # X11 through XWayland, and is told why.
  QT_QPA_PLATFORM=wayland "$abac" >"$dir/wayland.log" 2>&1 &
  window=$!
  answered=0
  for _ in $(seq 600); do
    QT_QPA_PLATFORM=wayland "$abac" --show >/dev/null 2>&1 && { answered=1; break; }
    sleep 0.1
  done
  [ $answered = 1 ] || fail "started with QT_QPA_PLATFORM=wayland, the calculator did not answer: $(cat "$dir/wayland.log")"
  wait_focused "xwayland Abac" ||
    fail "with QT_QPA_PLATFORM=wayland the calculator is not an X11 window with the focus: $(focused)"
  grep -q "X11" "$dir/wayland.log" ||
    fail "with QT_QPA_PLATFORM=wayland the calculator did not say where it runs: $(cat "$dir/wayland.log")"
  kill $window
  wait $window 2>/dev/null
  for name in org.freedesktop.impl.portal.desktop.kde org.kde.kglobalaccel; do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
      awk "/uint32/ { print \$2 }" >>"$dir/pids"
  done
  exit $failures' bash "$dir" "$abac" >"$dir/session.log" 2>&1 </dev/null
status=$?
while read -r pid; do
  kill "$pid" 2>/dev/null
done < <(cat "$dir/pids" 2>/dev/null)
grep '^FAIL' "$dir/session.log" >&2
[ $status -eq 0 ] || fail "the session reported $status failure(s)"
if [ $failures -gt 0 ]; then
  exit 1
fi
echo "the calculator came up on sway over a native window and took the typed keys"
