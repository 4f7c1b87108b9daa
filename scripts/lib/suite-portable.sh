# Sourced by scripts/test. The suite of a "portable" target, the
# self-contained Linux build: the whole test suite built against the static
# Qt and the Debian 11 sysroot and run here (another processor's under
# qemu-user); then its packages made and checked (tests/install, the
# target's "-package" test preset): what the program asks of the desk's
# system, against dist/portable/elf-policy (and, for amd64, the program run
# on glibc 2.28 built from source), the licence texts against the link map,
# and the .deb and the archive in clean roots of the target's "testRoots"
# releases, where the window opens and works out the README's six readings,
# the program validates itself and apt purge leaves nothing behind. The
# windows' pictures are kept in build-TARGET/tests/install/.
#
#   suite_portable TARGET

suite_portable() {
  local target="$1"
  prepare_target "$target"
  # Configured and built where the target's compiler is, tested here.
  "${in_target[@]}" cmake --preset "$target"
  "${in_target[@]}" cmake --build --preset "$target"
  ctest --preset "$target"
  scripts/package "$target"
  ctest --preset "$target-package"
}
