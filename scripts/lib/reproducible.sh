# Sourced by scripts/package after common.sh (which sets the umask), so that
# the same commit gives the same bytes wherever, whenever and by whomever it
# is built: every time stamp a build or an archive writes is the commit's
# (SOURCE_DATE_EPOCH, which Qt's resource compiler, CPack and its scripts in
# dist/, and tar follow). It reaches a target's build root too.
#
#   write_tar_gz ARCHIVE FOLDER NAME     packs FOLDER/NAME as a .tar.gz
#   write_zip ARCHIVE FOLDER NAME        packs FOLDER/NAME as a .zip
#
# Both archives list their files in name order, every file dated at the
# commit, readable by all and writable by its owner only, owned by nobody in
# particular, so that neither the caller's umask nor the files' history shows.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH="$(git -c safe.directory="$PWD" log -1 --format=%ct)"
fi
export SOURCE_DATE_EPOCH

write_tar_gz() {
  tar --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$SOURCE_DATE_EPOCH" \
    --mode=u+w,go-w,a+rX -C "$2" -cf - "$3" | gzip -9n >"$1"
}

# A zip's member times are local time, so they are written in UTC; -X leaves
# out the owner and the access and change times, which would vary.
write_zip() {
  local archive
  archive="$(realpath -m "$1")"
  chmod -R u+w,go-w,a+rX "$2/$3"
  find "$2/$3" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
  rm -f "$archive"
  (cd "$2" && find "$3" -type f | LC_ALL=C sort | TZ=UTC zip -X -D -q -9 "$archive" -@)
}
