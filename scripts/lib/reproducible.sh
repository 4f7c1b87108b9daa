# Sourced by scripts/package after common.sh (which sets the umask), so that
# the same commit gives the same bytes wherever, whenever and by whomever it
# is built: every time stamp a build or an archive writes is the commit's
# (SOURCE_DATE_EPOCH, which Qt's resource compiler, CPack and its scripts in
# dist/, and tar follow). It reaches a target's build root too.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH="$(git -c safe.directory="$PWD" log -1 --format=%ct)"
fi
export SOURCE_DATE_EPOCH
