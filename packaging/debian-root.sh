#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A minimal Debian root for the checks: usage: debian-root.sh SUITE ROOT PACKAGE,PACKAGE,...
# Made with mmdebstrap from the Debian mirror of this machine's own package sources, without
# manuals, documentation and translations; kept while its package list stays the same (a package
# given as a .deb file counts by its contents).
set -euo pipefail
suite=$1 root=$2 list=$3
stamp=$list
for p in ${list//,/ }; do [ -f "$p" ] && stamp+=" $(sha256sum <"$p" | cut -c1-16)"; done
if [ -f "$root/.made" ] && [ "$(cat "$root/.made")" = "$stamp" ]; then exit 0; fi
mirror=$(sed -n 's/^URIs: *\([^ ]*debian\)\/*$/\1/p; s/^deb \(\[[^]]*\] \)\?\(http[^ ]*debian\)\/\? .*/\2/p' \
  /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null | grep -v security | head -1 || true)
mirror=${mirror:-http://deb.debian.org/debian}
rm -rf "$root"
mkdir -p "$(dirname "$root")"
echo "making a Debian $suite root from $mirror"
# A .deb file is installed with the rest from a copy at the same path inside the root.
includes=()
for p in ${list//,/ }; do
  if [ -f "$p" ]; then
    p=$(realpath "$p")
    includes+=("--setup-hook=mkdir -p \"\$1$(dirname "$p")\" && cp '$p' \"\$1$p\"")
  fi
  includes+=("--include=$p")
done
mmdebstrap --quiet --variant=essential "${includes[@]}" \
  --aptopt='Acquire::Retries "3"' \
  --dpkgopt='path-exclude=/usr/share/man/*' --dpkgopt='path-exclude=/usr/share/doc/*' \
  --dpkgopt='path-exclude=/usr/share/locale/*' \
  "$suite" "$root" "$mirror" </dev/null >"$root.log" 2>&1 || { cat "$root.log"; exit 1; }
echo "$stamp" >"$root/.made"
