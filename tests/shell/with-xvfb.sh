#!/usr/bin/env bash
# Runs a command on a fresh Xvfb display of its own, 1280x800 unless --screen WxH
# says otherwise, and stops the server afterwards. With --compositor, xcompmgr
# composites the display, so window opacity and translucency reach the screen; with
# --window-manager, openbox manages the windows (frames, placement, minimizing).
set -u
compositor=0
manager=0
screen=1280x800
while [ $# -gt 0 ]; do
  case $1 in
    --compositor) compositor=1 ;;
    --window-manager) manager=1 ;;
    --screen) screen=$2; shift ;;
    *) break ;;
  esac
  shift
done
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
server=$!
# However long a busy machine takes to start it; a server that gave up says why.
until [ -s "$dir/display" ]; do
  if ! kill -0 "$server" 2>/dev/null; then
    echo "with-xvfb: Xvfb did not start:" >&2
    tail -n 5 "$dir/xvfb.log" >&2
    rm -rf "$dir"
    exit 1
  fi
  sleep 0.05
done
export DISPLAY=":$(cat "$dir/display")"
unset WAYLAND_DISPLAY
export XDG_SESSION_TYPE=x11
export QT_QPA_PLATFORM=xcb
helpers=()
if [ $compositor = 1 ]; then
  xcompmgr >/dev/null 2>&1 &
  helpers+=($!)
fi
if [ $manager = 1 ]; then
  # A configuration of its own, so that the user's openbox settings play no part.
  openbox --config-file /etc/xdg/openbox/rc.xml >"$dir/openbox.log" 2>&1 &
  manager_pid=$!
  helpers+=($manager_pid)
  # Windows mapped before the manager runs would be placed without it: however long a
  # busy machine takes to start it; a manager that gave up says why.
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if ! kill -0 "$manager_pid" 2>/dev/null; then
      echo "with-xvfb: openbox did not start:" >&2
      tail -n 5 "$dir/openbox.log" >&2
      kill "$server" 2>/dev/null
      rm -rf "$dir"
      exit 1
    fi
    sleep 0.05
  done
fi
"$@"
status=$?
for helper in "${helpers[@]}"; do
  kill "$helper" 2>/dev/null
done
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$dir"
exit $status
