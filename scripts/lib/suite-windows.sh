# Sourced by scripts/test. The suite of a "windows" target: the whole test
# suite cross-built against the static Qt and run under Wine, headless; then
# its packages made and checked under Wine: the source archive and licence
# texts, DLLs planted beside the portable program, and the installer,
# silently and through its wizard, with the program running and not.
#
#   suite_windows TARGET

suite_windows() {
  prepare_target "$1"
  cmake --workflow --preset "$1"
  scripts/package "$1"
  ctest --preset "$1-package"
}
