# Sourced by scripts/package. The Windows program built against the static
# Qt and packed by CPack (dist/windows/packages.cmake): as a portable zip
# and as an installer, with its complete source as one archive beside them.
#
#   package_windows TARGET FOLDER    the source archive, the zip and the
#                                    installer into FOLDER, their names into outputs

package_windows() {
  local target="$1" out="$2" work f
  cmake --workflow --preset "$target-package"
  rm -rf "$out/_CPack_Packages"
  source "build-$target/delivery.env"
  local source_name="$TESSARIL_WINDOWS_SOURCE_FOLDER"
  work="$(mktemp -d)"
  write_source_folder "$work/$source_name" "$target" tessaril.exe
  # Read on Windows: as the folder's own texts are (dist/windows/windows-text.cmake).
  for f in README.txt qt-configure-options.txt; do
    cmake -DOUTPUT="$work/$source_name/$f" -DINPUTS="$work/$source_name/$f" -P dist/windows/windows-text.cmake
  done
  write_zip "$out/$source_name.zip" "$work" "$source_name"
  rm -rf "$work"
  outputs+=("$source_name.zip" "$TESSARIL_WINDOWS_FOLDER.zip" "$TESSARIL_WINDOWS_INSTALLER")
}
