#!/usr/bin/env bash
# Fails when an engine file outside platform/sdl includes a game or SDL header.
set -u
engine_dir=$1
hits=$(grep -rnE '#include\s*[<"](game/|SDL|SDL2/)' "$engine_dir" --include='*.h' --include='*.cpp' \
       | grep -v '/platform/sdl/')
if [ -n "$hits" ]; then
    echo "The engine includes game or SDL headers:"
    echo "$hits"
    exit 1
fi
echo "engine includes are clean"
