#!/usr/bin/env bash
# A run killed at any instant (SIGKILL: no handler, no clean-up) leaves either the acts marked
# as sent together with the complete file that declares them, or no mark at all. The acts are
# unmarked again before each try; the kills land at spread-out instants of the run.
set -u
cli=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# A process killed while it holds one of the embedded engine's shared-memory mutexes (the trace
# configuration, the lock table) leaves every later process of the same lock folder waiting for
# ever; the killed runs get a lock folder of their own, shared only with this script's queries.
export FIREBIRD_LOCK="$dir/lock"
mkdir -p "$FIREBIRD_LOCK"
failures=0
banco="$dir/demo/KOLV_8/DEMO/ARQ2024/KOLV2024.FDB"
sql() { echo "$1" | isql-fb -user SYSDBA -q "$banco" 2>&1 | awk 'NF == 1 && $1 ~ /^[0-9]+$/ {print $1}'; }

"$cli" demo --dir "$dir/demo" --tamanho 100 >/dev/null 2>&1 || { echo "FALHOU: demo"; exit 1; }
total=$(sql "SELECT COUNT(*) FROM PR_LEIATO WHERE COALESCE(EXCLUIDO_SIMAM, 'N') = 'N';")
[ "${total:-0}" -gt 0 ] || { echo "FALHOU: a demonstração não tem atos"; exit 1; }

for espera in 0 0.1 0.15 0.17 0.19 0.2 0.21 0.22 0.23 0.24 0.25 0.27 0.3 0.4 0.6 1.0; do
    sql "UPDATE PR_LEIATO SET ENVIADO_TCE = 'N'; COMMIT;" >/dev/null
    saida="$dir/saida"
    rm -rf "$saida"
    "$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 001 --mes 01 --arquivos LeiAto \
        --saida "$saida" >"$dir/out" 2>&1 &
    pid=$!
    sleep "$espera"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    marcados=$(sql "SELECT COUNT(*) FROM PR_LEIATO WHERE ENVIADO_TCE = 'S';")
    linhas=0
    [ -f "$saida/LeiAto.txt" ] && linhas=$(grep -c $'\r$' "$saida/LeiAto.txt")
    if [ "$marcados" != 0 ] && { [ "$marcados" != "$linhas" ] || [ "$linhas" != "$total" ]; }; then
        echo "FALHOU: morto após ${espera}s: $marcados atos marcados, $linhas linhas no arquivo, $total atos"
        failures=$((failures + 1))
    fi
    echo "morto após ${espera}s: $marcados marcados, $linhas linhas"
done
[ "$failures" = 0 ] || exit 1
echo "OK"
