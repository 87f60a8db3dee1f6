#!/bin/bash
# Every report's source is built as a library, and every library has a definition of its own name. The tests over all
# definitions would not miss one that has none.
# Usage: definitions.sh SOURCE_FOLDER LIBRARY...
set -euo pipefail
export LC_ALL=C
source=$1
shift

names() { basename --multiple "$@" | sed 's/\.[a-z]*$//' | sort; }

missing=$(
    comm -23 <(names "$source"/reports/*/rl[A-Z]*.cpp) <(names "$@") | sed 's/$/ is not built/'
    comm -23 <(names "$@") <(names "$source"/definitions/*/*.toml) | sed 's/$/ has no definition of its name/'
)
echo "${missing:-$# libraries have their definition}"
[[ -z $missing ]]
