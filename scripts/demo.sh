#!/bin/bash
# Creates the sample database and prints every definition from it as PDF.
# Usage: demo.sh BUILD_FOLDER OUTPUT_FOLDER
set -euo pipefail

relatorio=$1/bin/relatorio
out=$2
database=$out/sample.db

mkdir -p "$out"
rm -f "$database"
"$relatorio" init "$database" --sample

names=$("$relatorio" list | cut -f1)
failed=()
for name in $names; do
    # A report that prints only a caller's rows names a sample of them in its help.
    rows=$(LANGUAGE=en "$relatorio" params "$name" 2>&1 | sed -n 's/.* needs --rows .* A sample is //p')
    pdf=$out/$name.pdf
    rm -f "$pdf"
    if "$relatorio" print "$name" --db "$database" ${rows:+--rows "$rows"} -o "$pdf" && [[ -f $pdf ]]; then
        echo "$pdf"
    else
        failed+=("$name")
    fi
done

if ((${#failed[@]})); then
    echo "Not printed: ${failed[*]}" >&2
    exit 1
fi
