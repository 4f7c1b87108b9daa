# Sourced by scripts/package after common.sh and prepare-target.sh. Writes a
# record of how a target's outputs were made, in the manner of Debian's
# .buildinfo files (deb-buildinfo(5)), so that anyone can set up the same
# machine, rebuild and compare: scripts/check-reproducible --against reads it.
#
#   write_buildinfo TARGET FOLDER FILE
#
# writes FOLDER/FILE for the outputs listed in FOLDER/outputs, built in
# build-TARGET, whose delivery.env names the compiler and what
# scripts/provision made for it.

# Every installed package (of any architecture) that the build's own apt
# lists need, themselves included, as "PACKAGE:ARCH (= VERSION)" lines.
installed_build_packages() {
  local target="$1" wanted
  wanted="$( (scripts/lib/install-deps --list; fact "$target" apt) | paste -sd' ')"
  dpkg-query -W -f='${Package}:${Architecture} ${Version}|${Pre-Depends}, ${Depends}\n' |
    awk -v native="$(dpkg --print-architecture)" -v wanted="$wanted" -f scripts/lib/installed-closure.awk |
    LC_ALL=C sort
}

write_buildinfo() {
  local target="$1" folder="$2" file="$3" commit tree output
  # The checkout is read whoever owns it, as the build reads it.
  commit="$(git -c safe.directory="$root" rev-parse HEAD 2>/dev/null || echo unknown)"
  tree=clean
  [ -z "$(git -c safe.directory="$root" status --porcelain --untracked-files=normal 2>/dev/null)" ] ||
    tree="uncommitted changes"
  (
    source "build-$target/delivery.env"
    echo "Format: 1.0"
    echo "Source: tessaril"
    echo "Version: $TESSARIL_VERSION"
    echo "Target: $target"
    echo "Target-File-Sha256: $(sha256sum "targets/$target.json" | cut -c1-64) targets/$target.json"
    echo "Commit: $commit"
    echo "Tree: $tree"
    echo "Source-Date-Epoch: $SOURCE_DATE_EPOCH"
    echo "Build-Architecture: $(dpkg --print-architecture)"
    echo "Compiler: $("$TESSARIL_COMPILER" --version | head -n 1)"
    echo "Checksums-Sha256:"
    while IFS= read -r output; do
      echo " $(sha256sum "$folder/$output" | cut -c1-64) $(stat -c %s "$folder/$output") $output"
    done <"$folder/outputs"
    echo "Installed-Build-Depends:"
    installed_build_packages "$target" | sed 's/^/ /; $!s/$/,/'
    if [ -n "$(fact "$target" buildRoot.release)" ]; then
      echo "Build-Root: Debian $(fact "$target" buildRoot.release) amd64"
      echo "Build-Root-Packages:"
      sed 's/^\([^ ]*\) \(.*\)$/ \1 (= \2)/; $!s/$/,/' "$TESSARIL_BUILD_ROOT/.packages"
    fi
    if [ -n "$(fact "$target" sysroot.release)" ]; then
      echo "Sysroot: Debian $(fact "$target" sysroot.release) $(fact "$target" architecture), $(fact "$target" sysroot.packages)"
      echo "Sysroot-Packages:"
      sysroot_packages "$TESSARIL_SYSROOT" | sed 's/^/ /; $!s/$/,/'
    fi
    if [ -n "$(fact "$target" qtOptions)" ]; then
      echo "Static-Qt: qt6-base $(qt_version)"
      echo "Static-Qt-Tree-Sha256: $(cat "$TESSARIL_QT_PREFIX/tree.sha256")"
      echo "Static-Qt-Configure:"
      grep -v '^#' "$TESSARIL_QT_PREFIX/qt-configure-command.txt" | sed 's/^/ /'
      if [ -n "$(fact "$target" buildRoot.release)" ]; then
        echo "Static-Qt-Host-Tools-Tree-Sha256: $(cat "$TESSARIL_QT_HOST_TOOLS/tree.sha256")"
        echo "Static-Qt-Host-Tools-Configure:"
        grep -v '^#' "$TESSARIL_QT_HOST_TOOLS/qt-configure-command.txt" | sed 's/^/ /'
      fi
    fi
  ) >"$folder/$file"
}
