#!/usr/bin/env bash
# What scripts/run.sh installs is enough to configure the programs as it does, on a
# machine that never had the tests' packages: the pkg-config files and CMake packages
# of every package that only the tests and benchmarks bring are hidden from the
# configuration. And the run list leaves the test stack out.
#   run-packages.sh SOURCE_DIR
set -uo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

"$source/scripts/bootstrap.sh" --list >"$work/run"
"$source/scripts/bootstrap.sh" --list --tests >"$work/everything"
mapfile -t run <"$work/run"
mapfile -t everything <"$work/everything"
for heavy in sway lintian hyperfine xvfb kwin-wayland gnome-shell libgtest-dev; do
  grep -qx "$heavy" "$work/run" && fail "run.sh would install $heavy"
  grep -qx "$heavy" "$work/everything" || fail "the tests' list lacks $heavy"
done

# Everything the run packages bring along, as apt installs them.
apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
  --no-breaks --no-replaces --no-enhances "${run[@]}" 2>/dev/null | grep -v '^ ' |
  sort -u >"$work/brought"
hidden=()
for package in "${everything[@]}"; do
  grep -qx "$package" "$work/brought" || hidden+=("$package")
done

# pkg-config sees every file but those of the hidden packages; CMake finds none of
# their packages.
mkdir "$work/pkgconfig"
for pc in $(pkg-config --variable pc_path pkg-config | tr ':' ' '); do
  [ -d "$pc" ] && find "$pc" -maxdepth 1 -name '*.pc' -exec ln -sf {} "$work/pkgconfig/" \;
done
disabled=()
for package in "${hidden[@]}"; do
  while read -r file; do
    case $file in
      *.pc) rm -f "$work/pkgconfig/$(basename "$file")" ;;
      */cmake/*Config.cmake | */cmake/*-config.cmake)
        name=$(basename "$file")
        name=${name%Config.cmake}
        name=${name%-config.cmake}
        disabled+=("-DCMAKE_DISABLE_FIND_PACKAGE_$name=ON")
        ;;
    esac
  done < <(dpkg -L "$package" 2>/dev/null)
done
[ ${#disabled[@]} -gt 0 ] || fail "no CMake package of the tests' was hidden (is libgtest-dev there?)"

if ! PKG_CONFIG_LIBDIR="$work/pkgconfig" cmake -S "$source" -B "$work/build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DABAC_BUILD_TESTS=OFF -DABAC_BUILD_BENCH=OFF \
  "${disabled[@]}" >"$work/configure.log" 2>&1; then
  tail -20 "$work/configure.log" >&2
  fail "the programs do not configure with only what run.sh installs"
fi
grep -q 'scripts/bootstrap.sh$' "$source/scripts/run.sh" || fail "run.sh does not install the run list"
grep -q -- '-DABAC_BUILD_TESTS=OFF' "$source/scripts/run.sh" ||
  fail "run.sh configures the tests, which need the tests' packages"

if [ $failures -gt 0 ]; then
  echo "$failures check(s) of the run packages failed" >&2
  exit 1
fi
echo "run.sh's packages configure the programs (${#hidden[@]} test packages hidden)"
