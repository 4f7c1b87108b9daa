# Sourced after common.sh. The Debian system that builds a target whose cross
# compiler Debian 12 lacks (its file's "buildRoot": the release and the apt
# packages): amd64, made by debootstrap, the packages installed inside by apt.
# Kept in the cache, keyed by the release and the packages; the packages it
# holds and their versions are written to its .packages when it is made.
# CMake, the compiler and qemu-user then run inside it, with the checkout and
# the cache mounted at the same paths, so that build folders name the same
# files in and out. Run as root (debootstrap, chroot, mounts).
#
#   make_build_root TARGET       sets build_root to its folder, making it if needed
#   in_build_root COMMAND...     runs COMMAND in build_root, in the current folder
#                                (inside the checkout or the cache)

make_build_root() {
  local target="$1" release packages=() key
  release="$(fact "$target" buildRoot.release)"
  mapfile -t packages < <(fact "$target" buildRoot.apt)
  key="$( (echo "$release amd64"; printf '%s\n' "${packages[@]}") | sha256sum | cut -c1-12)"
  build_root="$cache/buildroot-$release-amd64-$key"
  build_root_packages=("${packages[@]}")
  debootstrap_cached "$build_root" "the Debian $release amd64 build root" install_build_root_packages \
    "$release" --arch=amd64
}

install_build_root_packages() {
  cp /etc/resolv.conf "$1/etc/resolv.conf"
  # A mount namespace of its own: /proc is gone when apt ends, whatever it did.
  unshare --mount --propagation private sh -c '
    mount -t proc proc "$1/proc" && shift && exec chroot "$@"' sh "$1" \
    "$1" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
    sh -c 'apt-get update -qq && apt-get install -y -qq --no-install-recommends "$@" && apt-get clean' \
    sh "${build_root_packages[@]}"
  chroot "$1" dpkg-query -W -f '${Package}:${Architecture} ${Version}\n' | LC_ALL=C sort >"$1/.packages"
}

in_build_root() {
  mkdir -p "$build_root$root" "$build_root$cache"
  # The checkout and the cache (sysroot, Qt) are mounted at the same paths.
  # Of the caller's environment only the jobs' numbers, what the presets
  # read (TESSARIL_*) and the date packages are stamped with go in.
  local passed=() name
  for name in "${!TESSARIL_@}" ${SOURCE_DATE_EPOCH:+SOURCE_DATE_EPOCH}; do passed+=("$name=${!name}"); done
  unshare --mount --propagation private sh -c '
    mount --bind "$2" "$1$2" && mount --bind "$3" "$1$3" && mount -t proc proc "$1/proc" &&
    shift 3 && exec chroot "$@"' sh \
    "$build_root" "$root" "$cache" "$build_root" env -i PATH=/usr/bin:/bin HOME=/tmp LANG=C.UTF-8 \
    CMAKE_BUILD_PARALLEL_LEVEL="$CMAKE_BUILD_PARALLEL_LEVEL" CTEST_PARALLEL_LEVEL="$CTEST_PARALLEL_LEVEL" \
    "${passed[@]}" sh -c 'cd "$1" && shift && exec "$@"' sh "$PWD" "$@"
}
