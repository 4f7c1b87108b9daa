# Sourced by the scripts that run a whole system of another processor under
# qemu-user in a chroot: the kernel must hand its programs to qemu itself.
# binfmt_on NAME registers qemu's rule NAME (qemu-aarch64: a target's "binfmt"
# fact, with the F flag, so that it works inside a chroot) unless it is
# registered; binfmt_off removes only what binfmt_on added.
binfmt_added=()

binfmt_on() {
  local dir=/proc/sys/fs/binfmt_misc
  if [ ! -f "$dir/register" ]; then
    mount -t binfmt_misc binfmt_misc "$dir"
    binfmt_added+=(mount)
  fi
  if [ ! -f "$dir/$1" ]; then
    # Debian's rule for qemu-user-static, which already asks for F.
    grep -v '^#' "/usr/lib/binfmt.d/$1.conf" >"$dir/register"
    binfmt_added+=("$1")
  fi
}

binfmt_off() {
  local dir=/proc/sys/fs/binfmt_misc entry
  for entry in "${binfmt_added[@]}"; do
    [ "$entry" = mount ] || echo -1 >"$dir/$entry"
  done
  if [[ " ${binfmt_added[*]} " == *" mount "* ]]; then
    umount "$dir"
  fi
  binfmt_added=()
}
