# Sourced by scripts/package. The self-contained Linux program of a
# "portable" target, built against its static Qt and Debian 11 sysroot,
# checked against dist/portable/elf-policy, and packed twice: as a folder
# archive that runs from wherever it is unpacked, and as a .deb for UOS and
# deepin (/opt/apps/<appid>/) that also puts its menu entry, icons and
# command under /usr for Kylin, openKylin and Debian. With --uos-store, the
# .deb holds only /opt/apps/<appid>/, as the UOS app store takes it. Beside
# them goes the program's complete source as one archive.
#
#   package_portable TARGET FOLDER [--uos-store]
#                         the source archive, the archive and the .deb into
#                         FOLDER, their names into outputs
source "$root/scripts/lib/package-source.sh"

# desks SECTION: the lines of the floor's desks file under [SECTION].
desks() {
  awk -v section="[$1]" '/^#/ { next } $0 == section { on = 1; next } /^\[/ { on = 0 } on' \
    "dist/portable/desks-glibc-$TESSARIL_GLIBC_FLOOR.txt"
}

package_portable() {
  local target="$1" out="$2" uos_store=false arch work
  [ "${3:-}" = --uos-store ] && uos_store=true
  arch="$(fact "$target" architecture)"
  # CMake runs where prepare_target left it: here, or in the target's build root.
  "${in_target[@]}" cmake --preset "$target" >/dev/null
  "${in_target[@]}" cmake --build --preset "$target" --target tessaril tessaril_dist_files
  scripts/lib/check-elf "build-$target/app/tessaril"
  source "build-$target/delivery.env"
  local version="$TESSARIL_VERSION" package="$TESSARIL_PORTABLE_PACKAGE" name="$TESSARIL_PORTABLE_FOLDER"
  local stage="$out/$name" source_name="$TESSARIL_PORTABLE_SOURCE_FOLDER"
  work="$(mktemp -d)"

  # The folder: the program, its font, menu entry, icons, metadata and man
  # page under share/, add-to-menu, the licences and the README.
  "${in_target[@]}" cmake --install "build-$target" --prefix "$stage" --strip >/dev/null
  collect_licences "$stage/licences" dist/portable/qt-third-party tessaril gcc

  write_source_folder "$work/$source_name" "$target" tessaril
  fill_template dist/portable/README.txt.in "$stage/README.txt" TESSARIL_VERSION="$version" \
    QT_VERSION="$qt_version" ARCH="$arch" SOURCE_ARCHIVE="$source_name.tar.gz" \
    TESSARIL_COMMIT="build $build_name" DESKS_ZH="$(desks zh)" DESKS_EN="$(desks en)"

  write_tar_gz "$out/$source_name.tar.gz" "$work" "$source_name"
  write_tar_gz "$out/$name.tar.gz" "$out" "$name"

  # The .deb: the folder under /opt/apps/<appid>/files, its menu entry and
  # icons under entries/ (which UOS and deepin add to the desktop's data
  # folders), and the store's description in info.
  local deb="$work/deb" opt="$work/deb/opt/apps/$package"
  mkdir -p "$opt/files" "$opt/entries/applications" "$deb/DEBIAN"
  cp -a "$stage/." "$opt/files/"
  rm "$opt/files/add-to-menu"
  cp -a "$stage/share/icons" "$opt/entries/"
  sed "s|^Exec=tessaril|Exec=/opt/apps/$package/files/tessaril|" \
    "$stage/share/applications/$TESSARIL_APP_ID.desktop" >"$opt/entries/applications/$TESSARIL_APP_ID.desktop"
  fill_template dist/portable/uos-info.json.in "$opt/info" PACKAGE="$package" VERSION="$version" ARCH="$arch"
  if ! $uos_store; then
    # Desktops that read only /usr/share: the same entry, icons and metadata
    # there, the man page, and the command.
    mkdir -p "$deb/usr/share/applications" "$deb/usr/bin" "$deb/usr/share/doc/$package"
    cp "$opt/entries/applications/$TESSARIL_APP_ID.desktop" "$deb/usr/share/applications/"
    cp -a "$stage/share/icons" "$stage/share/metainfo" "$stage/share/man" "$deb/usr/share/"
    ln -s "/opt/apps/$package/files/tessaril" "$deb/usr/bin/tessaril"
    cp dist/copyright "$deb/usr/share/doc/$package/copyright"
  fi
  # The desk's packages the program needs: those of the libraries it names,
  # as dist/portable/elf-policy gives them, the C library from the floor on.
  local depends conflicts=""
  depends="$(scripts/lib/check-elf --packages \
      $(elf_needed "$stage/tessaril") | sed "s/^libc6\$/libc6 (>= $TESSARIL_GLIBC_FLOOR)/" | paste -sd, | sed 's/,/, /g')"
  $uos_store || conflicts="Conflicts: tessaril
"
  fill_template dist/portable/control.in "$deb/DEBIAN/control" PACKAGE="$package" VERSION="$version" \
    ARCH="$arch" MAINTAINER="$TESSARIL_MAINTAINER" INSTALLED_SIZE="$(du -sk --apparent-size "$deb" | cut -f1)" \
    DEPENDS="$depends" CONFLICTS="$conflicts" HOMEPAGE="$TESSARIL_HOMEPAGE" DESKS="$(desks deb)"
  local variant=""
  $uos_store && variant="-uos-store"
  local deb_file="${TESSARIL_PORTABLE_DEB%.deb}$variant.deb"
  find "$deb" -type d -exec chmod 755 {} +
  dpkg-deb --root-owner-group -Zxz --build "$deb" "$out/$deb_file" >/dev/null
  rm -rf "$work"
  outputs+=("$source_name.tar.gz" "$name.tar.gz" "$deb_file")
}
