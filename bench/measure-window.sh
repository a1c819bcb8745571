#!/usr/bin/env bash
# Frame figures of the real window under a private Xvfb (1280×720): the busiest
# staged battle and the menu with the shop open, each for 600 frames with --stats.
#   bench/measure-window.sh [VELMORA] [CPUS]
# VELMORA defaults to the release build; CPUS (a taskset list such as 0,1) pins
# the whole process, the software rasteriser's threads included.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
velmora=${1:-$here/../build/release/src/app/velmora}
cpus=${2:-}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")
run() {
    echo "== $*"
    "$here/../tests/screenshots/with-xvfb.sh" "${pin[@]}" "$velmora" --data-dir "$data" \
        --frames 600 --stats "$@" 2>/dev/null | grep -E 'frame time|slowest|CPU|pixels|resident'
}
run --showcase 5
run --scene Menu --popup Shop
