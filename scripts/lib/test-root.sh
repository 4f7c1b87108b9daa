# Sourced by the scripts that work in a copy of a clean Debian root made by
# scripts/make-test-root, as root (chroot, mounts). Run from the checkout.
#
#   enter_test_root RELEASE ARCH COPY
#
# copies the cached root to COPY (an absolute path) with the machine's
# resolver, /proc, /dev and a /dev/shm of its own mounted;
#
#   mount_in_test_root COPY FOLDER
#
# mounts the machine's FOLDER at the same place in COPY;
#
#   leave_test_root [COPY]
#
# ends whatever still runs in COPY, undoes the mounts (of every root entered,
# in reverse order) and removes COPY, never reaching into a mount left there.

test_root_mounts=()

enter_test_root() {
  local clean
  clean="$(scripts/make-test-root "$1" "$2" | tail -n 1)"
  cp -a "$clean" "$3"
  cp /etc/resolv.conf "$3/etc/resolv.conf"
  mount -t proc proc "$3/proc" && test_root_mounts+=("$3/proc")
  mount --bind /dev "$3/dev" && test_root_mounts+=("$3/dev")
  mount -t tmpfs tmpfs "$3/dev/shm" && test_root_mounts+=("$3/dev/shm")
}

mount_in_test_root() {
  mkdir -p "$1$2"
  mount --bind "$2" "$1$2" && test_root_mounts+=("$1$2")
}

leave_test_root() {
  local copy="${1:-}" proc i
  if [ -n "$copy" ] && [ -d "$copy" ]; then
    # What a test left running there (a Wine server, an office suite) is ended
    # by its process id, so that nothing holds the mounts.
    for proc in /proc/[0-9]*; do
      if [ "$(readlink "$proc/root" 2>/dev/null)" = "$copy" ]; then
        kill -9 "${proc#/proc/}" 2>/dev/null || true
      fi
    done
  fi
  for ((i = ${#test_root_mounts[@]} - 1; i >= 0; i--)); do
    umount -l "${test_root_mounts[i]}" 2>/dev/null || true
  done
  test_root_mounts=()
  [ -z "$copy" ] || rm -rf --one-file-system "$copy"
}
