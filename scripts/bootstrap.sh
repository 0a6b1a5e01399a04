#!/usr/bin/env bash
# Installs the Debian packages Abac needs; the one list of them.
#   scripts/bootstrap.sh            what building and running Abac need (scripts/run.sh)
#   scripts/bootstrap.sh --package  and what building its Debian package needs
#                                   (scripts/package.sh)
#   scripts/bootstrap.sh --tests    and what the tests and benchmarks use (scripts/test.sh)
#   scripts/bootstrap.sh --list ... prints those packages instead
# Quiet and quick when everything is already there; works as root or through sudo.
set -euo pipefail

run_packages=(
  # build
  g++ cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins libicu-dev libxcb1-dev libxcb-keysyms1-dev libxcb-xfixes0-dev libx11-dev
  libglib2.0-dev libgl-dev
  # the SVG icon engine that draws the tray images
  libqt6svg6
  # translations
  qt6-tools-dev qt6-l10n-tools
  # the icon rendered at build time
  librsvg2-bin
  # fonts the view draws with
  fonts-urw-base35 fonts-liberation2
)

package_packages=(
  # the Debian package: dpkg-shlibdeps finds the libraries, file the programs
  dpkg-dev file
)

test_packages=(
  # test and benchmark libraries; XTest presses real keys, DAMAGE reports drawing
  libgtest-dev libbenchmark-dev libxcb-xtest0-dev libxcb-damage0-dev
  # tests and benchmarks: a real X server, session bus and desktop helpers
  xvfb xauth xdotool dbus x11-utils x11-xkb-utils imagemagick xcompmgr trayer openbox
  # the desktop's opener, which Help uses, without a PDF viewer behind it
  xdg-utils
  # two monitors on one X server: Xorg with the dummy video driver
  xserver-xorg-core xserver-xorg-video-dummy
  # comma locales (de_DE, fr_FR) for the tests that run the app in them, and the
  # languages' own: Qt's catalogues and the fonts Chinese and Japanese need
  locales-all qt6-translations-l10n fonts-noto-cjk
  qdbus-qt6 poppler-utils hyperfine
  # the installed package's checks
  desktop-file-utils appstream man-db lintian
  # the desktop portal's global shortcuts, as KDE provides them, for the Wayland hot key
  xdg-desktop-portal xdg-desktop-portal-kde libkf5globalaccel-bin
  # a real Wayland compositor with XWayland, a native window and key injection for it
  sway xwayland foot wtype x11-xserver-utils python3
  # KDE Plasma's Wayland session, headless: KWin, its fake-input protocol for real key
  # presses, the desktop's service cache and its URL handling (how System Settings opens)
  kwin-wayland plasma-wayland-protocols libwayland-dev libkf5service-bin plasma-integration
  # Plasma's shell with its panel and tray, started late in that session, on Wayland
  plasma-workspace plasma-desktop qtwayland5
  # the Wayland platform a user may ask Qt for, which the calculator declines for XWayland
  qt6-wayland
  # GNOME's Wayland session, headless, with the daemon that runs custom shortcuts
  gnome-shell mutter gnome-settings-daemon dconf-cli
  # the extension that gives GNOME a tray, turned on while the calculator runs
  gnome-shell-extension-appindicator
  # the accessibility bus and a reader of it, as a screen reader reads the windows
  at-spi2-core python3-pyatspi libglib2.0-bin
  # the calculators bench/outside.sh measures beside Abac
  galculator kcalc speedcrunch
)

# --list prints the packages instead of installing them.
list=0
if [ "${1:-}" = "--list" ]; then
  list=1
  shift
fi
packages=("${run_packages[@]}")
case "${1:-}" in
  "") ;;
  --package) packages+=("${package_packages[@]}") ;;
  --tests) packages+=("${package_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: scripts/bootstrap.sh [--list] [--package | --tests]" >&2
    exit 2
    ;;
esac
if [ $list = 1 ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "bootstrap: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi

echo "bootstrap: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
