# Sourced after common.sh and test-root.sh. The proof that the self-contained
# amd64 program runs on glibc 2.28 itself, the oldest C library of its desks,
# and not only that check-elf finds no newer symbol version: glibc 2.28 built
# from its own source, and the program's --validate run by that loader and C
# library, every other library it needs taken from a clean Debian 11 root.
#
#   build_old_glibc                 sets old_glibc to glibc 2.28 installed in the
#                                   cache (keyed by this recipe and the compiler)
#   validate_on_old_glibc PROGRAM   runs PROGRAM --validate there, offscreen; fails
#                                   unless every case matches and each object
#                                   loaded came from that glibc or Debian 11's
#                                   (call it with no other test root entered:
#                                   leave_test_root undoes every root's mounts)

build_old_glibc() {
  local key work
  key="$( (cat "$root/scripts/lib/old-glibc.sh"; gcc --version | head -n 1) | sha256sum | cut -c1-12)"
  old_glibc="$cache/glibc-2.28-amd64-$key"
  [ -f "$old_glibc/.complete" ] && return 0
  "$root/scripts/lib/install-deps" gawk bison
  work="$old_glibc.build"
  rm -rf "$work"
  mkdir -p "$work/src" "$work/build"
  # Only the tagged tree, from the project's git or any mirror of it.
  git -C "$work/src" init -q
  git -C "$work/src" fetch -q --depth 1 "${TESSARIL_GLIBC_GIT:-https://sourceware.org/git/glibc.git}" \
    tag glibc-2.28 && git -C "$work/src" -c advice.detachedHead=false checkout -q glibc-2.28 ||
    { echo "could not fetch glibc-2.28 (TESSARIL_GLIBC_GIT names another git repository holding its tag)" >&2; return 1; }
  # glibc 2.28 is of 2018, before GCC 10 made -fno-common the default and
  # GCC 12's newer warnings: those stay warnings, and -fcommon as it was.
  echo "Building glibc 2.28 (a quarter to half an hour on two cores)..." >&2
  (cd "$work/build" && "$work/src/configure" --prefix="$old_glibc" --enable-kernel=3.2 \
     --disable-werror --disable-profile --without-selinux --disable-nscd --disable-timezone-tools \
     CFLAGS="-O2 -fcommon -Wno-error") >"$work/configure.log" 2>&1 ||
    { tail -30 "$work/configure.log" >&2; return 1; }
  make -C "$work/build" -j"$jobs" >"$work/build.log" 2>&1 || { tail -50 "$work/build.log" >&2; return 1; }
  # Installed aside (install_root: no ldconfig, no test-installation), then
  # moved to the prefix its linker scripts and loader already name.
  make -C "$work/build" install install_root="$work/installed" >"$work/install.log" 2>&1 ||
    { tail -30 "$work/install.log" >&2; return 1; }
  rm -rf "$old_glibc"
  mv "$work/installed$old_glibc" "$old_glibc"
  touch "$old_glibc/.complete"
  rm -rf "$work"
}

# The libraries in FOLDER that need a GLIBC_ version newer than 2.28, with it.
over_2_28() {
  local file newest
  for file in "$1"/*.so*; do
    newest="$(LC_ALL=C readelf -V --wide "$file" | grep -o 'Name: GLIBC_[0-9.]*' | cut -d' ' -f2 | sort -uV | tail -n 1)"
    [ "$(printf '%s\n' "${newest:-GLIBC_2.2.5}" GLIBC_2.28 | sort -V | tail -n 1)" = GLIBC_2.28 ] ||
      echo "${file##*/} ($newest)"
  done
}

# Sets desk to a folder of the Debian 11 libraries PROGRAM needs, besides the
# C library's own: its packages (check-elf --packages) installed in a copy of
# the clean root, then the closure of the program's DT_NEEDED taken from there.
# D-Bus, loaded only when the desk has it, is left out, and with it
# libsystemd0, which needs glibc 2.30.
old_glibc_desk() {
  local program="$1" packages=() key work copy queue=() name file over
  mapfile -t packages < <("$root/scripts/lib/check-elf" --packages | grep -vx libc6)
  key="$( (printf '%s\n' "${packages[@]}"; elf_needed "$program") | sha256sum | cut -c1-12)"
  desk="$old_glibc.desk-$key"
  [ -f "$desk/.complete" ] && return 0
  "$root/scripts/lib/install-deps" zlib1g-dev dpkg-dev
  work="$desk.build"
  rm -rf --one-file-system "$desk" "$work"
  mkdir -p "$work/libs"
  copy="$work/root"
  enter_test_root bullseye amd64 "$copy"
  echo "deb-src http://deb.debian.org/debian bullseye main" >>"$copy/etc/apt/sources.list"
  { chroot "$copy" apt-get update -qq &&
    chroot "$copy" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${packages[@]}" &&
    chroot "$copy" sh -c 'cd /tmp && apt-get source --download-only -qq libpng1.6'; } >"$work/apt.log" 2>&1 ||
    { leave_test_root "$copy"; tail -20 "$work/apt.log" >&2; return 1; }
  queue=($(elf_needed "$program"))
  while [ ${#queue[@]} -gt 0 ]; do
    name="${queue[0]}"
    queue=("${queue[@]:1}")
    [ -e "$old_glibc/lib/$name" ] || [ -e "$work/libs/$name" ] && continue
    file="$(ls "$copy"/{usr/,}lib/x86_64-linux-gnu/"$name" 2>/dev/null | head -n 1)"
    [ -n "$file" ] || { leave_test_root "$copy"; echo "FAIL: $name is in none of Debian 11's packages" >&2; return 1; }
    cp -L "$file" "$work/libs/$name"
    queue+=($(elf_needed "$file"))
  done
  over="$(over_2_28 "$work/libs")"
  echo "Debian 11's libraries needing more than glibc 2.28: ${over:-none}" | paste -sd' ' >&2
  # Debian 11 built libpng against glibc 2.31, where pow is the faster one of
  # 2.29 (pow@GLIBC_2.29); its own source linked to 2.28 takes the older pow.
  if grep -q '^libpng16\.so\.16 ' <<<"$over"; then
    dpkg-source -q -x "$(ls "$copy"/tmp/libpng1.6_*.dsc)" "$work/png" >/dev/null 2>&1
    (cd "$work/png" && ./configure -q --disable-static CC="gcc -B$old_glibc/lib" \
       CPPFLAGS="-isystem $old_glibc/include" LDFLAGS="-L$old_glibc/lib -Wl,-rpath-link=$old_glibc/lib" &&
       make -s -j"$jobs") >"$work/png.log" 2>&1 || { leave_test_root "$copy"; tail -30 "$work/png.log" >&2; return 1; }
    cp -L "$work/png/.libs/libpng16.so.16" "$work/libs/"
    echo "libpng16.so.16 rebuilt from Debian 11's $(basename "$copy"/tmp/libpng1.6_*.dsc) against glibc 2.28" >&2
    over="$(over_2_28 "$work/libs")"
  fi
  leave_test_root "$copy"
  [ -z "$over" ] || { echo "FAIL: on glibc 2.28 these would not load: $over" | paste -sd' ' >&2; return 1; }
  touch "$work/libs/.complete"
  mv "$work/libs" "$desk"
  rm -rf "$work"
}

# The program as a glibc 2.28 desk would start it: that loader, that C
# library, Debian 11's libraries and nothing of this machine's.
validate_on_old_glibc() {
  local program tmp out status=0 record objects object n=0 version
  program="$(realpath "$1")"
  build_old_glibc || return 1
  old_glibc_desk "$program" || return 1
  version="$("$old_glibc/lib/libc.so.6" | head -n 1)"
  [[ "$version" == *" 2.28"* ]] || { echo "not glibc 2.28: $version" >&2; return 1; }
  tmp="$(mktemp -d)"
  # A clean environment; LD_DEBUG=libs names each object as its
  # initialiser is called, written aside from the program's own output.
  out="$(cd "$tmp" && env -i PATH=/usr/bin:/bin HOME="$tmp" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    LD_DEBUG=libs LD_DEBUG_OUTPUT="$tmp/ld" "$old_glibc/lib/ld-linux-x86-64.so.2" \
    --library-path "$old_glibc/lib:$desk" "$program" --validate --report "$tmp/r.pdf" 2>&1)" || status=$?
  echo "$out"
  objects="$(cat "$tmp"/ld.* 2>/dev/null | sed -n 's/.*calling init: //p' | sort -u)"
  head -c 5 "$tmp/r.pdf" 2>/dev/null | grep -q '%PDF-' && record=yes || record=no
  rm -rf "$tmp"
  [ "$status" -eq 0 ] || { echo "FAIL: on glibc 2.28, --validate ended with status $status" >&2; return 1; }
  [ "$record" = yes ] || { echo "FAIL: on glibc 2.28, --validate wrote no record" >&2; return 1; }
  grep -q "项全部符合" <<<"$out" || { echo "FAIL: on glibc 2.28, --validate did not report every case matching" >&2; return 1; }
  [ -n "$objects" ] || { echo "FAIL: the loader named no object it initialised" >&2; return 1; }
  while IFS= read -r object; do
    n=$((n + 1))
    case "$object" in
      "$old_glibc/lib/"* | "$desk/"*) ;;
      *) echo "FAIL: on glibc 2.28, $object was loaded, from neither glibc 2.28 nor Debian 11" >&2; return 1 ;;
    esac
  done <<<"$objects"
  echo "glibc 2.28 (built from source): --validate passed; $n objects, all from the 2.28 prefix or the Debian 11 libraries"
}
