#!/usr/bin/env bash
# Runs a command on a fresh Xvfb display of its own, 1280x800, and stops the
# server afterwards. With --compositor first, xcompmgr composites the display,
# so window opacity and translucency reach the screen.
set -u
compositor=0
if [ "${1:-}" = "--compositor" ]; then
  compositor=1
  shift
fi
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  sleep 0.05
done
export DISPLAY=":$(cat "$dir/display")"
unset WAYLAND_DISPLAY
export XDG_SESSION_TYPE=x11
export QT_QPA_PLATFORM=xcb
if [ $compositor = 1 ]; then
  xcompmgr >/dev/null 2>&1 &
  manager=$!
fi
"$@"
status=$?
[ $compositor = 1 ] && kill "$manager" 2>/dev/null
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$dir"
exit $status
