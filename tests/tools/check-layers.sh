#!/usr/bin/env bash
# Fails on any include from one folder of src/engine or src/game into another that the
# table below does not allow. The folders are layers: each may include only the folders
# listed for it (its own always), so the dependencies run one way. docs/architecture.md
# shows the same table and why each layer sits where it does.
#   check-layers.sh SRC_DIR
set -u
src=$1

declare -A allowed=(
    # the engine
    [engine/core]=""
    [engine/io]="core audio"
    [engine/audio]="core"
    [engine/render]="core"
    [engine/tween]="core"
    [engine/physics]="core render"
    [engine/ui]="core render"
    [engine/platform]="core audio"
    [engine/platform/headless]="core audio platform"
    [engine/platform/sdl]="core io audio render tween physics ui platform"
    [engine/assembly]="core tween physics ui platform"
    # the game (every game folder may use the engine's game-facing folders)
    [game/foundation]=""
    [game/config]="foundation"
    [game/services]="foundation config"
    [game/ui]="foundation config services"
    [game/battle]="foundation config services ui"
    [game/towers]="foundation config services ui battle"
    [game/skills]="foundation config services ui battle towers"
    [game/hud]="foundation config services ui battle towers skills"
    [game/tutorial]="foundation config services ui battle towers skills hud"
    [game/progression]="foundation config services ui"
    [game/checkin]="foundation config services ui"
    [game/shop]="foundation config services ui battle towers hud"
    [game/encyclopedia]="foundation config services ui battle towers hud"
    [game/screens]="foundation config services ui battle hud progression tutorial"
    [game/scenes]="foundation config services ui battle towers skills hud tutorial progression checkin shop encyclopedia screens"
)
# What game code may include of the engine: everything but the platforms and the
# assembly, which belong to front ends and tests (and core/Runtime.h, checked below).
game_engine_allowed="core io audio render tween physics ui"

# Sets `layer` to the layer of a file or include path below src/: engine/platform/sdl,
# game/hud, ... Plain parameter expansion, not a subshell: it runs once per include.
layer_of() {
    local path=$1 rest
    case $path in
        engine/platform/sdl/*) layer=engine/platform/sdl ;;
        engine/platform/headless/*) layer=engine/platform/headless ;;
        */*/*)
            rest=${path#*/}
            layer=${path%%/*}/${rest%%/*}
            ;;
        *) layer=${path%%/*} ;;
    esac
}

status=0

# The rows themselves must be layers: peel off, again and again, every folder whose
# folders are all peeled already. What is left is in a loop of the rows or above one, or
# names a folder without a row.
declare -A peeled=()
progress=1
while [ $progress -eq 1 ]; do
    progress=0
    for row in "${!allowed[@]}"; do
        [ -n "${peeled[$row]+set}" ] && continue
        ready=1
        for a in ${allowed[$row]}; do
            [ -n "${peeled[${row%%/*}/$a]+set}" ] || ready=0
        done
        if [ $ready -eq 1 ]; then
            peeled[$row]=1
            progress=1
        fi
    done
done
for row in $(printf '%s\n' "${!allowed[@]}" | sort); do
    [ -n "${peeled[$row]+set}" ] && continue
    for a in ${allowed[$row]}; do
        if [ -z "${allowed[${row%%/*}/$a]+set}" ]; then
            echo "the layer table: $row may use $a, which has no row"
        fi
    done
    echo "the layer table: $row is not a layer (it is in a loop of the rows, or above one)"
    status=1
done

sources=()
while IFS= read -r -d '' file; do
    rel=${file#"$src"/}
    sources+=("$rel")
    layer_of "$rel"
    if [ -z "${allowed[$layer]+set}" ]; then
        echo "$rel: the folder $layer has no row in the layer table"
        status=1
    fi
done < <(find "$src/engine" "$src/game" \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

# One grep over every file: a grep per file made the check take half a minute.
while IFS=: read -r rel line; do
    included=${line#'#include "'}
    included=${included%'"'}
    layer_of "$rel"
    own=$layer
    [ -z "${allowed[$own]+set}" ] && continue
    layer_of "$included"
    target=$layer
    [ "$target" = "$own" ] && continue
    kind=${target%%/*}
    name=${target#*/}
    ok=0
    if [ "${own%%/*}" = game ] && [ "$kind" = engine ]; then
        for a in $game_engine_allowed; do [ "$name" = "$a" ] && ok=1; done
        # The game reaches the world through engine/core/World.h.
        [ "$included" = engine/core/Runtime.h ] && ok=0
    elif [ "${own%%/*}" = "$kind" ]; then
        for a in ${allowed[$own]}; do [ "$name" = "$a" ] && ok=1; done
    elif [ "${own%%/*}" = engine ] && [ "$kind" = game ]; then
        ok=0
    fi
    if [ $ok -eq 0 ]; then
        echo "$rel includes $included: $own may not use $target"
        status=1
    fi
done < <(cd "$src" && grep -oHE '^#include "(engine|game)/[^"]+"' "${sources[@]}")

[ $status -eq 0 ] && echo "every include follows the layer table"
exit $status
