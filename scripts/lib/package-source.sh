# Sourced by the packaging scripts: the complete corresponding source of a
# program built here against a static Qt (scripts/lib/static-qt.sh).
#
#   copy_source_tree FOLDER
#
# fills FOLDER with Tessaril's working tree as the source archive holds it:
# every file git does not ignore, committed or not, without .git. Run from the
# checkout.
#
#   write_source_folder FOLDER TARGET PROGRAM
#
# fills FOLDER with tessaril/ (Tessaril's working tree as built: every file git
# does not ignore, committed or not, as any of them may have been compiled
# in), qt6-base/ (Debian's source package of the Qt it was built with),
# qt-configure-options.txt (the command Qt was configured with, as it ran)
# and a README.txt saying so for PROGRAM, and sets build_name to the build's
# name as the program gives it. Reads the static Qt's folder from the build's
# delivery.env.
#
#   unpack_qt_source
#
# sets qt_source_tree to Debian's qt6-base source of the Qt built here,
# unpacked once into the cache, where the build reads the licence texts from
# (dist/licence-texts.cmake).

copy_source_tree() {
  local folder="$1" root="$PWD"
  mkdir -p "$folder"
  # The checkout is read whoever owns it, as the build reads it.
  command git -c safe.directory="$root" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do if [ -e "$file" ]; then printf '%s\0' "$file"; fi; done |
    tar --null -T - --mode=a+rX,go-w -cf - | tar -x -C "$folder"
}

write_source_folder() {
  local folder="$1" target="$2" program="$3" root="$PWD"
  build_name="$(cmake -DSOURCE="$root" -P cmake/build-commit.cmake)"
  mkdir -p "$folder/qt6-base"
  copy_source_tree "$folder/tessaril"
  # An archive without a file that was compiled is no source of the program:
  # one that git ignores stops the packing.
  sed -n 's|^ *"file": "'"$root"'/\(.*\)",\?$|\1|p' "build-$target/compile_commands.json" |
    grep -v '^build' | sort -u | while IFS= read -r file; do
    [ -f "$folder/tessaril/$file" ] ||
      { echo "the source archive would lack $file, which was compiled (ignored by git?)" >&2; exit 1; }
  done
  fetch_qt_source
  cp "$qt_sources"/qt6-base_* "$folder/qt6-base/"
  {
    echo "# Qt was built by tessaril/scripts/lib/static-qt.sh for the target $target"
    echo "# (tessaril/targets/$target.json) from qt6-base/."
    (source "build-$target/delivery.env" && cat "$TESSARIL_QT_PREFIX/qt-configure-command.txt")
  } >"$folder/qt-configure-options.txt"
  {
    echo "The complete corresponding source of $program $TESSARIL_VERSION ($target): see"
    echo "tessaril/ for Tessaril's own (build $build_name), qt6-base/ for Debian's source"
    echo "package of Qt $qt_version and qt-configure-options.txt for how Qt was configured."
  } >"$folder/README.txt"
}

unpack_qt_source() {
  local part
  qt_source_tree="$cache/qt6-base-$qt_version-unpacked"
  [ -f "$qt_source_tree/debian/changelog" ] && return 0
  fetch_qt_source
  # Each run unpacks into a folder of its own; when two run at once, the
  # first one moved into place stays.
  part="$(mktemp -d "$qt_source_tree.XXXXXX")"
  dpkg-source -q -x "$qt_sources/qt6-base_${qt_version#*:}.dsc" "$part/src" >/dev/null 2>&1
  [ -f "$qt_source_tree/debian/changelog" ] || rm -rf "$qt_source_tree"
  mv -T "$part/src" "$qt_source_tree" 2>/dev/null || true
  rm -rf "$part"
  [ -f "$qt_source_tree/debian/changelog" ]
}
