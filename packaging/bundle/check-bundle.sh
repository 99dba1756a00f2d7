#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bundle on systems without Qt: usage: check-bundle.sh BUILD BUNDLE.tar.gz
# For Debian 13 (a newer ICU beside the bundle's) and Debian 12, a minimal root (debian-root.sh)
# holding only a desktop system's base libraries (those the bundle leaves out), and Xvfb and
# weston to show the window on; kept in BUILD/bundle-check. There, as a player would, the bundle
# is unpacked; every library its programs and plugins load is found; --version, --make-config and
# --find-games run; the window starts until its first paint under Xvfb and on weston's headless
# Wayland, and registers itself in the home; install.sh --user registers it and --remove takes it
# out again.
set -euo pipefail
build=$(realpath "$1"); bundle=$(realpath "$2")
folder=$(basename "$bundle" .tar.gz)
here=$(dirname "$(realpath "$0")")
[ "$(id -u)" = 0 ] || { echo "check-bundle: needs root (mmdebstrap, chroot)" >&2; exit 1; }

# The base every desktop system has: the libraries make-bundle.sh leaves out, by Debian's names.
base=libc6,libstdc++6,libgcc-s1,libgl1,libegl1,libopengl0,libx11-6,libx11-xcb1,libxcb1
base+=,libxcb-glx0,libxcb-randr0,libxcb-render0,libxcb-shape0,libxcb-shm0,libxcb-sync1
base+=,libxcb-xfixes0,libxcb-xkb1,libwayland-client0,libwayland-cursor0,libwayland-egl1
base+=,libfontconfig1,libfreetype6,libharfbuzz0b,zlib1g,libdbus-1-3,libzstd1,fonts-dejavu-core
base+=,mawk,xvfb,weston
declare -A extra=([trixie]=,libicu76 [bookworm]=)

# Both roots are made at once; most of the time goes in waiting on the mirror.
mkdir -p "$build/bundle-check"
pids=()
for suite in trixie bookworm; do
  "$here/../debian-root.sh" "$suite" "$build/bundle-check/$suite" "$base${extra[$suite]}" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done

for suite in trixie bookworm; do
  root=$build/bundle-check/$suite
  rm -rf "$root/opt/bundle" "$root/home/player"
  mkdir -p "$root/opt/bundle"
  tar -C "$root/opt/bundle" -xzf "$bundle"
  install -m 755 "$here/check-in-root.sh" "$root/opt/check-in-root.sh"
  echo "bundle-check: Debian $suite ($(chroot "$root" ldd --version | sed -n '1s/.* //p'))"
  # /proc for the program's own path, /dev for Xvfb; mounted for this run only.
  unshare --mount --fork sh -c 'mount -t proc proc "$1/proc" && mount --rbind /dev "$1/dev" &&
    chroot "$1" /opt/check-in-root.sh "/opt/bundle/$2"' _ "$root" "$folder"
done
echo "bundle-check: the bundle runs on Debian 13 and Debian 12 without Qt"
