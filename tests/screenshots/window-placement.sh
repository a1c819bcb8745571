#!/usr/bin/env bash
# The window opens as the last run left it (run under with-xvfb.sh, a 1280x720 screen):
# the size and the full-screen state come from the player's preferences, and a run in
# full screen keeps the windowed size for the next one.
#   window-placement.sh VELMORA
set -u
velmora=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# An integer entry of the preferences file: "i KEY_BYTES VALUE_BYTES\nKEYVALUE\n".
entry() { printf 'i %d %d\n%s%s\n' "${#1}" "${#2}" "$1" "$2"; }

# The width and height of a PNG, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }

# expect FULLSCREEN SIZE: a run with a stored 900x600 window.
expect() {
    local data="$work/data-$1"
    mkdir -p "$data"
    { printf 'velmora-prefs 1\n'; entry window_width 900; entry window_height 600
      entry window_fullscreen "$1"; } >"$data/PlayerPrefs.dat"
    "$velmora" --data-dir "$data" --scene TestScene --after 0.2 --screenshot "$work/shot.png" \
        >"$work/velmora.log" 2>&1 || { echo "velmora failed:"; cat "$work/velmora.log"; exit 1; }
    local got
    got=$(png_size "$work/shot.png")
    if [ "$got" != "$2" ]; then
        echo "FAIL full screen $1: the window showed $got, expected $2"
        failures=$((failures + 1))
    fi
    if ! grep -q "window_width900" "$data/PlayerPrefs.dat" ||
        ! grep -q "window_fullscreen$1" "$data/PlayerPrefs.dat"; then
        echo "FAIL full screen $1: the run did not keep the placement:"
        cat -v "$data/PlayerPrefs.dat"
        failures=$((failures + 1))
    fi
}

expect 0 900x600
expect 1 1280x720
[ "$failures" -eq 0 ] || exit 1
echo "the window opened as the last run left it"
