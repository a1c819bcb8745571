#!/usr/bin/env bash
# Runs a command and passes when it exits with the expected status.
#   expect-status.sh STATUS COMMAND [ARGUMENTS...]
set -u
expected=$1
shift
"$@"
status=$?
if [ "$status" -ne "$expected" ]; then
    echo "expected exit status $expected, got $status: $*"
    exit 1
fi
echo "exit status $status as expected"
