#!/bin/bash
# Every library exports its two entry points, undecorated, and nothing else.
# Usage: exports.sh OBJDUMP LIBRARY...
set -euo pipefail
export LC_ALL=C
objdump=$1
shift

exports() {
    case $1 in
        *.dll) "$objdump" --private-headers "$1" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\t.* //p' ;;
        *) "$objdump" --dynamic-syms "$1" | awk '/^[0-9a-f]+ / && $2 != "l" && !/\*UND\*/ { print $NF }' ;;
    esac
}

status=0
for library in "$@"; do
    names=$(exports "$library" | sort | xargs)
    if [[ $names != "ClassDll Imprimir" ]]; then
        echo "$library exports: $names"
        status=1
    fi
done
exit $status
