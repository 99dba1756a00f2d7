#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package installed as a player installs it: usage: check-package-install.sh BUILD DEB
# In a minimal Debian 12 root (debian-root.sh) with the package and xdg-open installed: a start of
# the installed program writes no desktop entry in the home and removes the one an earlier start
# of another copy left there; xdg-open of a preferences file starts the installed program.
set -euo pipefail
build=$(realpath "$1"); deb=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
root=$build/package-check/bookworm
# The root holds what the package depends on, kept while that stays the same; the package itself
# is installed anew at every run.
depends=$(dpkg-deb -f "$deb" Depends | sed 's/([^)]*)//g; s/|[^,]*//g; s/ //g')
"$here/debian-root.sh" bookworm "$root" "$depends,xdg-utils,libfile-mimeinfo-perl,xvfb,strace"
cp "$deb" "$root/opt/vetrano.deb"
chroot "$root" dpkg -i /opt/vetrano.deb >/dev/null
cat >"$root/opt/check.sh" <<'CHECK'
#!/bin/sh
set -eu
fail() { echo "package-install-check: $*" >&2; exit 1; }
export HOME=/home/player XDG_RUNTIME_DIR=/home/player/run
rm -rf "$HOME" && mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR" && cd "$HOME"
Xvfb :7 -nolisten tcp >/dev/null 2>&1 & server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for i in $(seq 1 50); do [ -e /tmp/.X11-unix/X7 ] && break; sleep 0.1; done
export DISPLAY=:7 VETRANO_EXIT_WHEN_STARTED=1
# A start of the installed program, in a home where a build once registered itself; both folders
# stored, so that no folder picker waits for an answer.
mkdir -p .local/share/applications .config/Corvane game/valve
printf '[General]\nHalfLifePath=%s/game\nMODPath=%s/game/valve\n' "$HOME" "$HOME" >.config/Corvane/Vetrano.conf
printf '[Desktop Entry]\nType=Application\nName=Vetrano\nExec="/home/player/src/build/vetrano" %%f\nMimeType=application/x-vetrano;\n' \
  >.local/share/applications/vetrano.desktop
printf '[Default Applications]\napplication/x-vetrano=vetrano.desktop\n' >.config/mimeapps.list
timeout 60 vetrano >start.log 2>&1 || { cat start.log; fail "the window"; }
[ ! -e .local/share/applications/vetrano.desktop ] || fail "a desktop entry in the home"
[ ! -e .local/share/mime/packages/vetrano.xml ] || fail "a file type in the home"
! grep -qs x-vetrano .config/mimeapps.list || fail "the type's default in the home"
printf '[General]\r\n' >some.vtr
[ "$(xdg-mime query filetype some.vtr)" = application/x-vetrano ] || fail "the file type"
strace -f -qq -e trace=execve -o xdg.trace timeout 60 xdg-open some.vtr >open.log 2>&1 ||
  { cat open.log; fail "xdg-open some.vtr"; }
grep -q 'execve("/usr/bin/\.\./libexec/vetrano/vetrano-window", .*"some.vtr"\]' xdg.trace ||
  { cat open.log xdg.trace; fail "xdg-open did not start the program with the file"; }
echo "package-install-check: no entry in the home; xdg-open some.vtr starts the program"
CHECK
chmod 755 "$root/opt/check.sh"
unshare --mount --fork sh -c 'mount -t proc proc "$1/proc" && mount --rbind /dev "$1/dev" &&
  chroot "$1" /opt/check.sh' _ "$root"
