# Sourced after common.sh: readies a target's build on this machine.
#
#   prepare_target [--core] TARGET
#
# installs what the target needs through apt (--core: what its number core's
# tests need) and makes what it builds against: its sysroot, its build root,
# its static Qt (not with --core, as the number core needs no Qt) with
# Debian's source of that Qt unpacked (the licence texts travel with the
# program). Writes what it made into build-provision/PRESET.cmake, the file
# that the target's CMake presets name as their toolchain file (PRESET is
# TARGET, or TARGET-core with --core): the paths as CMake cache entries, then
# the target's own toolchain file. For a target whose compiler only its build
# root has ("buildRoot"), makes build-provision/PRESET.tools, the links
# through which CMake here runs the root's compiler and binutils.
source "$root/scripts/lib/sysroot.sh"
source "$root/scripts/lib/build-root.sh"
source "$root/scripts/lib/qt-source.sh"
source "$root/scripts/lib/static-qt.sh"

prepare_target() {
  local core=() preset
  if [ "$1" = --core ]; then core=(--core); shift; fi
  local target="$1"
  preset="$target${core:+-core}"
  install_deps "${core[@]}" "$target"
  local entries=() build_root="" sysroot=""
  if [ -n "$(fact "$target" buildRoot.release)" ]; then
    build_root="$(make_build_root "$target")"
    build_root_tools "$target" "$build_root" "$root/build-provision/$preset.tools"
    entries+=("TESSARIL_BUILD_ROOT PATH $build_root The Debian system the compiler runs in")
  fi
  if [ -n "$(fact "$target" sysroot.release)" ]; then
    sysroot="$(make_sysroot "$target")"
    entries+=("TESSARIL_SYSROOT PATH $sysroot Debian sysroot")
  fi
  if [ -n "$(fact "$target" buildRoot.emulator)" ]; then
    # Its tests run here, under the root's own qemu-user (a static program).
    entries+=("CMAKE_CROSSCOMPILING_EMULATOR STRING $build_root$(fact "$target" buildRoot.emulator);-L;$sysroot The build root's qemu-user")
  fi
  if [ ${#core[@]} -eq 0 ]; then
    # The desk's libraries, for a program of another processor run here; and
    # libdbus-1, which no DT_NEEDED names: Qt opens it when the desk has it,
    # to speak to the accessibility bus that the screen-reader test reads.
    if [ "$(fact "$target" foreignArchitecture)" = true ] && [ "$(fact "$target" kind)" = portable ]; then
      local arch
      arch="$(fact "$target" architecture)"
      scripts/lib/install-deps $(scripts/lib/check-elf --packages | sed "s/\$/:$arch/") "libdbus-1-3:$arch"
    fi
    if [ -n "$(fact "$target" qtOptions)" ]; then
      local qt_prefix qt_sources qt_source_tree
      qt_prefix="$(hold_qt_lock && static_qt "$target")"
      qt_sources="$(fetch_qt_source)"
      qt_source_tree="$(unpack_qt_source "$qt_sources")"
      entries+=("CMAKE_PREFIX_PATH PATH $qt_prefix The static Qt"
                "TESSARIL_QT_SOURCE PATH $qt_source_tree Debian's qt6-base source of the static Qt, unpacked"
                "TESSARIL_QT_SOURCE_PACKAGE PATH $qt_sources Debian's qt6-base source package of the static Qt")
      # The Qt whose tools built a build root's static Qt, for the record of
      # how the program was made; the program's own are this machine's.
      if [ -n "$(fact "$target" buildRoot.release)" ]; then
        local qt_host
        qt_host="$(hold_qt_lock && host_tools_qt "$target")"
        entries+=("TESSARIL_QT_HOST_TOOLS PATH $qt_host The Qt whose tools built the static Qt")
      fi
    fi
  fi
  write_provision_file "$target" "build-provision/$preset.cmake" "${entries[@]}"
}

# write_provision_file TARGET FILE "NAME TYPE VALUE DOC"...: the entries
# forced into the cache at every configure, as -D would, then the target's
# toolchain file if it has one, and for a target with a build root
# cmake/build-root-tools.cmake. A value holds no space (build_qt refuses a
# cache whose path has one).
write_provision_file() {
  local target="$1" file="$2" entry name type value doc
  shift 2
  mkdir -p "$(dirname "$file")"
  {
    echo "# What scripts/provision $target made on this machine, written anew by each run."
    for entry in "$@"; do
      read -r name type value doc <<<"$entry"
      echo "set($name \"$value\" CACHE $type \"$doc\" FORCE)"
    done
    if [ -f "cmake/toolchains/$target.cmake" ]; then
      echo "include(\"$root/cmake/toolchains/$target.cmake\")"
    fi
    if [ -n "$(fact "$target" buildRoot.release)" ]; then
      echo "include(\"$root/cmake/build-root-tools.cmake\")"
    fi
  } >"$file.new"
  mv "$file.new" "$file"
}
