# Sourced by the desktop session runners, in their private mount namespace: gives
# the session a /tmp of its own, so that its X display, sockets and lock files meet
# no other test's. A tree of files under the old /tmp (a clone built there, the
# command's folder, a folder on PATH) stays reachable: the old /tmp is held under
# /run and those folders are bound back in.
#   own_tmp PATH...    before the session starts
#   release_own_tmp    at the end
own_tmp() {
  local kept=() path top on_path
  IFS=: read -ra on_path <<<"$PATH"
  for path in "$PWD" "$@" "${on_path[@]}"; do
    case "$path" in /tmp/*) kept+=("${path#/tmp/}") ;; esac
  done
  mount --make-rprivate /
  own_tmp_held=$(mktemp -d /run/abac-desktop-tmp.XXXXXX)
  mount --bind /tmp "$own_tmp_held"
  mount -t tmpfs tmpfs /tmp
  for path in "${kept[@]}"; do
    top=${path%%/*}
    [ -e "/tmp/$top" ] && continue
    if [ -d "$own_tmp_held/$top" ]; then
      mkdir -p "/tmp/$top" && mount --bind "$own_tmp_held/$top" "/tmp/$top"
    fi
  done
  mkdir -m1777 /tmp/.X11-unix /tmp/.ICE-unix
}

release_own_tmp() {
  umount -l "$own_tmp_held" 2>/dev/null && rmdir "$own_tmp_held"
}
