# Sourced by the Windows checks.
#
#   make_wine_prefix WORK
#
# makes a fresh Wine prefix in WORK/wine and exports it as WINEPREFIX; when
# the check ends, however it ends, Wine is stopped and WORK removed. Wine's own
# words are shown only if making the prefix fails.
make_wine_prefix() {
  local boot_log
  WINEPREFIX="$1/wine"
  export WINEPREFIX
  # shellcheck disable=SC2064 # WORK is fixed now, for the trap to remove.
  trap "wineserver --kill >/dev/null 2>&1 || true; rm -rf $(printf %q "$1")" EXIT
  if ! boot_log="$(WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot --init 2>&1)"; then
    printf 'FAIL: Wine could not make its prefix in %s:\n%s\n' "$WINEPREFIX" "$boot_log"
    exit 1
  fi
  wineserver --wait
}
