# Sourced by scripts/package. The self-contained Linux program of a
# "portable" target, built against its static Qt and Debian 11 sysroot and
# packed by CPack (dist/portable/packages.cmake), which also checks it
# against dist/portable/elf-policy: as a folder archive that runs from
# wherever it is unpacked, and as a .deb for UOS and deepin (/opt/apps/<appid>/)
# that also puts its menu entry, icons and command under /usr for Kylin,
# openKylin and Debian. With --uos-store, the .deb holds only
# /opt/apps/<appid>/, as the UOS app store takes it. Beside them goes the
# program's complete source as one archive.
#
#   package_portable TARGET FOLDER [--uos-store]
#                         the source archive, the archive and the .deb into
#                         FOLDER, their names into outputs

package_portable() {
  local target="$1" out="$2" workflow="$1-package" deb work
  [ "${3:-}" = --uos-store ] && workflow="$target-uos-store"
  # CMake runs where prepare_target left it: here, or in the target's build root.
  "${in_target[@]}" cmake --workflow --preset "$workflow"
  rm -rf "$out/_CPack_Packages"
  source "build-$target/delivery.env"
  deb="$TESSARIL_PORTABLE_DEB"
  [ "${3:-}" = --uos-store ] && deb="$TESSARIL_PORTABLE_UOS_STORE_DEB"

  local source_name="$TESSARIL_PORTABLE_SOURCE_FOLDER"
  work="$(mktemp -d)"
  write_source_folder "$work/$source_name" "$target" tessaril
  write_tar_gz "$out/$source_name.tar.gz" "$work" "$source_name"
  rm -rf "$work"
  outputs+=("$source_name.tar.gz" "$TESSARIL_PORTABLE_FOLDER.tar.gz" "$deb")
}
