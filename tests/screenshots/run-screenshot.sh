#!/usr/bin/env bash
# Renders one scene of the real window under a private Xvfb and checks its pixels.
#   run-screenshot.sh VELMORA CHECKER OUT.png SCENE [checks for velmora_png_check...]
# Exit status: 0 pass, 1 fail, 77 skipped (the game has no such scene yet).
set -u
velmora=$1 checker=$2 shot=$3 scene=$4
shift 4

command -v Xvfb >/dev/null || { echo "Xvfb is missing (scripts/install-deps installs it)"; exit 1; }
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients,
# so parallel tests never race for one.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb gave no display number"; exit 1; }
display=:$(head -n1 "$work/display")

mkdir -p "$(dirname "$shot")"
rm -f "$shot"
DISPLAY=$display "$velmora" --data-dir "$work/data" --scene "$scene" \
    --screenshot "$shot" --after 1 >"$work/velmora.log" 2>&1
status=$?
if [ $status -eq 2 ] && grep -q "there is no scene '$scene'" "$work/velmora.log"; then
    echo "scene $scene is not in the game yet"
    exit 77
fi
if [ $status -ne 0 ] || [ ! -s "$shot" ]; then
    echo "velmora failed (status $status):"
    cat "$work/velmora.log"
    exit 1
fi
"$checker" "$shot" "$@" || exit 1
echo "$shot: $*: ok"
