#!/usr/bin/env bash
# Runs a command where a screen reader is running: on the session bus that it is
# started on (tests/shell/with-session.sh), the accessibility bus is launched and told
# that a screen reader listens, as Orca tells it, so that programs started from the
# command expose their accessible tree over AT-SPI.
set -u
# The bus launcher puts its socket in the runtime folder (else in ~/.cache, one for
# every session at once) and keeps the flags in the desktop's settings (in memory
# here, so that a test leaves the user's own as they were).
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
dbus-update-activation-environment XDG_RUNTIME_DIR="$runtime" GSETTINGS_BACKEND=memory
status=1
for flag in IsEnabled ScreenReaderEnabled; do
  dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status "string:$flag" \
    variant:boolean:true >/dev/null ||
    { echo "with-accessibility: no accessibility bus" >&2; rm -rf "$runtime"; exit 1; }
done
address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress | tr -d ' ')
# The registry that programs and readers meet at starts on the first call; readers
# give up on a call after a moment, so it is started before them.
if gdbus call --address "$address" --timeout 20 --dest org.a11y.atspi.Registry \
  --object-path /org/a11y/atspi/registry \
  --method org.a11y.atspi.Registry.GetRegisteredEvents >/dev/null; then
  "$@"
  status=$?
else
  echo "with-accessibility: the accessibility registry does not start at $address" >&2
fi
rm -rf "$runtime"
exit $status
