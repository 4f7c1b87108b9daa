# Sourced by scripts/test. The suite of a "windows" target: the whole test
# suite cross-built against the static Qt and run under Wine, headless; then
# its packages made and checked under Wine: the source archive and licence
# texts, DLLs planted beside the portable program, and the installer,
# silently and through its wizard, with the program running and not.
#
#   suite_windows TARGET

suite_windows() {
  local target="$1" made=() unpacked
  prepare_target "$target"
  cmake --workflow --preset "$target"
  scripts/package "$target"
  mapfile -t made < <(sed "s|^|$root/build-$target-package/|" "build-$target-package/outputs")
  source "build-$target/delivery.env"
  tests/install/check-windows-licences "${made[0]}" "${made[1]}" "$TESSARIL_LINK_MAP"
  unpacked="$(mktemp -d)"
  (cd "$unpacked" && cmake -E tar xf "${made[1]}")
  tests/install/check-windows-planted-dlls "$unpacked"/*/tessaril.exe
  rm -rf "$unpacked"
  tests/install/check-windows-installer "${made[2]}" "$TESSARIL_APP_ID"
  tests/install/check-windows-installer-wizard "${made[2]}" "$TESSARIL_APP_ID"
}
