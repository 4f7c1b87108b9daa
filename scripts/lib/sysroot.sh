# Sourced after common.sh. The Debian sysroot a target compiles and links
# against (its file's "sysroot": the release and the list of packages): the
# packages unpacked (not installed) by debootstrap's first stage, absolute
# symbolic links made relative so that they stay inside. Kept in the cache,
# keyed by the release, the list and the architecture; the packages it holds
# and their versions are written to its .packages when it is made.
#
#   make_sysroot TARGET        prints its folder, making it if needed
#   sysroot_packages SYSROOT   the packages it holds, as a .buildinfo lists them

make_sysroot() {
  local target="$1" release list arch key folder
  release="$(fact "$target" sysroot.release)"
  list="$(fact "$target" sysroot.packages)"
  arch="$(fact "$target" architecture)"
  key="$( (echo "$release $arch"; cat "$list") | sha256sum | cut -c1-12)"
  folder="$cache/sysroot-$target-$key"
  debootstrap_cached "$folder" "the Debian $release $arch sysroot" unpack_sysroot "$release" \
    --foreign --arch="$arch" --include="$(grep -v -e '^#' -e '^$' "$list" | paste -sd,)" >&2
  echo "$folder"
}

# debootstrap's first stage unpacks only the base system; every fetched
# package is wanted here, and none of them needs configuring to be linked
# against. Absolute symbolic links are made relative, to stay inside.
unpack_sysroot() {
  local deb
  for deb in "$1"/var/cache/apt/archives/*.deb; do
    dpkg-deb -x "$deb" "$1"
  done
  rm -rf "$1"/var/cache/apt/archives/*.deb
  find "$1"/usr "$1"/lib* -type l -lname '/*' -print0 |
    while IFS= read -r -d '' link; do
      ln -sfr "$1$(readlink "$link")" "$link"
    done
}

# debootstrap's own list of the packages it fetched names each file as
# Debian's archive does: PACKAGE_VERSION_ARCH.deb, an epoch's colon as %3a.
sysroot_packages() {
  sed 's|.* .*/\([^/_]*\)_\([^_]*\)_\([^_]*\)\.deb$|\1:\3 (= \2)|; s/%3a/:/' "$1/debootstrap/debpaths" |
    LC_ALL=C sort
}
