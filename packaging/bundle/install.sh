#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Registers this bundle with the desktop of the user who runs it: the desktop entry, the file type
# of *.vtr, *.vtrc and *.hlc with its icon, and the program as the type's default; the same files
# the program writes at its start. --remove takes them out again.
set -eu
usage() { echo "usage: ./install.sh --user [--remove]" >&2; exit 2; }
[ $# -ge 1 ] && [ $# -le 2 ] && [ "$1" = --user ] || usage
remove=no
if [ $# = 2 ]; then [ "$2" = --remove ] && remove=yes || usage; fi

here=$(cd "$(dirname "$0")" && pwd -P)
data=${XDG_DATA_HOME:-$HOME/.local/share}
config=${XDG_CONFIG_HOME:-$HOME/.config}
entry=$data/applications/vetrano.desktop
mime=$data/mime/packages/vetrano.xml
icon=$data/icons/hicolor/256x256/apps/vetrano.png
defaults=$config/mimeapps.list
key=application/x-vetrano

refresh() {
  if command -v update-mime-database >/dev/null; then update-mime-database "$data/mime" || true; fi
  if command -v update-desktop-database >/dev/null; then
    update-desktop-database "$data/applications" || true
  fi
}

if [ $remove = yes ]; then
  rm -f "$entry" "$mime" "$icon"
  if [ -f "$defaults" ]; then sed -i "\\|^$key=vetrano\\.desktop\$|d" "$defaults"; fi
  refresh
  echo "Vetrano is no longer registered for $(id -un)."
  exit 0
fi

# The Exec value: the path quoted only where it holds a blank or a character the desktop entry
# format reserves; "%" doubled, and the program started through env, as the desktop
# looks a program up before it expands "%%"; backslashes doubled as a desktop entry's strings
# want them.
program=$here/bin/vetrano
word=$(printf '%s' "$program" | sed 's/%/%%/g')
case $word in
  *[[:space:]\"\'\\\>\<~\|\&\;\$\*\?\#\(\)\`]*)
    word=\"$(printf '%s' "$word" | sed 's/[\\"`$]/\\&/g')\" ;;
esac
case $program in *%*) word="env $word" ;; esac
exec_value=$(printf '%s' "$word" | sed 's/\\/\\\\/g; s/\t/\\t/g')

mkdir -p "$(dirname "$entry")" "$(dirname "$mime")" "$(dirname "$icon")" "$config"
cp "$here/share/icons/hicolor/256x256/apps/vetrano.png" "$icon"
cp "$here/share/mime/packages/vetrano.xml" "$mime"
# sed's replacement takes "&", "\" and its delimiter literally only escaped.
replacement=$(printf '%s' "$exec_value" | sed 's/[\\&|]/\\&/g')
icon_replacement=$(printf '%s' "$icon" | sed 's/[\\&|]/\\&/g')
sed -e "s|^Exec=.*|Exec=$replacement %f|" -e "s|^Icon=.*|Icon=$icon_replacement|" \
  "$here/share/applications/vetrano.desktop" >"$entry.new"
mv "$entry.new" "$entry"

# The type's default among the user's other defaults.
touch "$defaults"
awk -v key="$key" -v line="$key=vetrano.desktop" '
  /^\[/ { if (in_group && !done) { print line; done = 1 } in_group = ($0 == "[Default Applications]") }
  in_group && index($0, key "=") == 1 { if (!done) print line; done = 1; next }
  { print }
  END { if (!done) { if (!in_group) print "[Default Applications]"; print line } }
' "$defaults" >"$defaults.new"
mv "$defaults.new" "$defaults"
refresh
echo "Vetrano is registered for $(id -un): $program"
