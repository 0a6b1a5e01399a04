#!/usr/bin/env bash
# Runs a command on an X server of its own with two monitors side by side, each
# 1280x800: DUMMY0 at 0,0 (the primary one) and DUMMY1 at 1280,0, as RandR reports
# real outputs. Xvfb cannot: it has one output, and it keeps no monitor that
# `xrandr --setmonitor` adds. So this is Xorg with the dummy video driver.
set -u
dir=$(mktemp -d)
mkdir "$dir/config.d"
cat >"$dir/xorg.conf" <<'CONF'
Section "Device"
  Identifier "card"
  Driver "dummy"
  VideoRam 64000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
  Modeline "1280x800" 83.50 1280 1352 1480 1680 800 803 809 831 -hsync +vsync
EndSection
Section "Screen"
  Identifier "screen"
  Device "card"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 2560 800
    Modes "1280x800"
  EndSubSection
EndSection
CONF
Xorg -displayfd 3 -config "$dir/xorg.conf" -configdir "$dir/config.d" -logfile "$dir/xorg.log" \
  -noreset -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
server=$!
# However long a busy machine takes to start it, as long as it runs.
while [ ! -s "$dir/display" ] && kill -0 "$server" 2>/dev/null; do
  sleep 0.05
done
if [ ! -s "$dir/display" ]; then
  echo "with-two-monitors: Xorg with the dummy driver did not start:" >&2
  tail -n 5 "$dir/xorg.log" >&2
  exit 1
fi
export DISPLAY=":$(cat "$dir/display")"
unset WAYLAND_DISPLAY
export XDG_SESSION_TYPE=x11
export QT_QPA_PLATFORM=xcb
xrandr --addmode DUMMY1 1280x800 && xrandr --output DUMMY1 --mode 1280x800 --right-of DUMMY0 ||
  { echo "with-two-monitors: the second monitor could not be set up" >&2; kill "$server"; exit 1; }
"$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$dir"
exit $status
