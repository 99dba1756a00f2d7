#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable bundle: usage: make-bundle.sh BUILD VERSION -> BUILD/vetrano-VERSION-x86_64.tar.gz
# The installed programs and data (cmake --install), every library they and their Qt plugins load
# that a desktop system's base lacks (found from the binaries, their needs followed library by
# library), Qt's platform plugins for X11 and Wayland and the image formats the window shows, Qt's
# own Russian words, a qt.conf, and run paths relative to the programs.
set -euo pipefail
build=$(realpath "$1"); version=$2
here=$(dirname "$(realpath "$0")")
name=vetrano-$version-x86_64
stage=$build/bundle/$name
rm -rf "$build/bundle" && mkdir -p "$stage"
cmake --install "$build" --prefix "$stage" --strip >/dev/null

qtpaths=$(command -v qtpaths6 || echo /usr/lib/qt6/bin/qtpaths6)
qt_plugins=$("$qtpaths" --query QT_INSTALL_PLUGINS)
qt_translations=$("$qtpaths" --query QT_INSTALL_TRANSLATIONS)

# The plugins the window loads: the X11 and Wayland platforms and what each of them loads in turn,
# the compose key's input context, and JPEG for the About page's pictures (BMP and PNG are Qt's
# own).
plugins=(platforms/libqxcb.so xcbglintegrations/libqxcb-glx-integration.so
         xcbglintegrations/libqxcb-egl-integration.so
         platforms/libqwayland-generic.so platforms/libqwayland-egl.so
         wayland-shell-integration/libxdg-shell.so wayland-decoration-client/libbradient.so
         wayland-graphics-integration-client/libqt-plugin-wayland-egl.so
         platforminputcontexts/libcomposeplatforminputcontextplugin.so
         imageformats/libqjpeg.so)
for p in "${plugins[@]}"; do
  install -D -m 644 "$qt_plugins/$p" "$stage/plugins/$p"
done
install -D -m 644 "$qt_translations/qtbase_ru.qm" "$stage/translations/qtbase_ru.qm"

# Never bundled: what every desktop system has and must be its own. The C library; the C++
# runtime (GCC 12's, which every system with the C library 2.36 has, and the graphics drivers
# need theirs); the graphics stack and the X11 and Wayland client libraries the drivers load with
# it; fontconfig, FreeType and HarfBuzz with the libraries they load, as they read the system's own
# font configuration; D-Bus and systemd's libraries, which speak to the system's daemons.
base='^(ld-linux-x86-64|libc|libm|libdl|libpthread|librt|libresolv|libutil|libanl|libmvec'
base+='|libstdc\+\+|libgcc_s'
base+='|libGL|libGLX|libEGL|libOpenGL|libGLES.*|libGLdispatch|libgbm|libdrm|libvulkan'
base+='|libX11|libX11-xcb|libXau|libXdmcp|libXext|libxshmfence'
base+='|libxcb(-(composite|damage|dbe|dpms|dri2|dri3|glx|present|randr|record|render|res'
base+='|screensaver|shape|shm|sync|xf86dri|xfixes|xinerama|xinput|xkb|xtest|xv|xvmc))?'
base+='|libwayland-(client|cursor|egl|server)'
base+='|libfontconfig|libfreetype|libharfbuzz|libgraphite2|libpng16|libz|libbrotli(common|dec)'
base+='|libbz2|libexpat'
base+='|libdbus-1|libsystemd|libudev|libzstd|liblzma|liblz4|libcap|libgcrypt|libgpg-error)\.so'

# The libraries each object needs, followed through every library that is bundled.
mkdir -p "$stage/lib"
declare -A seen
queue=("$stage/bin/vetrano" "$stage/libexec/vetrano/vetrano-window")
for p in "${plugins[@]}"; do queue+=("$stage/plugins/$p"); done
objects=("${queue[@]}")
while [ ${#queue[@]} -gt 0 ]; do
  object=${queue[0]}; queue=("${queue[@]:1}")
  # Where the loader finds each need of this object on the build machine.
  declare -A found=()
  while read -r soname arrow path _; do
    [ "$arrow" = "=>" ] && found[$soname]=$path
  done < <(ldd "$object")
  for soname in $(readelf -d "$object" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    [[ $soname =~ $base ]] && continue
    [ -n "${seen[$soname]:-}" ] && continue
    seen[$soname]=1
    path=${found[$soname]:-}
    if [ -z "$path" ] || [ "$path" = "not" ]; then
      echo "make-bundle: $object needs $soname, which is not found" >&2; exit 1
    fi
    install -m 644 "$(realpath "$path")" "$stage/lib/$soname"
    queue+=("$stage/lib/$soname"); objects+=("$stage/lib/$soname")
  done
  unset found
done

# Run paths from each object to the bundle's libraries.
for object in "${objects[@]}"; do
  relative=$(realpath --relative-to="$(dirname "$object")" "$stage/lib")
  rpath='$ORIGIN'; [ "$relative" = . ] || rpath+=/$relative
  patchelf --set-rpath "$rpath" "$object"
done
strip --strip-unneeded "$stage"/lib/*.so* "$stage"/plugins/*/*.so

# Qt finds its plugins and translations beside the window program's folder.
printf '[Paths]\nPrefix=../..\nPlugins=plugins\nTranslations=translations\n' \
  >"$stage/libexec/vetrano/qt.conf"
install -m 755 "$here/install.sh" "$stage/install.sh"
ln -s bin/vetrano "$stage/vetrano"
install -m 644 "$here/README" "$stage/README"

tar -C "$build/bundle" --owner=0 --group=0 --numeric-owner -czf "$build/$name.tar.gz" "$name"
echo "bundle: $build/$name.tar.gz ($(du -h "$build/$name.tar.gz" | cut -f1))"
