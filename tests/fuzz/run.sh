#!/bin/bash
# Fuzzes targets side by side, starting from their kept inputs and from what earlier runs learned. An input that breaks a target is
# written to the target's folder in inputs/: mend the fault, give the file a telling name and commit it.
# Usage: run.sh BUILD_FOLDER SECONDS JOBS [TARGET...]
set -euo pipefail

export build=$1 seconds=$2 inputs=$(dirname "$0")/inputs
jobs=$3
shift 3
(($#)) || set -- $(ls "$inputs")

fuzz() {
    local corpus=$build/corpus/$1
    mkdir -p "$corpus"
    if "$build/tests/fuzz_$1" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$inputs/$1/" "$corpus" "$inputs/$1" \
        2>"$corpus.log"; then
        echo "$1: $(tail -n 1 "$corpus.log")"
    else
        echo "$1: failed; see $corpus.log"
        return 1
    fi
}
export -f fuzz

printf '%s\n' "$@" | xargs --max-procs "$jobs" --max-args 1 bash -c 'fuzz "$1"' fuzz
