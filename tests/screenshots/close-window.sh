#!/usr/bin/env bash
# Closes the game's window once it is open and expects a clean exit with status 0
# (run under with-xvfb.sh). SDL turns SIGTERM into the same quit event as the
# window's close button, so the game's own quit path runs.
#   close-window.sh VELMORA
set -u
velmora=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$velmora" --data-dir "$work/data" --scene TestScene >"$work/velmora.log" 2>&1 &
pid=$!
for _ in $(seq 100); do
    grep -q "Window open" "$work/velmora.log" && break
    sleep 0.1
done
sleep 0.5
kill -TERM "$pid"
wait "$pid"
status=$?
if [ $status -ne 0 ]; then
    echo "velmora exited with status $status after its window was closed:"
    cat "$work/velmora.log"
    exit 1
fi
echo "closed cleanly"
