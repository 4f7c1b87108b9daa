# Sourced by scripts/package. The Debian package of a "deb" target: its
# workflow preset TARGET-package configures, builds the program, has CPack
# make the .deb against Debian's Qt of the target's architecture and checks
# it with lintian (failing on errors and warnings).
#
#   package_deb TARGET FOLDER      the .deb into FOLDER, its name into outputs

package_deb() {
  local target="$1" out="$2"
  cmake --workflow --preset "$target-package"
  source "build-$target/delivery.env"
  rm -rf "$out/_CPack_Packages"
  outputs+=("tessaril_${TESSARIL_VERSION}_$(fact "$target" architecture).deb")
}
