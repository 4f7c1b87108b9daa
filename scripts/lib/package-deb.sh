# Sourced by scripts/package. The Debian package of a "deb" target, built by
# CPack from the target's preset against Debian's Qt of the target's
# architecture, checked with lintian (failing on errors and warnings).
#
#   package_deb TARGET FOLDER      the .deb into FOLDER, its name into outputs

package_deb() {
  local target="$1" out="$2" arch
  arch="$(fact "$target" architecture)"
  # Only the program and the files beside it are built: CPack then installs
  # without first building everything else (the tests).
  cmake --preset "$target" >/dev/null
  cmake --build --preset "$target" --target tessaril tessaril_dist_files
  source "build-$target/delivery.env"
  # dpkg-shlibdeps looks up the libraries and their packages of that architecture.
  DEB_HOST_ARCH="$arch" cpack --config "build-$target/CPackConfig.cmake" -G DEB -B "$out"
  local deb="tessaril_${TESSARIL_VERSION}_$arch.deb"
  [ -f "$out/$deb" ] || { echo "CPack did not write $deb" >&2; return 1; }
  rm -rf "$out/_CPack_Packages"
  echo "lintian $deb:"
  lintian --display-info --fail-on error,warning "$out/$deb"
  outputs+=("$deb")
}
