# Sourced by every command in scripts/: the checkout as working folder, the
# cache outside it, the number of parallel jobs, and what a target's file
# (targets/TARGET.json) says.
#
#   root, cache, jobs                the checkout, ~/.cache/tessaril, parallel jobs
#   target_names                     the targets, one a line
#   fact TARGET NAME                 one fact of the target, a list one element a line
#   check_target [--whole] TARGET    stops unless TARGET names a target's file
#                                    (--whole: one that builds the whole program)
#   has_preset [KIND] NAME           whether CMake has a preset NAME of KIND
#                                    (configure, unless given: workflow, ...)
#   debootstrap_cached FOLDER WHAT FINISH RELEASE [OPTION...]
#                                    makes FOLDER (in the cache) with debootstrap
#                                    unless it is complete; FINISH, a function,
#                                    then works on the new folder, given as its
#                                    argument, before it is marked complete;
#                                    a second caller waits for the first
#   hold_lock FILE                   waits until no other command holds FILE's
#                                    lock, then holds it until this shell ends
#   elf_needed FILE                  the libraries an ELF file names (DT_NEEDED),
#                                    one a line
#   install_deps [--core] TARGET [PACKAGE...]
#                                    installs what the target needs through apt
#                                    (--core: what its number core's tests need)
# The functions that make a folder print it, read with $(...): a step that
# fails inside one stops it there too, as it would outside.
shopt -s inherit_errexit
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
root="$PWD"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/tessaril"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
# Files readable by all, whoever builds.
umask 022

# Every target's facts, read from this checkout's targets/ once and handed
# down to the commands this one runs.
if [ "${TESSARIL_TARGET_FACTS_OF:-}" != "$root" ]; then
  TESSARIL_TARGET_FACTS="$(cmake -P "$root/scripts/lib/target-facts.cmake")"
  export TESSARIL_TARGET_FACTS TESSARIL_TARGET_FACTS_OF="$root"
fi

target_names() {
  awk -F'\t' '!seen[$1]++ { print $1 }' <<<"$TESSARIL_TARGET_FACTS"
}

fact() {
  awk -F'\t' -v target="$1" -v name="$2" '$1 == target && $2 == name { print $3 }' <<<"$TESSARIL_TARGET_FACTS"
}

# readelf's own words, not their translation: in a Chinese locale it writes
# "共享库" for "Shared library".
elf_needed() {
  LC_ALL=C readelf -d -W "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
}

check_target() {
  local whole=false
  if [ "$1" = --whole ]; then whole=true; shift; fi
  if [ ! -f "$root/targets/$1.json" ] || [ "$1" = base ]; then
    echo "no target '$1'; the targets are: $(target_names | paste -sd' ' | sed 's/ /, /g')" >&2
    exit 2
  fi
  if $whole && ! has_preset "$1"; then
    echo "$1 builds only its number core so far, which scripts/test runs" >&2
    exit 2
  fi
}

has_preset() {
  local kind=configure
  if [ $# -eq 2 ]; then kind="$1"; shift; fi
  cmake --list-presets="$kind" | grep -qF "\"$1\""
}

debootstrap_cached() {
  local folder="$1"
  [ -f "$folder/.complete" ] && return 0
  # Tests run side by side can need the same root: the first makes it; the
  # others wait on its lock and then find it complete, instead of removing
  # the folder that the first is filling.
  (hold_lock "$folder.lock" && make_debootstrapped "$@")
}

# The longest wait is for a build root's Qt: its tools' Qt and then its own,
# well over an hour on two cores.
hold_lock() {
  local fd
  mkdir -p "$(dirname "$1")"
  exec {fd}>"$1"
  flock --timeout 10800 "$fd" || { echo "another command still held $1 after three hours" >&2; return 1; }
}

make_debootstrapped() {
  local folder="$1" what="$2" finish="$3" release="$4"
  shift 4
  [ -f "$folder/.complete" ] && return 0
  "$root/scripts/lib/install-deps" debootstrap
  rm -rf "$folder.part"
  echo "Making $what..." >&2
  # Debian 12's debootstrap knows no release after trixie by name; sid's
  # script makes every newer one.
  local script=/usr/share/debootstrap/scripts/$release
  [ -e "$script" ] || script=/usr/share/debootstrap/scripts/sid
  debootstrap --variant=minbase "$@" "$release" "$folder.part" http://deb.debian.org/debian "$script" \
    >"$folder.log" 2>&1 || { tail -20 "$folder.log" >&2; return 1; }
  "$finish" "$folder.part" >>"$folder.log" 2>&1 || { tail -20 "$folder.log" >&2; return 1; }
  rm -f "$folder.log"
  touch "$folder.part/.complete"
  rm -rf "$folder"
  mv "$folder.part" "$folder"
}

install_deps() {
  local list=apt packages=()
  if [ "$1" = --core ]; then list=coreApt; shift; fi
  local target="$1"
  shift
  mapfile -t packages < <(fact "$target" "$list")
  # A foreign architecture's packages need it added first; install-deps then
  # updates the package lists, as those packages are missing.
  if [ "$list" = apt ] && [ "$(fact "$target" foreignArchitecture)" = true ]; then
    local arch
    arch="$(fact "$target" architecture)"
    dpkg --print-foreign-architectures | grep -qx "$arch" || as_root dpkg --add-architecture "$arch"
  fi
  "$root/scripts/lib/install-deps" "${packages[@]}" "$@"
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# cmake --build and ctest, also when run by a workflow preset, use every core.
export CMAKE_BUILD_PARALLEL_LEVEL="$jobs" CTEST_PARALLEL_LEVEL="$jobs"
