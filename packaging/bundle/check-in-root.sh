#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Run inside a root without Qt by check-bundle.sh: usage: check-in-root.sh BUNDLE_FOLDER
set -eu
bundle=$1
fail() { echo "bundle-check: $*" >&2; exit 1; }
if ls /usr/lib/x86_64-linux-gnu/libQt6* >/dev/null 2>&1; then fail "the root has Qt"; fi

# Every program, library and plugin finds every library it needs.
for f in "$bundle"/bin/* "$bundle"/libexec/vetrano/vetrano-window "$bundle"/lib/* \
         "$bundle"/plugins/*/*; do
  missing=$(ldd "$f" | grep "not found" || true)
  [ -z "$missing" ] || fail "$f: $missing"
done

export HOME=/home/player XDG_RUNTIME_DIR=/home/player/run LANG=C.UTF-8
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cd "$HOME"
"$bundle/vetrano" --version | grep -q '^vetrano [0-9]' || fail "--version"
"$bundle/vetrano" --lang ru --help | grep -q 'Команды:' || fail "--help in Russian"
"$bundle/vetrano" --make-config -o check.cfg && grep -q '^unbindall' check.cfg || fail "--make-config"
game=$HOME/.local/share/Steam/steamapps/common/Half-Life
mkdir -p "$game/valve"
printf 'game "Half-Life"\r\n' >"$game/valve/liblist.gam"
"$bundle/vetrano" --find-games | grep -q "^$game	$game/valve	Half-Life\$" || fail "--find-games"

# The window, until its first paint, on an X display of its own; both folders stored, so that no
# folder picker waits for an answer.
mkdir -p .config/Corvane
printf '[General]\nHalfLifePath=%s\nMODPath=%s/valve\n' "$game" "$game" >.config/Corvane/Vetrano.conf
Xvfb :7 -screen 0 1280x1024x24 -nolisten tcp >xvfb.log 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for i in $(seq 1 50); do [ -e /tmp/.X11-unix/X7 ] && break; sleep 0.1; done
for language in en ru; do
  DISPLAY=:7 QT_QPA_PLATFORM=xcb VETRANO_EXIT_WHEN_STARTED=1 timeout 60 \
    "$bundle/vetrano" --lang $language >window.log 2>&1 || { cat window.log; fail "the window ($language)"; }
done
# The same on Wayland: weston's headless compositor (its backend's name as each version takes it).
backend=headless
if weston --help 2>&1 | grep -q headless-backend.so; then backend=headless-backend.so; fi
weston --backend=$backend --socket=wayland-7 --idle-time=0 >weston.log 2>&1 &
compositor=$!
trap 'kill $server $compositor 2>/dev/null || true' EXIT
for i in $(seq 1 50); do [ -e "$XDG_RUNTIME_DIR/wayland-7" ] && break; sleep 0.1; done
WAYLAND_DISPLAY=wayland-7 QT_QPA_PLATFORM=wayland VETRANO_EXIT_WHEN_STARTED=1 timeout 60 \
  "$bundle/vetrano" >window.log 2>&1 || { cat weston.log window.log; fail "the window on Wayland"; }
kill $compositor

entry=$HOME/.local/share/applications/vetrano.desktop
grep -qx "Exec=$bundle/bin/vetrano %f" "$entry" || fail "the window's registration: $(cat "$entry")"

# The bundle's own registration, and its removal.
rm -rf .local/share/applications .local/share/mime .local/share/icons .config/mimeapps.list
"$bundle/install.sh" --user >/dev/null
grep -qx "Exec=$bundle/bin/vetrano %f" "$entry" || fail "install.sh --user"
grep -qx "application/x-vetrano=vetrano.desktop" .config/mimeapps.list || fail "install.sh: default"
[ -f .local/share/mime/packages/vetrano.xml ] && [ -f .local/share/icons/hicolor/256x256/apps/vetrano.png ] ||
  fail "install.sh: the type and its icon"
# What install.sh writes is what the program writes: its next start changes nothing.
cp "$entry" entry.installed
DISPLAY=:7 VETRANO_EXIT_WHEN_STARTED=1 timeout 60 "$bundle/vetrano" >window.log 2>&1 || fail "the window"
cmp -s "$entry" entry.installed || fail "the program rewrote the entry install.sh wrote"
"$bundle/install.sh" --user --remove >/dev/null
for f in "$entry" .local/share/mime/packages/vetrano.xml .local/share/icons/hicolor/256x256/apps/vetrano.png; do
  [ ! -e "$f" ] || fail "install.sh --remove left $f"
done
! grep -q "x-vetrano" .config/mimeapps.list || fail "install.sh --remove left the default"
echo "bundle-check: passed"
