#!/bin/bash
# Runs a command beside a throwaway PostgreSQL server, which listens on a private socket only and whose URI is in
# RELATORIO_TEST_POSTGRES. For example: tests/postgres/with-server.sh ctest --preset release -R postgres
set -euo pipefail

if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND..." >&2
    exit 2
fi

programs=$(pg_config --bindir)
if [ ! -x "$programs/initdb" ]; then
    echo "$0: the PostgreSQL server is not installed." >&2
    exit 1
fi

# Not under TMPDIR: a socket's path must be short, and the server's user must reach it.
folder=$(mktemp -d /tmp/relatorio-postgres.XXXXXX)

# The server refuses to run as root.
as_owner=()
if [ "$(id -u)" -eq 0 ]; then
    as_owner=(runuser -u postgres --)
    chown postgres "$folder"
fi

server() {
    (cd "$folder" && "${as_owner[@]}" "$programs/$1" --pgdata "$folder/data" "${@:2}" >>"$folder/setup.log" 2>&1)
}

stop() {
    server pg_ctl stop --mode immediate || true
    rm -rf "$folder"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# A Brazilian collation, as an office would have, shows any order that depends on the locale.
if ! server initdb --username relatorio --auth trust --no-sync --encoding UTF8 --locale C --locale-provider icu --icu-locale pt-BR ||
    ! server pg_ctl start --wait --log "$folder/server.log" \
        --options "-c listen_addresses= -c unix_socket_directories=$folder -c port=5432 -c fsync=off -c jit=off"; then
    cat "$folder"/*.log >&2
    exit 1
fi

RELATORIO_TEST_POSTGRES="postgresql://relatorio@/postgres?host=$folder&port=5432" "$@"
