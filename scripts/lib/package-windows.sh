# Sourced by scripts/package. The Windows program built against the static Qt,
# packed twice: as a portable zip and as an installer, with its complete
# source as one archive beside them.
#
#   package_windows TARGET FOLDER    the source archive, the zip and the
#                                    installer into FOLDER, their names into outputs

# Texts for Windows users: UTF-8 with a byte-order mark, so that every editor
# reads the Chinese as such, and CRLF line ends.
windows_text() {
  sed -e '1s/^\xef\xbb\xbf//' -e 's/\r$//' -e 's/$/\r/' | { printf '\xef\xbb\xbf'; cat; }
}

package_windows() {
  local target="$1" out="$2" work
  cmake --preset "$target" >/dev/null
  cmake --build --preset "$target" --target tessaril
  source "build-$target/delivery.env"
  local version="$TESSARIL_VERSION" name="$TESSARIL_WINDOWS_FOLDER"
  local stage="$out/$name" source_name="$TESSARIL_WINDOWS_SOURCE_FOLDER"
  work="$(mktemp -d)"
  # The program, stripped, with the Chinese font the validation record falls
  # back on, as CMake installs them.
  cmake --install "build-$target" --prefix "$stage" --strip >/dev/null
  collect_licences "$stage/licences" dist/windows/qt-third-party tessaril.exe mingw-w64

  write_source_folder "$work/$source_name" "$target" tessaril.exe
  local fills=(TESSARIL_VERSION="$version" QT_VERSION="$qt_version"
               SOURCE_ARCHIVE="$source_name.zip" TESSARIL_COMMIT="build $build_name")
  fill_template dist/windows/README.txt.in "$work/program-readme.txt" "${fills[@]}"
  windows_text <"$work/program-readme.txt" >"$stage/README.txt"
  fill_template dist/windows/licence-page.txt.in "$work/licence-head.txt" "${fills[@]}"
  local f
  for f in "$stage"/licences/*.txt; do
    windows_text <"$f" >"$f.new"
    mv "$f.new" "$f"
  done
  cat "$work/licence-head.txt" "$stage/licences/COPYING.txt" |
    windows_text >"$work/licence-page.txt"
  for f in README.txt qt-configure-options.txt; do
    windows_text <"$work/$source_name/$f" >"$work/$f"
    mv "$work/$f" "$work/$source_name/$f"
  done

  write_zip "$out/$source_name.zip" "$work" "$source_name"
  write_zip "$out/$name.zip" "$out" "$name"
  local installer="$TESSARIL_WINDOWS_INSTALLER"
  makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DPUBLISHER="$TESSARIL_PUBLISHER" \
    -DAPP_ID="$TESSARIL_APP_ID" -DHOMEPAGE="$TESSARIL_HOMEPAGE" -DSTAGE="$stage" \
    -DICON="$root/dist/windows/tessaril.ico" -DLICENCE_PAGE="$work/licence-page.txt" \
    -DOUTFILE="$out/$installer" dist/windows/installer.nsi >/dev/null
  rm -rf "$work"
  outputs+=("$source_name.zip" "$name.zip" "$installer")
}
