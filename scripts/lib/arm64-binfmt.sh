# Sourced by the scripts that run a whole arm64 system under qemu-user in a
# chroot: the kernel must hand arm64 programs to qemu itself. arm64_binfmt_on
# registers qemu-aarch64 (with the F flag, so that it works inside a chroot)
# unless it is registered; arm64_binfmt_off removes only what _on added.
arm64_binfmt_added=()

arm64_binfmt_on() {
  local dir=/proc/sys/fs/binfmt_misc
  if [ ! -f "$dir/register" ]; then
    mount -t binfmt_misc binfmt_misc "$dir"
    arm64_binfmt_added+=(mount)
  fi
  if [ ! -f "$dir/qemu-aarch64" ]; then
    # Debian's rule for qemu-user-static, which already asks for F.
    grep -v '^#' /usr/lib/binfmt.d/qemu-aarch64.conf >"$dir/register"
    arm64_binfmt_added+=(entry)
  fi
}

arm64_binfmt_off() {
  local dir=/proc/sys/fs/binfmt_misc
  if [[ " ${arm64_binfmt_added[*]} " == *" entry "* ]]; then
    echo -1 >"$dir/qemu-aarch64"
  fi
  if [[ " ${arm64_binfmt_added[*]} " == *" mount "* ]]; then
    umount "$dir"
  fi
  arm64_binfmt_added=()
}
