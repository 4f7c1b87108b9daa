# Sourced after common.sh. The Debian system that builds a target whose cross
# compiler Debian 12 lacks (its file's "buildRoot": the release and the apt
# packages): amd64, made by debootstrap, the packages installed inside by apt.
# Kept in the cache, keyed by the release and the packages; the packages it
# holds and their versions are written to its .packages when it is made.
# CMake, the compiler and qemu-user then run inside it, with the checkout
# mounted at the same path, so that build folders name the same files in and
# out. Run as root (debootstrap, chroot, mounts).
#
#   make_build_root TARGET       sets build_root to its folder, making it if needed
#   in_build_root COMMAND...     runs COMMAND in build_root, in the checkout

make_build_root() {
  local target="$1" release packages=() key
  release="$(fact "$target" buildRoot.release)"
  mapfile -t packages < <(fact "$target" buildRoot.apt)
  key="$( (echo "$release amd64"; printf '%s\n' "${packages[@]}") | sha256sum | cut -c1-12)"
  build_root="$cache/buildroot-$release-amd64-$key"
  [ -f "$build_root/.complete" ] && return 0

  "$root/scripts/lib/install-deps" debootstrap
  mkdir -p "$cache"
  rm -rf "$build_root.part"
  echo "Making the Debian $release amd64 build root..." >&2
  # Debian 12's debootstrap knows no release after trixie by name; sid's
  # script makes every newer one.
  local script=/usr/share/debootstrap/scripts/$release
  [ -e "$script" ] || script=/usr/share/debootstrap/scripts/sid
  debootstrap --variant=minbase --arch=amd64 "$release" "$build_root.part" \
    http://deb.debian.org/debian "$script" >"$build_root.log" 2>&1 ||
    { tail -20 "$build_root.log" >&2; return 1; }
  cp /etc/resolv.conf "$build_root.part/etc/resolv.conf"
  # A mount namespace of its own: /proc is gone when apt ends, whatever it did.
  unshare --mount --propagation private sh -c '
    mount -t proc proc "$1/proc" && shift && exec chroot "$@"' sh "$build_root.part" \
    "$build_root.part" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
    sh -c 'apt-get update -qq && apt-get install -y -qq --no-install-recommends "$@" && apt-get clean' \
    sh "${packages[@]}" >>"$build_root.log" 2>&1 ||
    { tail -20 "$build_root.log" >&2; return 1; }
  chroot "$build_root.part" dpkg-query -W -f '${Package}:${Architecture} ${Version}\n' |
    LC_ALL=C sort >"$build_root.part/.packages"
  rm -f "$build_root.log"
  touch "$build_root.part/.complete"
  rm -rf "$build_root"
  mv "$build_root.part" "$build_root"
}

in_build_root() {
  mkdir -p "$build_root$root"
  # Of the caller's environment only the jobs' numbers go in.
  unshare --mount --propagation private sh -c '
    mount --bind "$2" "$1$2" && mount -t proc proc "$1/proc" && shift 2 && exec chroot "$@"' sh \
    "$build_root" "$root" "$build_root" env -i PATH=/usr/bin:/bin HOME=/tmp LANG=C.UTF-8 \
    CMAKE_BUILD_PARALLEL_LEVEL="$CMAKE_BUILD_PARALLEL_LEVEL" CTEST_PARALLEL_LEVEL="$CTEST_PARALLEL_LEVEL" \
    sh -c 'cd "$1" && shift && exec "$@"' sh "$root" "$@"
}
