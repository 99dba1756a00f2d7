#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bundle on systems without Qt: usage: check-bundle.sh BUILD BUNDLE.tar.gz
# For Debian 13 (a newer ICU beside the bundle's) and Debian 12, a minimal root made with
# mmdebstrap from the Debian mirror this machine uses, holding only a desktop system's base
# libraries (those the bundle leaves out) and Xvfb; kept in BUILD/bundle-check while its package
# list stays the same. There, as a player would, the bundle is unpacked; every library its
# programs and plugins load is found; --version, --make-config and --find-games run; the window
# starts under Xvfb until its first paint, and registers itself in the home; install.sh --user
# registers it and --remove takes it out again.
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
base+=,mawk,xvfb
declare -A extra=([trixie]=,libicu76 [bookworm]=)

# The Debian mirror of this machine's own package sources.
mirror=$(sed -n 's/^URIs: *\([^ ]*debian\)\/*$/\1/p; s/^deb \(\[[^]]*\] \)\?\(http[^ ]*debian\)\/\? .*/\2/p' \
  /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null | grep -v security | head -1 || true)
mirror=${mirror:-http://deb.debian.org/debian}

make_root() { # SUITE ROOT
  local suite=$1 root=$2 list="$base${extra[$1]}"
  if [ -f "$root/.made" ] && [ "$(cat "$root/.made")" = "$list" ]; then return; fi
  rm -rf "$root"
  echo "bundle-check: making a Debian $suite root from $mirror"
  mmdebstrap --quiet --variant=essential --include="$list" \
    --aptopt='Acquire::Retries "3"' \
    --dpkgopt='path-exclude=/usr/share/man/*' --dpkgopt='path-exclude=/usr/share/doc/*' \
    --dpkgopt='path-exclude=/usr/share/locale/*' \
    "$suite" "$root" "$mirror" </dev/null >"$root.log" 2>&1 || { cat "$root.log"; return 1; }
  echo "$list" >"$root/.made"
}

# Both roots are made at once; most of the time goes in waiting on the mirror.
mkdir -p "$build/bundle-check"
pids=()
for suite in trixie bookworm; do
  make_root "$suite" "$build/bundle-check/$suite" & pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done

for suite in trixie bookworm; do
  root=$build/bundle-check/$suite
  rm -rf "$root/opt/bundle" "$root/home/player"
  mkdir -p "$root/opt/bundle"
  tar -C "$root/opt/bundle" -xzf "$bundle"
  install -m 755 "$here/check-in-root.sh" "$root/opt/check-in-root.sh"
  echo "bundle-check: Debian $suite ($(chroot "$root" ldd --version | head -1 | sed 's/.* //'))"
  # /proc for the program's own path, /dev for Xvfb; mounted for this run only.
  unshare --mount --fork sh -c 'mount -t proc proc "$1/proc" && mount --rbind /dev "$1/dev" &&
    chroot "$1" /opt/check-in-root.sh "/opt/bundle/$2"' _ "$root" "$folder"
done
echo "bundle-check: the bundle runs on Debian 13 and Debian 12 without Qt"
