#!/usr/bin/env bash
# Runs a command on a session bus and an Xvfb display of its own.
exec dbus-run-session -- "$(dirname "$0")/with-xvfb.sh" "$@"
