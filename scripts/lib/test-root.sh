# Sourced after common.sh by the scripts that work in a copy of a clean Debian
# root, as root (chroot, mounts).
#
#   make_test_root RELEASE ARCH
#
# sets test_root to a clean Debian root (minbase, with apt) of that release
# and architecture, made once and kept untouched in the cache (one of another
# processor is made under qemu-user, whose binfmt rule must be on);
#
#   enter_test_root RELEASE ARCH COPY
#
# copies the cached root to COPY (an absolute path), mounted on itself, with
# the machine's resolver, /proc, /dev and a /dev/shm of its own mounted;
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

make_test_root() {
  test_root="$cache/root-$1-$2"
  debootstrap_cached "$test_root" "a clean Debian $1 $2 root" empty_apt_cache "$1" --arch="$2"
}

empty_apt_cache() {
  rm -rf "$1"/var/cache/apt/archives/*.deb
  # A root is kept for its tests long after it is made, and a testing
  # release's Release file is valid for a week only: apt in the root would
  # otherwise refuse that release's packages once the week is over.
  echo 'Acquire::Check-Valid-Until "false";' >"$1/etc/apt/apt.conf.d/99tessaril-test-root"
}

enter_test_root() {
  make_test_root "$1" "$2"
  cp -a "$test_root" "$3"
  cp /etc/resolv.conf "$3/etc/resolv.conf"
  # The copy is made a mount of its own: inside, / is then a mount point, which
  # a private mount namespace there (a build root's, unshare --propagation
  # private) needs.
  mount --bind "$3" "$3" && test_root_mounts+=("$3")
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
