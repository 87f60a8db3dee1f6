#!/bin/bash
# Every report's source is built as a library, every library has a definition of its own name, and every definition has a
# row in the README's table of reports. The tests over all definitions would not miss one that has none.
# Usage: definitions.sh SOURCE_FOLDER LIBRARY...
set -euo pipefail
export LC_ALL=C
source=$1
shift

names() { basename --multiple "$@" | sed 's/\.[a-z]*$//' | sort; }
definitions() { find "$source"/definitions -name '*.toml' ! -path '*/common/*' ! -name '_*' -printf '%f\n' | sed 's/\.toml$//' | sort; }
listed() { sed -n 's/^| `\([^`]*\)` |.*/\1/p' "$source"/README.md | sort; }

missing=$(
    comm -23 <(names "$source"/reports/*/rl[A-Z]*.cpp) <(names "$@") | sed 's/$/ is not built/'
    comm -23 <(names "$@") <(names "$source"/definitions/*/*.toml) | sed 's/$/ has no definition of its name/'
    comm -23 <(definitions) <(listed) | sed 's/$/ has no row in the README/'
    comm -13 <(definitions) <(listed) | sed 's/$/ is in the README but has no definition/'
)
echo "${missing:-$# libraries have their definition, and every definition its row in the README}"
[[ -z $missing ]]
