# Sourced after common.sh. The Debian system that builds a target whose cross
# compiler Debian 12 lacks (its file's "buildRoot": the release and the apt
# packages): amd64, made by debootstrap, the packages installed inside by apt.
# Kept in the cache, keyed by the release and the packages; the packages it
# holds and their versions are written to its .packages when it is made.
# The target's static Qt is built inside it (scripts/lib/in-build-root runs a
# command there); the program is built here, by this machine's CMake, through
# links that run the root's compiler and binutils there, and tested here
# under the root's qemu-user. Run as root (debootstrap, chroot, mounts).
#
#   make_build_root TARGET          prints its folder, making it if needed
#   build_root_tools TARGET BUILD_ROOT FOLDER
#                                   makes FOLDER the links to BUILD_ROOT's commands
#                                   for the target's processor (its cross compiler
#                                   and binutils), which run them there from here

make_build_root() {
  local target="$1" release packages=() key folder
  release="$(fact "$target" buildRoot.release)"
  mapfile -t packages < <(fact "$target" buildRoot.apt)
  key="$( (echo "$release amd64"; printf '%s\n' "${packages[@]}") | sha256sum | cut -c1-12)"
  folder="$cache/buildroot-$release-amd64-$key"
  debootstrap_cached "$folder" "the Debian $release amd64 build root" install_build_root_packages \
    "$release" --arch=amd64 >&2
  echo "$folder"
}

# Called by debootstrap_cached from make_build_root, whose packages it installs.
install_build_root_packages() {
  cp /etc/resolv.conf "$1/etc/resolv.conf"
  # A mount namespace of its own: /proc is gone when apt ends, whatever it did.
  unshare --mount --propagation private sh -c '
    mount -t proc proc "$1/proc" && shift && exec chroot "$@"' sh "$1" \
    "$1" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
    sh -c 'apt-get update -qq && apt-get install -y -qq --no-install-recommends "$@" && apt-get clean' \
    sh "${packages[@]}"
  chroot "$1" dpkg-query -W -f '${Package}:${Architecture} ${Version}\n' | LC_ALL=C sort >"$1/.packages"
}

build_root_tools() {
  local target="$1" build_root="$2" folder="$3" triple command
  triple="$(dpkg-architecture -A"$(fact "$target" architecture)" -qDEB_TARGET_GNU_TYPE)"
  rm -rf "$folder"
  mkdir -p "$folder"
  ln -s "$build_root" "$folder/build-root"
  for command in "$build_root/usr/bin/$triple-"*; do
    ln -s "$root/scripts/lib/in-build-root" "$folder/${command##*/}"
  done
}
