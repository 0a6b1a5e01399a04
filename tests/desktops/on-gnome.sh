#!/usr/bin/env bash
# Runs a command in a headless GNOME Shell Wayland session: gnome-shell on a virtual
# monitor with Xwayland, gsd-media-keys for the custom shortcuts, a session bus and
# a home of its own, and a private system bus, which gnome-shell needs. A small
# extension lets the command drive the shell over org.gnome.Shell.Eval (real key
# presses through a Clutter virtual keyboard, the window list and the focus). It
# runs in private mount and network namespaces with their own /tmp (own-tmp.sh).
#   on-gnome.sh [--without-kde-portal] COMMAND...
# --without-kde-portal: the desktop portal finds no backend, as where
# xdg-desktop-portal-kde is not installed; by default it finds the KDE one.
set -u
if [ -z "${ABAC_DESKTOP_NAMESPACE:-}" ]; then
  exec unshare --mount --net -- env ABAC_DESKTOP_NAMESPACE=1 "$0" "$@"
fi
portals=
if [ "${1:-}" = "--without-kde-portal" ]; then
  portals=none
  shift
fi
here=$(cd "$(dirname "$0")" && pwd)
. "$here/own-tmp.sh"
own_tmp "$here" "$@"
dir=$(mktemp -d)
mkdir -p -m700 "$dir/runtime"
mkdir -p "$dir/home/.config" "$dir/home/.local/share" "$dir/home/.cache" "$dir/portals"
export XDG_RUNTIME_DIR="$dir/runtime" HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" \
  XDG_DATA_HOME="$dir/home/.local/share" XDG_CACHE_HOME="$dir/home/.cache" \
  XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland XDG_SESSION_DESKTOP=gnome
[ -n "$portals" ] && export XDG_DESKTOP_PORTAL_DIR="$dir/portals"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM

extension="$XDG_DATA_HOME/gnome-shell/extensions/abac-tests@abac.org"
mkdir -p "$extension"
cat >"$extension/metadata.json" <<'JSON'
{"uuid": "abac-tests@abac.org", "name": "Abac tests", "description": "Lets tests drive the shell over Eval", "shell-version": ["43"]}
JSON
cat >"$extension/extension.js" <<'JS'
function init() {}
function enable() { global.context.unsafe_mode = true; }
function disable() {}
JS
cat >"$dir/system.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>system</type><listen>unix:path=$dir/system_bus</listen>
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>
<allow own="*"/><allow user="*"/></policy>
</busconfig>
CONF
dbus-daemon --config-file="$dir/system.conf" --fork --print-pid >"$dir/system.pid"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/system_bus"

cat >"$dir/session.sh" <<'SCRIPT'
#!/usr/bin/env bash
dir=$1
shift
gsettings set org.gnome.shell enabled-extensions "['abac-tests@abac.org']"
gnome-shell --headless --wayland --virtual-monitor 1280x800 --wayland-display wayland-abac \
  >"$dir/shell.log" 2>&1 &
shell=$!
# The shell starts into the overview, where no window takes the keyboard; the user
# leaves it by opening a program, the session here once the start is complete.
ready=0
for _ in $(seq 600); do
  if [ "$(gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell -m org.gnome.Shell.Eval \
      'const Main = imports.ui.main;
       const started = !Main.layoutManager._startingUp;
       if (started && Main.overview.visible && !Main.overview.animationInProgress)
         Main.overview.hide();
       started && !Main.overview.visible && Main.modalCount == 0' 2>/dev/null)" = "(true, 'true')" ]; then
    ready=1
    break
  fi
  kill -0 $shell 2>/dev/null || break
  sleep 0.05
done
if [ $ready = 0 ]; then
  echo "on-gnome.sh: GNOME Shell did not come up; it said:" >&2
  tail -20 "$dir/shell.log" >&2
  kill $shell 2>/dev/null
  exit 1
fi
export WAYLAND_DISPLAY=wayland-abac DISPLAY=:0 XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
/usr/libexec/gsd-media-keys >"$dir/media-keys.log" 2>&1 &
media=$!
"$@"
status=$?
if [ $status != 0 ]; then
  echo "on-gnome.sh: the command failed; GNOME Shell said:" >&2
  tail -20 "$dir/shell.log" >&2
fi
kill $media $shell 2>/dev/null
wait $shell 2>/dev/null
exit $status
SCRIPT
chmod +x "$dir/session.sh"
export ABAC_GNOME_DIR="$dir"
dbus-run-session -- bash -c '
  "$@"
  status=$?
  for name in $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.ListNames | awk -F"\"" "/string \":/ { print \$2 }"); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
      awk "/uint32/ { print \$2 }"
  done | sort -u >"$ABAC_GNOME_DIR/pids"
  exit $status' bash "$dir/session.sh" "$dir" "$@"
status=$?
while read -r pid; do
  kill "$pid" 2>/dev/null
done <"$dir/pids" 2>/dev/null
kill "$(cat "$dir/system.pid")" 2>/dev/null
fusermount3 -u -z "$dir/runtime/doc" 2>/dev/null
release_own_tmp
exit $status
