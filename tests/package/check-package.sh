#!/usr/bin/env bash
# The game as a player gets it, either way it is installed:
#   deb      cpack packs this build and dpkg-deb unpacks it into an empty root;
#   install  `cmake --install` puts this build into an empty prefix.
# That copy of the game then starts from another folder with the source and build trees
# hidden (empty folders mounted over them in a private mount namespace) and VELMORA_ASSETS
# unset, shows the menu and plays its music: SDL's disk audio driver writes what a sound
# card would play to a file, which must not be silence (run under with-xvfb.sh).
#   check-package.sh deb|install BUILD_DIR SOURCE_DIR PNG_CHECK
# Exit status: 0 pass, 1 fail, 2 bad command line, 77 skipped (no mount namespace here).
set -u
[ $# -eq 4 ] || { echo "usage: check-package.sh deb|install BUILD_DIR SOURCE_DIR PNG_CHECK" >&2; exit 2; }
mode=$1 build=$2 source=$3 checker=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! unshare --mount --map-root-user true 2>/dev/null; then
    echo "cannot make a private mount namespace here; the trees cannot be hidden"
    exit 77
fi
case $mode in
deb)
    cpack -G DEB -D CPACK_DEBIAN_COMPRESSION_TYPE=none -B "$work/pack" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 || {
        cat "$work/cpack.log"
        exit 1
    }
    deb=$(ls "$work"/pack/*.deb)
    dpkg-deb --field "$deb" Package Version Depends
    dpkg-deb -x "$deb" "$work/root" || exit 1
    ;;
install)
    cmake --install "$build" --prefix "$work/root/usr" >"$work/install.log" 2>&1 || {
        cat "$work/install.log"
        exit 1
    }
    ;;
*)
    echo "check-package.sh: unknown way to install '$mode'" >&2
    exit 2
    ;;
esac
for file in usr/bin/velmora usr/bin/velmora-tools usr/share/velmora/data/enemies.csv \
    usr/share/velmora/Audio/music_theme.ogg \
    usr/share/applications/velmora.desktop usr/share/icons/hicolor/scalable/apps/velmora.svg \
    usr/share/icons/hicolor/256x256/apps/velmora.png usr/share/doc/velmora/copyright; do
    [ -e "$work/root/$file" ] || { echo "the $mode lacks /$file"; exit 1; }
done
ls "$work"/root/usr/share/metainfo/*.metainfo.xml >/dev/null || { echo "no metainfo"; exit 1; }
if ls "$work"/root/usr/share/velmora/Audio/*.wav >/dev/null 2>&1; then
    echo "the $mode ships WAV files; the clips ship as Ogg Vorbis"
    exit 1
fi

# The game's data folder, screenshot, sound and log stay in $work, outside both trees.
unshare --mount --map-root-user env -u VELMORA_ASSETS SDL_AUDIODRIVER=disk \
    SDL_DISKAUDIOFILE="$work/played.raw" bash -c '
    mount -t tmpfs hidden "$2" && mount -t tmpfs hidden "$1" || exit 1
    cd / && "$3/root/usr/bin/velmora" --data-dir "$3/data" --after 1 \
        --screenshot "$3/menu.png"' hide "$source" "$build" "$work" >"$work/velmora.log" 2>&1
status=$?
if [ $status -ne 0 ] || [ ! -s "$work/menu.png" ]; then
    echo "the installed game failed (status $status):"
    cat "$work/velmora.log"
    exit 1
fi
"$checker" "$work/menu.png" --not-flat || exit 1
played=$(stat -c %s "$work/played.raw" 2>/dev/null || echo 0)
if [ "$played" -eq 0 ] || cmp -s -n "$played" "$work/played.raw" /dev/zero; then
    echo "the installed game played no sound ($played bytes of output):"
    cat "$work/velmora.log"
    exit 1
fi
echo "the game from the $mode shows the menu and plays its music"
