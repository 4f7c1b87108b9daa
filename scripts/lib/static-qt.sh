# Sourced after common.sh, sysroot.sh, build-root.sh and qt-source.sh. A
# static Qt built from Debian's own qt6-base source (qt-source.sh), with the
# options of dist/qt-configure-flags and the target's own file ("qtOptions")
# and the target's changes to the source ("qtPatches"), by the target's
# toolchain file. Kept in the cache, keyed by everything that makes its
# bytes: the version, the options and patches, this recipe (the code of the
# functions below that build it, not its comments), the toolchain files, the
# sysroot's list and the compiler's version.
#
#   static_qt TARGET        prints the installed Qt's folder, built if needed;
#                           it holds qt-configure-command.txt (the command as
#                           it ran) and tree.sha256 (the digest of qt_manifest).
#                           For a target built in a build root (build-root.sh),
#                           Qt is built there too, its tools (moc, rcc, uic)
#                           then from host_tools_qt, as the root's own Qt is
#                           of another version; otherwise they are the machine's.
#   host_tools_qt TARGET    prints the folder of a Qt of the same version built
#                           for the build root's own processor, only for its tools
#   qt_manifest PREFIX      what of a Qt goes into a program: the SHA-256 and
#                           path of each library, object and header
#   hold_qt_lock            holds this cache's Qt lock until the shell ends;
#                           taken before static_qt or host_tools_qt

# The recipe as it keys the cache: the functions' code as bash prints it,
# without comments, so that a comment's change builds no Qt again.
qt_recipe() {
  declare -f static_qt host_tools_qt build_qt qt_manifest
}

# Runs side by side that need the same Qt, not built yet, would build it in
# one build folder at once and break each other's build: each waits for the
# others' Qt to be built first. Outside the recipe: it changes no byte of Qt.
hold_qt_lock() {
  hold_lock "$cache/static-qt.lock"
}

qt_manifest() {
  (cd "$1" && find . -type f \( -name '*.a' -o -name '*.o' -o -name '*.obj' -o -path './include/*' \) |
    LC_ALL=C sort | xargs -d '\n' sha256sum)
}

static_qt() {
  local target="$1" toolchain options compiler flags=() toolchains configure_env=() version
  version="$(qt_version)"
  toolchain="cmake/toolchains/$target.cmake"
  options="$(fact "$target" qtOptions)"
  # The toolchain files this one includes, from the same folder.
  mapfile -t toolchains < <(sed -n 's|^include(${CMAKE_CURRENT_LIST_DIR}/\(.*\))$|cmake/toolchains/\1|p' "$toolchain")
  toolchains=("$toolchain" ${toolchains[@]+"${toolchains[@]}"})
  local sysroot_list sysroot
  sysroot_list="$(fact "$target" sysroot.packages)"
  if [ -n "$sysroot_list" ]; then
    sysroot="$(make_sysroot "$target")"
    configure_env+=(TESSARIL_SYSROOT="$sysroot")
  fi
  local in_root=() host_path=/usr host_cmake=/usr/lib/x86_64-linux-gnu/cmake build_root=""
  if [ -n "$(fact "$target" buildRoot.release)" ]; then
    build_root="$(make_build_root "$target")"
    in_root=("$root/scripts/lib/in-build-root" "$build_root")
    host_path="$(host_tools_qt "$target")"
    host_cmake="$host_path/lib/cmake"
  fi
  compiler="$(env "${configure_env[@]}" cmake -DTOOLCHAIN="$toolchain" -P scripts/lib/toolchain-compiler.cmake)"
  mapfile -t flags < <(cat dist/qt-configure-flags "$options" | grep -v -e '^#' -e '^$')
  # Changes to Qt's source that the target needs, applied in order.
  local qt_patches=() patch_options=() patch
  mapfile -t qt_patches < <(fact "$target" qtPatches)
  for patch in ${qt_patches[@]+"${qt_patches[@]}"}; do patch_options+=(--patch "$patch"); done
  local key prefix
  key="$( (echo "$version"; printf '%s\n' "${flags[@]}" "$host_path"; qt_recipe
           cat "${toolchains[@]}" ${sysroot_list:+"$sysroot_list"} ${qt_patches[@]+"${qt_patches[@]}"}
           "${in_root[@]}" "$compiler" --version | head -n 1) | sha256sum | cut -c1-12)"
  prefix="$cache/qt-$version-$target-$key"
  if [ ! -f "$prefix/.complete" ]; then
    build_qt ${build_root:+--root "$build_root"} ${patch_options[@]+"${patch_options[@]}"} \
      "$prefix" "$target" "$compiler" "${configure_env[@]}" -- \
      -DCMAKE_TOOLCHAIN_FILE="$root/$toolchain" \
      -DQT_HOST_PATH="$host_path" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" "${flags[@]}" >&2
  fi
  echo "$prefix"
}

host_tools_qt() {
  local target="$1" flags=() key version build_root prefix
  version="$(qt_version)"
  build_root="$(make_build_root "$target")"
  mapfile -t flags < <(cat dist/qt-configure-flags dist/qt-host-tools-flags | grep -v -e '^#' -e '^$')
  key="$( (echo "$version"; printf '%s\n' "${flags[@]}"; qt_recipe
           "$root/scripts/lib/in-build-root" "$build_root" g++ --version | head -n 1) | sha256sum | cut -c1-12)"
  prefix="$cache/qt-$version-host-tools-$(fact "$target" buildRoot.release)-$key"
  if [ ! -f "$prefix/.complete" ]; then
    build_qt --root "$build_root" "$prefix" "the tools of $target's build root" g++ -- "${flags[@]}" >&2
  fi
  echo "$prefix"
}

# build_qt [--root BUILD_ROOT] [--patch FILE]... PREFIX WHAT COMPILER
#          [VAR=VALUE...] -- CMAKE-OPTION...: Debian's source unpacked, the
# patches applied in order, configured with the options, built and installed
# into PREFIX, inside BUILD_ROOT if given.
build_qt() {
  local in_root=() qt_patches=()
  while true; do
    case "$1" in
      --root) in_root=("$root/scripts/lib/in-build-root" "$2"); shift 2 ;;
      --patch) qt_patches+=("$2"); shift 2 ;;
      *) break ;;
    esac
  done
  local prefix="$1" what="$2" compiler="$3" configure_env=() version sources
  shift 3
  while [ "$1" != -- ]; do configure_env+=("$1"); shift; done
  shift
  # The compiler flags below name the cache, and CMake splits flags at spaces.
  case "$cache" in
    *[[:space:]]*) echo "the cache's path has a space in it: $cache (set XDG_CACHE_HOME)" >&2; return 2 ;;
  esac
  version="$(qt_version)"
  sources="$(fetch_qt_source)"
  "$root/scripts/lib/install-deps" ninja-build patch
  # The build folder is kept until Qt is installed, so that a run that stopped
  # half-way goes on where it was.
  local work="$prefix.build"
  if [ ! -d "$work/src" ]; then
    rm -rf "$work"
    mkdir -p "$work"
    dpkg-source -q -x "$sources/qt6-base_${version#*:}.dsc" "$work/src.part" >/dev/null 2>&1
    local patch
    for patch in ${qt_patches[@]+"${qt_patches[@]}"}; do
      patch -d "$work/src.part" -p1 -s --no-backup-if-mismatch <"$root/$patch"
    done
    mv "$work/src.part" "$work/src"
  fi
  # The same source gives the same libraries wherever and whenever it is
  # built: every time stamp is the Debian release's own, and no folder of this
  # machine is compiled in. Nor is the build folder's name, which holds the
  # key: __FILE__ of Qt's sources reaches the program, whose bytes would then
  # change with a change of this recipe alone. GCC takes the last map that
  # matches.
  local reproducible_flags="-ffile-prefix-map=$cache=/tessaril-cache -ffile-prefix-map=$work=/tessaril-cache/qt-$version.build"
  configure_env+=(SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -l "$work/src/debian/changelog" -STimestamp)"
                  CFLAGS="$reproducible_flags" CXXFLAGS="$reproducible_flags")
  local command=(cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix" "$@")
  echo "Building Qt $version for $what (half an hour to an hour on two cores)..." >&2
  # Qt's configure, run again on its build folder, writes other install paths
  # into QtCore ("doc" where the first run wrote "./doc"). So a build folder
  # is configured once, from nothing, and a build that stopped after that
  # goes on with the build alone.
  if [ ! -f "$work/configured" ]; then
    rm -rf "$work/build"
    "${in_root[@]}" env "${configure_env[@]}" "${command[@]}" >"$work/configure.log" 2>&1 ||
      { tail -50 "$work/configure.log" >&2; return 1; }
    touch "$work/configured"
  fi
  "${in_root[@]}" env "${configure_env[@]}" cmake --build "$work/build" -j"$jobs" >"$work/build.log" 2>&1 ||
    { tail -50 "$work/build.log" >&2; return 1; }
  # Installed straight into the cache, where later builds find it.
  rm -rf "$prefix"
  "${in_root[@]}" cmake --install "$work/build" >/dev/null
  {
    echo "# Qt $version for $what: Debian's qt6-base_${version#*:}.dsc unpacked with"
    echo "# dpkg-source -x into the source folder below, configured by this command"
    echo "# with $("${in_root[@]}" "$compiler" --version | head -n 1),"
    echo "# then cmake --build and cmake --install on the build folder."
    printf '%q ' env "${configure_env[@]}" "${command[@]}" | sed 's/ $//'
    echo
  } >"$prefix/qt-configure-command.txt"
  qt_manifest "$prefix" | sha256sum | cut -c1-64 >"$prefix/tree.sha256"
  touch "$prefix/.complete"
  rm -rf "$work"
}
