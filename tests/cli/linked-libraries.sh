#!/usr/bin/env bash
# The command line starts fast because of what it does not load: abac links neither
# the GUI nor the D-Bus libraries (abac --calculate is a filter for scripts), and
# abac-call, which reaches the running calculator, no GUI library. The window program,
# where given, loads GIO only on GNOME, where its hot key needs GNOME's settings.
# Usage: linked-libraries.sh path/to/abac path/to/abac-call [path/to/abac-window]
set -u
status=0
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
check() {
  local program=$1 wanted=$2 banned=$3 libraries
  libraries=$(needed "$program")
  if ! grep -q -E "$wanted" <<<"$libraries"; then
    echo "$(basename "$program") does not link $wanted; readelf found: $libraries"
    status=1
  fi
  if grep -E "$banned" <<<"$libraries"; then
    echo "$(basename "$program") must not link the libraries above"
    status=1
  fi
}
check "$1" 'libQt6Core' 'libQt6(Gui|Widgets|DBus)|libdbus|libX|libxcb'
check "$2" 'libQt6DBus' 'libQt6(Gui|Widgets)|libX|libxcb'
[ $# -lt 3 ] || check "$3" 'libQt6Widgets' 'libgio|libgobject'
exit $status
