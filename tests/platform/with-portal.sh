#!/usr/bin/env bash
# Runs a command with the desktop portal's global shortcuts as Debian's KDE backend
# gives them, on the X display in DISPLAY: a private session bus, a home of its own,
# and the environment the bus's activated services need. Nothing is started by hand:
# the first portal call brings up the portal, its KDE backend and kglobalaccel5,
# which grabs its keys on the display. The backend and kglobalaccel5 outlive the
# bus, so they are stopped by the PIDs the bus reports for them.
#   with-portal.sh [--desktop NAME] COMMAND...
# --desktop names the desktop the session says it is (KDE unless given); the KDE
# backend serves global shortcuts only on KDE.
set -u
: "${DISPLAY:?with-portal.sh needs an X display}"
desktop=KDE
if [ "${1:-}" = "--desktop" ]; then
  desktop=$2
  shift 2
fi
dir=$(mktemp -d)
mkdir -p -m700 "$dir/runtime"
mkdir -p "$dir/home/.config" "$dir/home/.local/share" "$dir/home/.cache"
# Activated services inherit the bus daemon's environment, so it is set before the bus.
export XDG_CURRENT_DESKTOP="$desktop" XDG_SESSION_TYPE=x11 XDG_RUNTIME_DIR="$dir/runtime" \
  HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_DATA_HOME="$dir/home/.local/share" \
  XDG_CACHE_HOME="$dir/home/.cache" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS

dbus-run-session -- bash -c '
  pids=$1
  shift
  "$@"
  status=$?
  for name in org.freedesktop.impl.portal.desktop.kde org.kde.kglobalaccel; do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
      awk "/uint32/ { print \$2 }" >>"$pids"
  done
  exit $status' bash "$dir/pids" "$@"
status=$?
while read -r pid; do
  kill "$pid" 2>/dev/null
done <"$dir/pids"
# The document portal leaves its file system mounted in the runtime directory.
fusermount3 -u -z "$dir/runtime/doc" 2>/dev/null
rm -rf "$dir"
exit $status
