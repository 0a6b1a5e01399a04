#!/usr/bin/env bash
# Runs a command on a session bus and an Xvfb display of its own, with a runtime folder
# of its own, as a login session has: what the bus's services and the programs keep
# there (the calculator's locks, named after this bus) goes with the session.
set -u
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
dbus-run-session -- "$(dirname "$0")/with-xvfb.sh" "$@"
status=$?
rm -rf "$runtime"
exit $status
