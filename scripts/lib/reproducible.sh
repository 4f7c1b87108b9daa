# Sourced by the packaging scripts from the checkout, so that the same commit
# gives the same bytes wherever, whenever and by whomever it is built: every
# time stamp a build or an archive writes is the commit's (SOURCE_DATE_EPOCH,
# which Qt's resource compiler, CPack, dpkg-deb and tar follow), and files are
# written with the same permissions whatever the caller's umask.
#
#   write_checksums FOLDER PATTERN...   writes FOLDER/SHA256SUMS for the files
#                                        there whose names match a PATTERN
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH="$(git -c safe.directory="$PWD" log -1 --format=%ct)"
fi
export SOURCE_DATE_EPOCH
umask 022

write_checksums() {
  local folder="$1" pattern names=()
  shift
  for pattern in "$@"; do names+=(-o -name "$pattern"); done
  (cd "$folder" && find . -maxdepth 1 -type f \( "${names[@]:1}" \) -printf '%f\n' | LC_ALL=C sort |
    xargs -r -d '\n' sha256sum -- >SHA256SUMS)
}
