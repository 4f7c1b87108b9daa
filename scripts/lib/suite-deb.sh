# Sourced by scripts/test. The suite of a "deb" target, its workflow preset:
# the whole test suite built against Debian's Qt of its architecture (another
# processor's run under qemu-user), then its .deb made by CPack and checked
# with lintian; for the target with "cleanRootCheck", last, the README's own
# commands in a clean Debian 12 root (about an hour on two cores).
#
#   suite_deb TARGET

suite_deb() {
  prepare_target "$1"
  cmake --workflow --preset "$1"
  if [ "$(fact "$1" cleanRootCheck)" = true ]; then
    scripts/lib/check-clean-root
  fi
}
