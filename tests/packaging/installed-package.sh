#!/usr/bin/env bash
# Builds the Debian package from a finished build tree, unpacks it into a temporary
# root and checks what a user of the installed package meets: the commands on PATH,
# the window program where abac looks for it, the menu entry, the AppStream data,
# the icon, the manual page and the user's guide.
#   installed-package.sh BUILD_DIR VERSION
set -uo pipefail
# The messages checked below are the English ones, whatever the language of the session.
export LANGUAGE=en
build=$1
version=$2
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack could not build the package" >&2
  exit 1
fi
deb="$work/out/abac_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls "$work/out" >&2; echo "FAIL: no package named $(basename "$deb")" >&2; exit 1; }

[ "$(dpkg-deb -f "$deb" Package)" = abac ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6core6 libqt6widgets6 libxcb1; do
  [[ $depends == *"$library "* || $depends == *"$library," || $depends == *"$library" ]] ||
    fail "Depends lacks $library (dpkg-shlibdeps): $depends"
done

# Help opens the guide with xdg-open and the desktop's PDF viewer.
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ $recommends == *xdg-utils* && $recommends == *pdf-viewer* ]] ||
  fail "Recommends lacks what Help needs (xdg-utils, a PDF viewer): $recommends"

# Debian's own package checks: errors and warnings fail (root is told it should not
# run lintian; that line is not a finding).
findings=$(lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1)
status=$?
findings=$(grep -v 'running with root privileges' <<<"$findings")
[ $status -eq 0 ] && [ -z "$findings" ] || fail "lintian (status $status): $findings"

root="$work/root"
dpkg -x "$deb" "$root"
grep -q '/usr/share/common-licenses/GPL-3' "$root/usr/share/doc/abac/copyright" 2>/dev/null ||
  fail "no copyright file naming the GPL in usr/share/doc/abac"
zcat "$root/usr/share/doc/abac/changelog.gz" 2>/dev/null | head -n 1 | grep -q "^abac ($version) " ||
  fail "the changelog does not begin with version $version"
abac="$root/usr/bin/abac"
[ -x "$root/usr/libexec/abac/abac-window" ] || fail "abac-window is not in usr/libexec/abac"
[ -x "$root/usr/libexec/abac/abac-call" ] || fail "abac-call is not in usr/libexec/abac"

export XDG_CONFIG_HOME="$work/config"
[ "$("$abac" --version)" = "abac $version" ] || fail "installed abac --version: $("$abac" --version 2>&1)"
answer=$("$abac" --calculate '2*21' 2>&1)
[ "$answer" = 42 ] || fail "installed abac --calculate '2*21' gave '$answer'"
# The catalogues, where the programs find them from bin and from libexec.
for language in en $(grep -v '^#' "$source/translations/LINGUAS"); do
  [ -f "$root/usr/share/abac/translations/abac_$language.qm" ] ||
    fail "no catalogue abac_$language.qm in usr/share/abac/translations"
done
help=$(LANG=C.UTF-8 "$abac" --help 2>&1)
[[ $help == "Usage: abac [OPTION]"* ]] || fail "installed abac --help shows no text: ${help:0:80}"
[[ $recommends == *qt6-translations-l10n* ]] ||
  fail "Recommends lacks Qt's own catalogues (qt6-translations-l10n): $recommends"
# Without a display it is abac-window that answers, so abac found it in libexec.
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$abac" 2>&1 </dev/null)
status=$?
[ $status -eq 1 ] && [[ $message == *"no X11 display"* ]] ||
  fail "installed abac did not start abac-window (status $status): $message"

# The session bus starts the installed window program, by its installed path.
service="$root/usr/share/dbus-1/services/org.abac.Abac.service"
grep -qx 'Name=org.abac.Abac' "$service" 2>/dev/null || fail "no D-Bus activation file for org.abac.Abac"
[ "$(sed -n 's/^Exec=//p' "$service" 2>/dev/null)" = /usr/libexec/abac/abac-window ] ||
  fail "the D-Bus activation file does not run /usr/libexec/abac/abac-window"

grep -q '<interface name="org.abac.Abac">' "$root/usr/share/dbus-1/interfaces/org.abac.Abac.xml" \
  2>/dev/null || fail "no D-Bus interface description in usr/share/dbus-1/interfaces"

# The helper that reaches the running calculator is found in libexec too.
message=$(DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent "$abac" --show 2>&1)
[[ $message == *"no running calculator can be reached"* ]] ||
  fail "installed abac --show did not start abac-call: $message"
# The menu entry starts the window program itself, by its installed path.
desktop="$root/usr/share/applications/org.abac.Abac.desktop"
menu_exec=$(sed -n 's/^Exec=//p' "$desktop" | head -n 1)
[ "$menu_exec" = /usr/libexec/abac/abac-window ] ||
  fail "the menu entry does not run /usr/libexec/abac/abac-window: $menu_exec"
grep -qx 'Exec=/usr/libexec/abac/abac-window --preferences' "$desktop" ||
  fail "the menu entry's preferences action does not run the window program"
# On the display and session bus the runner gives: the calculator started as the menu
# starts it waits in the background and answers abac --show.
if [ -n "${DISPLAY:-}" ] && [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  # Past the welcome, which would hold the preferences below it.
  mkdir -p "$XDG_CONFIG_HOME/abac"
  printf '[General]\nFirst%%20Time%%20Use=No\n' >"$XDG_CONFIG_HOME/abac/abac.conf"
  "$root$menu_exec" >"$work/window.log" 2>&1 &
  window=$!
  shown=0
  # The bounds of the waits below are for a busy machine: only a failure meets them.
  for _ in $(seq 300); do
    if "$abac" --show >/dev/null 2>&1; then
      shown=1
      break
    fi
    sleep 0.2
  done
  [ $shown = 1 ] || fail "the installed calculator did not answer abac --show: $(cat "$work/window.log")"

  # Its windows are the menu entry's: the class the entry names, and an icon.
  wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
  [ -n "$wm_class" ] || fail "the menu entry has no StartupWMClass"
  "$abac" --preferences >/dev/null 2>&1 || fail "installed abac --preferences"
  preferences=""
  for _ in $(seq 600); do
    preferences=$(xdotool search --onlyvisible --name '^Abac Preferences$' 2>/dev/null | head -n 1)
    [ -n "$preferences" ] && break
    sleep 0.1
  done
  if [ -z "$preferences" ]; then
    fail "the installed abac --preferences showed no preferences window"
  else
    properties=$(xprop -id "$preferences" WM_CLASS _NET_WM_ICON 2>&1)
    [[ $properties == *"WM_CLASS(STRING) = "*", \"$wm_class\""* ]] ||
      fail "the preferences' WM_CLASS is not the menu entry's $wm_class: $properties"
    [[ $properties == *"_NET_WM_ICON(CARDINAL) = "* ]] || fail "the preferences have no window icon"

    # Start at login, as the user turns it on there, writes an entry the desktop skips
    # once the package is gone.
    for _ in $(seq 600); do
      [ "$(xdotool getwindowfocus 2>/dev/null)" = "$preferences" ] && break
      sleep 0.1
    done
    # A mnemonic clicks its box a moment later, as a button shows it pressed first.
    xdotool key alt+l
    sleep 0.5
    xdotool key Return
    entry="$XDG_CONFIG_HOME/autostart/org.abac.Abac.desktop"
    for _ in $(seq 600); do
      [ -f "$entry" ] && break
      sleep 0.1
    done
    installed_window=$(readlink -f "$root/usr/libexec/abac/abac-window")
    if [ ! -f "$entry" ]; then
      fail "Start Abac at login wrote no entry"
    else
      desktop-file-validate "$entry" || fail "desktop-file-validate of the login entry"
      [ "$(sed -n 's/^Exec=//p' "$entry")" = "$installed_window" ] ||
        fail "the login entry does not start the installed window program: $(cat "$entry")"
      [ "$(sed -n 's/^TryExec=//p' "$entry")" = "$installed_window" ] ||
        fail "the login entry has no TryExec for the installed window program: $(cat "$entry")"
    fi
  fi
  kill "$window" 2>/dev/null
  wait "$window" 2>/dev/null
fi

desktop-file-validate "$desktop" || fail "desktop-file-validate"
[ "$(sed -n 's/^TryExec=//p' "$desktop")" = /usr/libexec/abac/abac-window ] ||
  fail "the menu entry's TryExec is not the installed window program"
# Launchers that start it over the bus find the service named like the entry.
grep -qx 'DBusActivatable=true' "$desktop" || fail "the menu entry is not D-Bus activatable"
[ -f "$root/usr/share/dbus-1/services/org.abac.Abac.service" ] ||
  fail "no D-Bus service file for the D-Bus activatable entry"
grep -qx 'Categories=Utility;Calculator;' "$desktop" || fail "menu categories"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"
png="$root/usr/share/icons/hicolor/48x48/apps/$icon.png"
if [ -f "$png" ]; then
  # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
  size=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$size" = 48x48 ] || fail "the PNG icon is $size"
else
  fail "no 48 px icon $icon"
fi

metainfo="$root/usr/share/metainfo/org.abac.Abac.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }
# Menus and software centres show them in every language that ships.
for language in $(grep -v '^#' "$source/translations/LINGUAS"); do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || fail "the menu entry has no $key[$language]"
  done
  [ "$(grep -c "^Name\[$language\]=." "$desktop")" = 2 ] ||
    fail "the menu entry's actions have no Name[$language]"
  grep -q "<summary xml:lang=\"$language\">" "$metainfo" ||
    fail "the AppStream data has no summary in $language"
  [ "$(grep -c "<li xml:lang=\"$language\">" "$metainfo")" = 4 ] ||
    fail "the AppStream description's list is not in $language"
  grep -q "<p xml:lang=\"$language\">" "$metainfo" ||
    fail "the AppStream description is not in $language"
done
grep -q '<launchable type="desktop-id">org.abac.Abac.desktop</launchable>' "$metainfo" ||
  fail "the AppStream component does not launch the desktop file"
grep -q "<release version=\"$version\"" "$metainfo" || fail "AppStream release is not $version"

service="$root/usr/share/dbus-1/services/org.abac.Abac.service"
grep -qx 'Name=org.abac.Abac' "$service" && grep -qx 'Exec=/usr/libexec/abac/abac-window' "$service" ||
  fail "the D-Bus activation file does not start the installed window program"

manual="$root/usr/share/man/man1/abac.1.gz"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >"$work/abac.txt")
[ -z "$warnings" ] || fail "man --warnings: $warnings"
# What Abac reads from the environment and keeps in files has its entry.
for entry in XDG_CONFIG_HOME XDG_STATE_HOME '$XDG_CONFIG_HOME/abac/abac.conf' \
  '$XDG_STATE_HOME/abac/history' '$XDG_CONFIG_HOME/autostart/org.abac.Abac.desktop' \
  /usr/share/abac/ReadMe.pdf; do
  grep -qxF "       $entry" "$work/abac.txt" || fail "the manual page has no entry for $entry"
done
# Every option that --help lists has its entry in the manual page.
for option in $("$abac" --help | grep -oE '^ +(-[a-zA-Z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+'); do
  grep -qE "^ {7}(-[a-z], )?$option\b" "$work/abac.txt" ||
    fail "the manual page has no entry for $option"
done

# Help opens the user's guide, which the window program finds from libexec/abac.
guide="$root/usr/share/abac/ReadMe.pdf"
pdfinfo "$guide" >/dev/null 2>&1 || fail "the user's guide is not a readable PDF at usr/share/abac/ReadMe.pdf"

if [ $failures -gt 0 ]; then
  echo "$failures check(s) of the installed package failed" >&2
  exit 1
fi
echo "installed package $(basename "$deb") checked"
