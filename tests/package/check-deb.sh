#!/usr/bin/env bash
# The .deb as a player gets it: cpack packs this build, dpkg-deb unpacks it into an
# empty root, and that copy of the game starts from another folder with the source and
# build trees hidden (empty folders mounted over them in a private mount namespace) and
# VELMORA_ASSETS unset, then shows the menu (run under with-xvfb.sh).
#   check-deb.sh BUILD_DIR SOURCE_DIR PNG_CHECK
# Exit status: 0 pass, 1 fail, 77 skipped (no mount namespace can be made here).
set -u
build=$1 source=$2 checker=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! unshare --mount --map-root-user true 2>/dev/null; then
    echo "cannot make a private mount namespace here; the trees cannot be hidden"
    exit 77
fi
cpack -G DEB -D CPACK_DEBIAN_COMPRESSION_TYPE=none -B "$work/pack" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    exit 1
}
deb=$(ls "$work"/pack/*.deb)
dpkg-deb --field "$deb" Package Version Depends
dpkg-deb -x "$deb" "$work/root" || exit 1
for file in usr/bin/velmora usr/bin/velmora-tools usr/share/velmora/data/enemies.csv \
    usr/share/applications/velmora.desktop usr/share/icons/hicolor/scalable/apps/velmora.svg \
    usr/share/icons/hicolor/256x256/apps/velmora.png usr/share/doc/velmora/copyright; do
    [ -e "$work/root/$file" ] || { echo "the package lacks /$file"; exit 1; }
done
ls "$work"/root/usr/share/metainfo/*.metainfo.xml >/dev/null || { echo "no metainfo"; exit 1; }
ls "$work"/root/usr/share/velmora/Audio/*.* >/dev/null || { echo "no generated audio"; exit 1; }

# The game's data folder, screenshot and log stay in $work, outside both trees.
unshare --mount --map-root-user env -u VELMORA_ASSETS bash -c '
    mount -t tmpfs hidden "$2" && mount -t tmpfs hidden "$1" || exit 1
    cd / && "$3/root/usr/bin/velmora" --data-dir "$3/data" --after 1 \
        --screenshot "$3/menu.png"' hide "$source" "$build" "$work" >"$work/velmora.log" 2>&1
status=$?
if [ $status -ne 0 ] || [ ! -s "$work/menu.png" ]; then
    echo "the unpacked game failed (status $status):"
    cat "$work/velmora.log"
    exit 1
fi
"$checker" "$work/menu.png" --not-flat || exit 1
echo "the unpacked package shows the menu"
