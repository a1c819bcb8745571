#!/usr/bin/env bash
# Renders one scene of the real window and checks its pixels (run under with-xvfb.sh).
#   run-screenshot.sh VELMORA CHECKER OUT.png SCENE [checks for velmora_png_check...]
# SCENE "showcase:N" is the staged battle of level N (velmora --showcase N), taken
# once its wave and boss are under way; "victory:N" the same battle once won, with
# the victory popup showing. "popup:SCENE:NAME" is SCENE with the popup NAME opened
# over it (velmora --popup NAME), "notice:SCENE:NAME" the same with a notice.
# "level:N" is the battle of level N (velmora --level N) 1.5 seconds after it opens,
# from the fresh data folder every run gets: a new player's first sight of it.
# "housead:SCENE" is SCENE under the house provider's rewarded card, mid-countdown.
# Exit status: 0 pass, 1 fail, 77 skipped (the game has no such scene yet).
set -u
velmora=$1 checker=$2 shot=$3 scene=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$(dirname "$shot")"
rm -f "$shot"
case $scene in
showcase:*) launch=(--showcase "${scene#showcase:}" --after 7) ;;
victory:*) launch=(--showcase-victory "${scene#victory:}" --after 7) ;;
level:*) launch=(--level "${scene#level:}" --after 1.5) ;;
housead:*) launch=(--scene "${scene#housead:}" --house-ad --after 3) ;;
popup:* | notice:*)
    kind=${scene%%:*} rest=${scene#*:}
    scene=${rest%%:*}
    launch=(--scene "$scene" "--$kind" "${rest#*:}" --after 2)
    ;;
*) launch=(--scene "$scene" --after 1) ;;
esac
"$velmora" --data-dir "$work/data" "${launch[@]}" --screenshot "$shot" >"$work/velmora.log" 2>&1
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
