#!/usr/bin/env bash
# The command lines of velmora-tools, run as a user runs them: for each case the exit
# status, and a pattern that must appear on stdout or on stderr; a refusal writes nothing
# to stdout (a success may log to stderr).
#   check-command-lines.sh VELMORA_TOOLS
set -u
tools=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state"  # never the real player's folders
unset VELMORA_SAVE_KEY
"$tools" save new "$work/good.sav" >/dev/null

failures=0
# check STATUS STREAM PATTERN -- ARGUMENTS...   (STREAM: out or err)
check() {
    local status=$1 stream=$2 pattern=$3
    shift 4
    "$tools" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    if [ "$got" -ne "$status" ]; then
        echo "FAIL velmora-tools $*: exit status $got, expected $status"
    elif ! grep -Eq -- "$pattern" "$work/$stream"; then
        echo "FAIL velmora-tools $*: '$pattern' not on std$stream"
    elif [ "$stream" = err ] && [ -s "$work/out" ] && [ "$status" -ne 0 ]; then
        echo "FAIL velmora-tools $*: a refused run wrote to stdout"
    else
        return 0
    fi
    sed 's/^/  stdout: /' "$work/out"
    sed 's/^/  stderr: /' "$work/err"
    failures=$((failures + 1))
}

check 0 out '^velmora-tools [0-9]+\.[0-9]+\.[0-9]+$' -- --version
check 0 out 'Subcommands:' -- --help
check 0 out 'Subcommands:' -- -h
check 2 err 'Subcommands:' --
check 2 err 'not expected|unknown|Extras' -- fly
check 2 err 'not expected|Extras' -- --fly
check 0 out 'velmora-tools save new' -- save new --help
check 0 out 'velmora-tools save' -- save -h
check 0 out 'randomize-enemies' -- levels --help
check 0 out '--in-place' -- levels randomize-enemies --help
check 0 out '--yes' -- prefs clear -h
check 0 out '--out' -- synth --help
check 0 out '--wav' -- synth --help
check 0 out 'default: \./simulation' -- simulate --help
check 0 out 'level-map' -- level-map --help
check 2 err 'FILE' -- save new
check 2 err 'required|subcommand' -- save
check 2 err 'not expected|Extras' -- save new a b
check 2 err 'excludes' -- levels randomize-enemies --in-place --out "$work/x"
check 2 err '--out' -- synth --out
check 0 out 'ThePlayerData' -- save decode "$work/good.sav"
check 0 out 'ThePlayerData' -- save decode -- "$work/good.sav"
check 1 err 'no such file' -- save decode "$work/missing.sav"
check 0 out "wrote a new player record to $work/--help" -- save new -- "$work/--help"
check 0 out 'levels OK' -- levels check
check 0 out 'would become' -- levels randomize-enemies
check 0 out 'level buttons' -- level-map
check 1 err 'add --yes' -- prefs clear --data-dir "$work/prefs"
check 0 out 'cleared every preference' -- prefs clear --data-dir="$work/prefs" --yes
VELMORA_SAVE_KEY=short check 1 err 'VELMORA_SAVE_KEY is shorter than 16 bytes' -- save new "$work/short.sav"
VELMORA_SAVE_KEY=short check 1 err 'VELMORA_SAVE_KEY' -- levels check

[ -e "$work/short.sav" ] && { echo "FAIL a refused key still wrote a save file"; failures=$((failures + 1)); }
[ -e "$work/data/velmora/velmora.log" ] || [ -e "$work/state/velmora/velmora.log" ] && { echo "FAIL the tools wrote a log file"; failures=$((failures + 1)); }
if [ "$failures" -ne 0 ]; then
    echo "$failures command line(s) failed"
    exit 1
fi
echo "every command line as expected"
