# Sourced after common.sh. Debian's source of the Qt that the static targets
# build: the version of the installed qt6-base-dev (whose moc and rcc the
# cross builds use), its source package fetched through apt once, and that
# package unpacked once, where the build reads Qt's licence texts from. Each
# is kept in the cache; none of them changes what a built Qt holds beyond its
# version, so this file is no part of what keys a cached Qt.
#
#   qt_version               prints Debian's version of qt6-base, as installed
#                            (install_deps installs qt6-base-dev)
#   fetch_qt_source          prints the folder holding Debian's source package,
#                            fetching it first if needed
#   unpack_qt_source SOURCES prints the folder of that package unpacked, unpacking
#                            it first if needed

qt_version() {
  dpkg-query -W -f='${source:Version}' "qt6-base-dev:$(dpkg --print-architecture)"
}

# A deb-src entry beside each of the system's own deb entries, unless one is there.
enable_debian_sources() {
  grep -rqs -e '^deb-src' -e '^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/ && return 0
  local list=/etc/apt/sources.list.d/tessaril-deb-src.sources f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed -n '/^Types:.*\bdeb\b/,/^$/p' "$f"
  done | sed 's/^Types:.*/Types: deb-src/' >"$list.new" || true
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"${list%.sources}.list"
  fi
  mv "$list.new" "$list"
  # The same turn as scripts/lib/install-deps takes: update does not wait for the lists lock.
  flock --timeout 1200 /var/lock/tessaril-install-deps apt-get update -qq
}

# Each step is checked here, as the callers run it in a command substitution,
# where set -e does not reach.
fetch_qt_source() {
  local version sources
  version="$(qt_version)" || return 1
  sources="$cache/qt6-base-$version-source"
  if [ ! -f "$sources/qt6-base_${version#*:}.dsc" ]; then
    "$root/scripts/lib/install-deps" dpkg-dev xz-utils >&2 || return 1
    enable_debian_sources >&2 || return 1
    mkdir -p "$sources.part" || return 1
    (cd "$sources.part" && apt-get source --download-only -qq "qt6-base=$version" >/dev/null 2>&1) || return 1
    rm -rf "$sources" && mv "$sources.part" "$sources" || return 1
  fi
  echo "$sources"
}

unpack_qt_source() {
  local sources="$1" version tree part
  version="$(qt_version)" || return 1
  tree="$cache/qt6-base-$version-unpacked"
  if [ ! -f "$tree/debian/changelog" ]; then
    # Each run unpacks into a folder of its own; when two run at once, the
    # first one moved into place stays.
    part="$(mktemp -d "$tree.XXXXXX")" || return 1
    dpkg-source -q -x "$sources/qt6-base_${version#*:}.dsc" "$part/src" >/dev/null 2>&1 || return 1
    [ -f "$tree/debian/changelog" ] || rm -rf "$tree"
    mv -T "$part/src" "$tree" 2>/dev/null || true
    rm -rf "$part"
    [ -f "$tree/debian/changelog" ] || return 1
  fi
  echo "$tree"
}
