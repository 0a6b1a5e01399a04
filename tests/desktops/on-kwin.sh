#!/usr/bin/env bash
# Runs a command in a headless KDE Plasma Wayland session: kwin_wayland on a
# virtual output with Xwayland, a session bus of its own on which the desktop
# portal and its KDE backend start on demand, and a home of its own. It runs in
# private mount and network namespaces with their own /tmp, so that the session's
# X display and sockets meet no other test's.
#   on-kwin.sh FAKE_KEY COMMAND...
# FAKE_KEY is the program that presses keys through KWin; the session lets it, and
# tells the command where it is in ABAC_FAKE_KEY. URLs of System Settings that the
# desktop opens are written, one a line, to $HOME/systemsettings-opened.
set -u
if [ -z "${ABAC_DESKTOP_NAMESPACE:-}" ]; then
  exec unshare --mount --net -- env ABAC_DESKTOP_NAMESPACE=1 "$0" "$@"
fi
fake_key=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
. "$here/own-tmp.sh"
own_tmp "$here" "$(dirname "$(realpath "$fake_key")")" "$@"
dir=$(mktemp -d)
mkdir -p -m700 "$dir/runtime"
mkdir -p "$dir/home/.config" "$dir/home/.local/share/applications" "$dir/home/.cache" "$dir/bin"
# The installed kwin_wayland carries a file capability that this sandbox cannot
# exec; KWin's platform plugin insists on the name.
cp /usr/bin/kwin_wayland "$dir/bin/kwin_wayland"
export XDG_RUNTIME_DIR="$dir/runtime" HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" \
  XDG_DATA_HOME="$dir/home/.local/share" XDG_CACHE_HOME="$dir/home/.cache" \
  XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland KDE_FULL_SESSION=true KDE_SESSION_VERSION=5 \
  ABAC_FAKE_KEY="$fake_key"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM
applications="$XDG_DATA_HOME/applications"
cat >"$applications/abac-test-fake-key.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Key presses for tests
Exec=$fake_key
NoDisplay=true
X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input
DESKTOP
cat >"$dir/bin/systemsettings-opened" <<'SCRIPT'
#!/bin/sh
echo "$1" >>"$HOME/systemsettings-opened"
SCRIPT
chmod +x "$dir/bin/systemsettings-opened"
cat >"$applications/abac-test-systemsettings.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=System Settings, as tests see it
Exec=$dir/bin/systemsettings-opened %u
NoDisplay=true
MimeType=x-scheme-handler/systemsettings;
DESKTOP
kbuildsycoca5 --noincremental >/dev/null 2>&1

# The session script: the bus's activated services get the session's display,
# then the command runs; the bus's other clients are noted, to be stopped after.
cat >"$dir/session.sh" <<'SCRIPT'
#!/usr/bin/env bash
# KWin keeps the session's output in its log; the command's goes to the caller.
exec >>"/proc/$ABAC_CALLER/fd/1" 2>>"/proc/$ABAC_CALLER/fd/2"
dbus-update-activation-environment DISPLAY WAYLAND_DISPLAY XAUTHORITY XDG_CURRENT_DESKTOP \
  XDG_SESSION_TYPE KDE_FULL_SESSION KDE_SESSION_VERSION >/dev/null 2>&1
"$@"
echo $? >"$ABAC_SESSION_DIR/status"
for name in $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.ListNames | awk -F'"' '/string ":/ { print $2 }'); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
    awk '/uint32/ { print $2 }'
done | sort -u >"$ABAC_SESSION_DIR/pids"
SCRIPT
chmod +x "$dir/session.sh"
printf '%q ' "$dir/session.sh" "$@" >"$dir/command"
export ABAC_SESSION_DIR="$dir" ABAC_CALLER=$$
dbus-run-session -- "$dir/bin/kwin_wayland" --virtual --xwayland --no-lockscreen \
  --socket wayland-abac --width 1280 --height 800 --exit-with-session "$(cat "$dir/command")" \
  >"$dir/kwin.log" 2>&1 &
kwin=$!
wait $kwin
status=$(cat "$dir/status" 2>/dev/null || echo 1)
if [ ! -s "$dir/status" ]; then
  echo "on-kwin.sh: the KWin session did not run the command; KWin said:" >&2
  tail -20 "$dir/kwin.log" >&2
elif [ "$status" != 0 ]; then
  echo "on-kwin.sh: the command failed; KWin said:" >&2
  tail -20 "$dir/kwin.log" >&2
fi
while read -r pid; do
  [ "$pid" != "$kwin" ] && kill "$pid" 2>/dev/null
done <"$dir/pids" 2>/dev/null
fusermount3 -u -z "$dir/runtime/doc" 2>/dev/null
release_own_tmp
exit "$status"
