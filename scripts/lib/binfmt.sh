# Sourced by the scripts that run a whole system of another processor under
# qemu-user in a chroot: the kernel must hand its programs to qemu itself.
# binfmt_on NAME [ROOT] registers qemu's rule NAME (qemu-aarch64: a target's
# "binfmt" fact, with the F flag, so that it works inside a chroot), this
# machine's or the build root ROOT's, unless it is registered, and prints
# what it added, one a line; binfmt_off ADDED... removes only that, and
# leaves binfmt_misc mounted while another run's rule is there.
binfmt_on() {
  local dir=/proc/sys/fs/binfmt_misc name="$1" from="${2:-}" rule=""
  if [ ! -f "$dir/register" ]; then
    mount -t binfmt_misc binfmt_misc "$dir"
    echo mount
  fi
  # Debian's rule for qemu-user, which already asks for F. One from a build
  # root is registered under a name of its own, its interpreter's path made
  # the root's: the kernel takes the rule registered last, so it wins over a
  # rule of this machine's older qemu for the same programs.
  local file
  for file in "$from/usr/lib/binfmt.d/$name.conf" "$from/usr/share/qemu/binfmt.d/$name.conf"; do
    if [ -f "$file" ]; then rule="$(grep -v '^#' "$file")"; break; fi
  done
  if [ -n "$from" ]; then
    name="tessaril-$name"
    rule="$(awk -F: -v OFS=: -v name="$name" -v root="$from" '{ $2 = name; $7 = root $7; print }' <<<"$rule")"
  fi
  if [ ! -f "$dir/$name" ]; then
    echo "$rule" >"$dir/register"
    echo "$name"
  fi
}

binfmt_off() {
  local dir=/proc/sys/fs/binfmt_misc entry
  for entry in "$@"; do
    [ "$entry" = mount ] || [ ! -f "$dir/$entry" ] || echo -1 >"$dir/$entry"
  done
  # The last unmount drops every rule: the mount stays while another run's
  # rule (one for another processor, registered after the mount) is there.
  if [[ " $* " == *" mount "* ]] &&
    [ -z "$(find "$dir" -mindepth 1 -maxdepth 1 ! -name register ! -name status)" ]; then
    umount "$dir"
  fi
}
