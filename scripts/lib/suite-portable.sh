# Sourced by scripts/test. The suite of a "portable" target, the
# self-contained Linux build: the whole test suite built against the static
# Qt and the Debian 11 sysroot and run here (another processor's under
# qemu-user), what the program asks of the desk's system checked against
# dist/portable/elf-policy (and, for amd64, the program run on glibc 2.28
# built from source), its packages made (licence texts checked against
# the link map), and its .deb installed in clean roots of the target's
# "testRoots" releases (another processor's under qemu-user, through
# binfmt_misc): there the window opens on a virtual display, carries its name
# for every tool and works out the six readings of the README's picture, the
# program validates itself, and apt purge leaves nothing behind; the archive
# runs from its folder. The windows' pictures are kept in build-TARGET-test/.
#
#   suite_portable TARGET
source "$root/scripts/lib/binfmt.sh"
source "$root/scripts/lib/test-root.sh"
source "$root/scripts/lib/old-glibc.sh"

suite_portable() {
  local target="$1" arch package_dir made=() archive deb package release
  arch="$(fact "$target" architecture)"
  pictures="$root/build-$target-test"
  rm -rf "$pictures"
  mkdir -p "$pictures"
  prepare_target "$target"
  # The desk's libraries, for a program of another processor run here.
  if [ "$(fact "$target" foreignArchitecture)" = true ]; then
    scripts/lib/install-deps $(scripts/lib/check-elf --packages | sed "s/\$/:$arch/")
  fi
  # Configured and built where the target's compiler is, tested here.
  "${in_target[@]}" cmake --preset "$target"
  "${in_target[@]}" cmake --build --preset "$target"
  ctest --preset "$target"
  scripts/lib/check-elf "build-$target/app/tessaril"
  # Not only no symbol newer than the floor: the program runs on glibc 2.28
  # itself, built from source (the target's "glibcFloorRun").
  if [ "$(fact "$target" glibcFloorRun)" = true ]; then
    validate_on_old_glibc "build-$target/app/tessaril"
  fi

  scripts/package "$target"
  package_dir="$root/build-$target-package"
  mapfile -t made < <(sed "s|^|$package_dir/|" "$package_dir/outputs")
  archive="${made[1]}"
  deb="${made[2]}"
  package="$(dpkg-deb -f "$deb" Package)"
  echo "$target: $(stat -c %s "$archive") bytes $(basename "$archive"), $(stat -c %s "$deb") bytes $(basename "$deb")"
  echo "$target Depends: $(dpkg-deb -f "$deb" Depends)"

  # The clean roots, each test on a copy; mounts and the binfmt entry undone
  # however the run ends.
  work="$(mktemp -d)"
  r=""
  xvfb_pid=""
  trap portable_cleanup EXIT
  local binfmt
  binfmt="$(fact "$target" binfmt)"
  # A target built in a build root runs under the root's qemu-user.
  [ -z "$binfmt" ] || binfmt_on "$binfmt" ${build_root:+"$build_root"}

  # The licence texts, against Qt's source and what the link map shows linked in.
  source "build-$target/delivery.env"
  fetch_qt_source
  dpkg-source -q -x "$qt_sources/qt6-base_${qt_version#*:}.dsc" "$work/qt" >/dev/null 2>&1
  cmake -DFOLDER="${archive%.tar.gz}" -DQT_SOURCE="$work/qt" -DLIST=dist/portable/qt-third-party \
    -DLINK_MAP="$TESSARIL_LINK_MAP" -P tests/install/check-licences.cmake

  # Xvfb takes a free display and writes its number once it is ready, so that
  # two suites on one machine each have their own. -noreset: the display stays
  # up as it is when its last client leaves, between one program and the next.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ac -noreset \
    3>"$work/display" >"$pictures/xvfb.log" 2>&1 &
  xvfb_pid=$!
  timeout 10 bash -c "until grep -qx '[0-9][0-9]*' '$work/display'; do sleep 0.2; done" 2>/dev/null ||
    { cat "$pictures/xvfb.log" >&2; fail "Xvfb gave no display within 10 s"; }
  display=":$(cat "$work/display")"
  export DISPLAY="$display"

  for release in $(fact "$target" testRoots); do
    enter_root "$release" "$arch"
    before="$work/before"
    (cd "$r" && find . -xdev -path ./proc -prune -o -print | sort) >"$before"
    cp "$deb" "$r/tmp/"
    in_root apt-get update -qq >/dev/null
    in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      "/tmp/$(basename "$deb")" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "$release $arch: apt install"; }
    [ -x "$r/opt/apps/$package/files/tessaril" ] || fail "nothing under /opt/apps/$package"
    check_window tessaril "$release-$arch-deb"
    check_validation tessaril
    echo "$release $arch: the .deb installs, opens its window and validates"
    # The archive, unpacked into the user's home, on the same desk: with the
    # libraries every desktop has, which the .deb brought.
    tar -xzf "$archive" -C "$r/root"
    folder="/root/$(basename "$archive" .tar.gz)"
    check_window "$folder/tessaril" "$release-$arch-archive"
    check_validation "$folder/tessaril"
    echo "$release $arch: the archive runs from its folder"
    rm -rf "$r$folder"
    in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq --autoremove "$package" >/dev/null 2>&1 ||
      fail "$release $arch: apt purge"
    rm -f "$r/tmp/$(basename "$deb")"
    # Of what the package brought (not what the root had), nothing is left.
    left="$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|/$||' | sort | comm -23 - "$before" |
      while IFS= read -r path; do if [ -e "$r/$path" ] || [ -L "$r/$path" ]; then echo "$path"; fi; done)"
    [ -z "$left" ] || fail "$release $arch: apt purge left $left"
    echo "$release $arch: apt purge leaves nothing behind"
    leave_root
  done
  portable_cleanup
  trap - EXIT
  echo "Pictures of the windows: $pictures"
}

portable_cleanup() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  leave_test_root "$r"
  binfmt_off
  rm -rf --one-file-system "$work"
}

fail() { echo "FAIL: $*" >&2; exit 1; }

# A window that did not open, told apart from a virtual display that is gone.
no_window() {
  kill -0 "$xvfb_pid" 2>/dev/null || { tail -20 "$pictures/xvfb.log" >&2; fail "$1: the virtual display had ended"; }
  fail "$1: no window (the display answers here: $(xdotool getmouselocation 2>&1))"
}

enter_root() {  # enter_root RELEASE ARCH: a fresh copy, its path in $r
  r="$work/$1-$2"
  enter_test_root "$1" "$2" "$r"
  mount_in_test_root "$r" /tmp/.X11-unix
}

leave_root() {
  leave_test_root "$r"
  r=""
}

# in_root COMMAND...: as a desk's user would run it, in the root.
in_root() { chroot "$r" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$display" "$@"; }

# The window of PROGRAM (a path inside the root): it opens, a picture of it
# is kept as NAME.png, and the README's six readings give 10.00 and 1.41.
check_window() {
  local program="$1" picture="$2" window row
  # Started directly, so that $! is the program itself.
  chroot "$r" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$display" "$program" \
    >"$work/window.log" 2>&1 &
  local pid=$!
  window=""
  for _ in $(seq 300); do
    window="$(xdotool search --onlyvisible --class '^tessaril$' 2>/dev/null | head -n 1)" &&
      [ -n "$window" ] && break
    sleep 0.5
  done
  [ -n "$window" ] && kill -0 "$pid" 2>/dev/null || { cat "$work/window.log" >&2; no_window "$picture"; }
  # Its name both as the ICCCM WM_NAME, which older window managers and
  # tools read, and as the EWMH _NET_WM_NAME.
  local names
  names="$(xprop -id "$window" WM_NAME _NET_WM_NAME 2>&1)"
  grep -qx 'WM_NAME(STRING) = "Tessaril"' <<<"$names" &&
    grep -qx '_NET_WM_NAME(UTF8_STRING) = "Tessaril"' <<<"$names" ||
    fail "$picture: the window's names are: $names"
  # Typed keys go to the window once it has the input focus.
  timeout 60 xdotool windowfocus --sync "$window" || fail "$picture: the window never took the focus"
  for reading in 10.0 10.1 9.9 10.0 10.2 9.8; do
    xdotool type --delay 20 "$reading"
    xdotool key Tab
  done
  # Past the two result boxes to "计算", pressed with the space bar.
  # The page copied after the press shows the press done: its row holds
  # the results once the program has handled every key before it.
  xdotool key Tab Tab space ctrl+shift+c
  local deadline=$((SECONDS + 60))
  row=""
  until [[ "$row" == *"1.41"* ]] || [ "$SECONDS" -ge "$deadline" ]; do
    sleep 0.2
    row="$(xclip -o -selection clipboard 2>/dev/null || true)"
  done
  xwd -root -silent | convert-im6.q16 xwd:- "$pictures/$picture.png"
  # Asked to stop, the program ends by that signal (143), not by a crash.
  kill "$pid" 2>/dev/null || true
  local status=0
  wait "$pid" 2>/dev/null || status=$?
  [ "$status" -eq 143 ] || { cat "$work/window.log" >&2; fail "$picture: ended with status $status when asked to stop"; }
  for _ in $(seq 50); do
    [ -z "$(xdotool search --onlyvisible --class '^tessaril$' 2>/dev/null)" ] && break
    sleep 0.2
  done
  [[ "$row" == *"10.00"* && "$row" == *"1.41"* ]] || fail "$picture: the page copied as '$row'"
  echo "$picture: window opened, named in WM_NAME and _NET_WM_NAME; the six readings give 10.00 and 1.41"
}

check_validation() {  # check_validation PROGRAM: every case matching, no display
  local out
  out="$(chroot "$r" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 \
    "$1" --validate --report /root/record.pdf 2>&1)" || fail "--validate: $out"
  grep -q "项全部符合" <<<"$out" || fail "--validate did not report every case matching: $out"
  head -c 5 "$r/root/record.pdf" | grep -q '%PDF-' || fail "no record written"
  rm -f "$r/root/record.pdf"
}

