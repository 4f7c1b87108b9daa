# Sourced after common.sh: readies a target's build.
#
#   prepare_target [--core] TARGET
#
# installs what the target needs (--core: what its number core's tests need)
# and exports what its CMake presets read: TESSARIL_SYSROOT for a target with
# a sysroot, TESSARIL_QT_PREFIX for one built against a static Qt (not with
# --core, as the number core needs no Qt) with TESSARIL_QT_SOURCE, Debian's
# source of that Qt unpacked (its licence texts travel with the program),
# and TESSARIL_QT_HOST_PATH for one
# whose Qt tools are built for its build root. For a target built inside a build
# root ("buildRoot"), makes it, sets in_target to the command that runs
# CMake's configure and build there, and exports TESSARIL_EMULATOR, the root's
# qemu-user by which its tests run here; otherwise in_target is empty and
# CMake runs here.
source "$root/scripts/lib/sysroot.sh"
source "$root/scripts/lib/static-qt.sh"
source "$root/scripts/lib/build-root.sh"
source "$root/scripts/lib/package-source.sh"

prepare_target() {
  local core=()
  if [ "$1" = --core ]; then core=(--core); shift; fi
  install_deps "${core[@]}" "$1"
  in_target=()
  if [ -n "$(fact "$1" buildRoot.release)" ]; then
    make_build_root "$1"
    in_target=(in_build_root)
    # Its tests run here, under the root's own qemu-user (a static program).
    export TESSARIL_EMULATOR="$build_root$(fact "$1" buildRoot.emulator)"
    # The Qt catalogues a self-contained program carries are this machine's,
    # of the Qt version built; the build root's own Qt is of another.
    mkdir -p "$build_root/usr/share/qt6/translations"
    cp -a /usr/share/qt6/translations/. "$build_root/usr/share/qt6/translations/"
  fi
  if [ -n "$(fact "$1" sysroot.release)" ]; then
    make_sysroot "$1"
    export TESSARIL_SYSROOT="$sysroot"
  fi
  if [ ${#core[@]} -eq 0 ] && [ -n "$(fact "$1" qtOptions)" ]; then
    static_qt "$1"
    export TESSARIL_QT_PREFIX="$qt_prefix"
    unpack_qt_source
    export TESSARIL_QT_SOURCE="$qt_source_tree"
    # A build root's cross build runs the tools of a Qt built for the root.
    if [ ${#in_target[@]} -gt 0 ]; then export TESSARIL_QT_HOST_PATH="$qt_host"; fi
  fi
}
