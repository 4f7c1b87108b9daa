# Sourced by the packaging scripts: the complete corresponding source of a
# program built here against a static Qt (scripts/build-static-qt).
#
#   copy_source_tree FOLDER
#
# fills FOLDER with Tessaril's working tree as the source archive holds it:
# every file git does not ignore, committed or not, without .git. Run from the
# checkout.
#
#   write_source_folder FOLDER BUILD_DIR PLATFORM PROGRAM TOOLCHAIN OWN_QT_FLAGS COMPILER
#
# fills FOLDER with tessaril/ (Tessaril's working tree as built: every file git
# does not ignore, committed or not, as any of them may have been compiled
# in), qt6-base/ (Debian's source package of the Qt it was built with) and
# qt-configure-options.txt, and sets source_commit to the commit built (with
# a note where the tree had uncommitted changes). Run from the checkout.

copy_source_tree() {
  local folder="$1" root="$PWD"
  mkdir -p "$folder"
  # The checkout is read whoever owns it, as the build reads it.
  command git -c safe.directory="$root" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do if [ -e "$file" ]; then printf '%s\0' "$file"; fi; done |
    tar --null -T - --mode=a+rX,go-w -cf - | tar -x -C "$folder"
}

write_source_folder() {
  local folder="$1" build_dir="$2" platform="$3" program="$4" toolchain="$5" own_flags="$6"
  local compiler="$7" root="$PWD"
  local qt_version qt_sources
  qt_version="$(dpkg-query -W -f='${source:Version}' "qt6-base-dev:$(dpkg --print-architecture)")"
  qt_sources="${XDG_CACHE_HOME:-$HOME/.cache}/tessaril/qt6-base-$qt_version-source"
  # The checkout is read whoever owns it, as the build reads it.
  git() { command git -c safe.directory="$root" "$@"; }
  source_commit="$(git rev-parse HEAD)"
  if [ -n "$(git status --porcelain --untracked-files=normal)" ]; then
    source_commit="$source_commit with uncommitted changes"
  fi
  mkdir -p "$folder/qt6-base"
  copy_source_tree "$folder/tessaril"
  # An archive without a file that was compiled is no source of the program:
  # one that git ignores stops the packing.
  sed -n 's|^ *"file": "'"$root"'/\(.*\)",\?$|\1|p' "$build_dir/compile_commands.json" |
    grep -v '^build' | sort -u | while IFS= read -r file; do
    [ -f "$folder/tessaril/$file" ] ||
      { echo "the source archive would lack $file, which was compiled (ignored by git?)" >&2; exit 1; }
  done
  cp "$qt_sources"/qt6-base_* "$folder/qt6-base/"
  {
    echo "Qt $qt_version for $program was built by tessaril/scripts/build-static-qt $platform from"
    echo "qt6-base/qt6-base_${qt_version#*:}.dsc (unpacked with dpkg-source -x) with"
    echo "$("$compiler" --version | head -n 1), configured as"
    echo
    echo "  cmake -S <qt6-base source> -B <build> -G Ninja"
    echo "    -DCMAKE_TOOLCHAIN_FILE=tessaril/$toolchain"
    echo "    -DCMAKE_INSTALL_PREFIX=<Qt folder>"
    echo "    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake"
    cat dist/qt-configure-flags "$own_flags" | grep -v -e '^#' -e '^$' | sed 's/^/    /'
    echo
    echo "and built with cmake --build <build>, installed with cmake --install <build>."
  } >"$folder/qt-configure-options.txt"
}
