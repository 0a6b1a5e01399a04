#!/usr/bin/env bash
# Runs a command with a small, empty file system of its own: a 4 MiB tmpfs mounted in a
# mount namespace that only this command sees, its folder in $ABAC_SMALL_DISK. Tests
# fill it to meet a full disk without filling the machine's. Needs root, or user
# namespaces for an ordinary user.
set -u
if [ "${1:-}" != --inside ]; then
  as_root=()
  [ "$(id -u)" -ne 0 ] && as_root=(--map-root-user)
  exec unshare --mount --propagation private "${as_root[@]}" "$0" --inside "$@"
fi
shift
dir=$(mktemp -d)
if ! mount -t tmpfs -o size=4m,mode=0755 abac-small-disk "$dir"; then
  echo "on-small-disk.sh: cannot mount a tmpfs at $dir" >&2
  rmdir "$dir"
  exit 1
fi
ABAC_SMALL_DISK=$dir "$@"
status=$?
umount "$dir"
rmdir "$dir"
exit $status
