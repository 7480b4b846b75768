#!/usr/bin/env bash
# Both programs, as real processes, end cleanly on SIGTERM and SIGINT: a run stops as by its
# cancel button (exit 130), nothing is left running and the database is free again.
set -u
cli=$1
gui=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
falha() {
    echo "FALHOU: $1"
    [ -f "$dir/out" ] && sed 's/^/    /' "$dir/out"
    failures=$((failures + 1))
}
# Waits up to five seconds for a process to end: rc is its exit code, or "vivo" after SIGKILL.
fim() {
    local pid=$1 i
    for i in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null
        rc=vivo
        return
    fi
    wait "$pid"
    rc=$?
}
livre() { # the database opens again from another process
    "$cli" info --ini "$dir/demo/KOLV.INI" >"$dir/info" 2>&1 || falha "$1: base presa depois do sinal"
}

"$cli" demo --dir "$dir/demo" >/dev/null 2>&1 || { echo "FALHOU: demo"; exit 1; }
"$cli" trava --ini "$dir/demo/KOLV.INI" --entidade 001 >"$dir/trava-antes" 2>&1

for sinal in TERM INT; do
    # The command line, in the middle of a run: stopped as soon as its first file exists, so
    # that the signal lands before the run ends.
    saida="$dir/saida-$sinal"
    "$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 001 --mes 01 --saida "$saida" >"$dir/out" 2>&1 &
    pid=$!
    for i in $(seq 500); do
        [ -e "$saida/PessoaAM.txt" ] && break
        sleep 0.01
    done
    kill -STOP "$pid"
    kill -"$sinal" "$pid"
    kill -CONT "$pid"
    fim "$pid"
    [ "$rc" = 130 ] || falha "gerar com SIG$sinal: saída $rc, esperado 130"
    grep -q "Progresso Cancelado" "$dir/out" || falha "gerar com SIG$sinal: sem Progresso Cancelado"
    livre "gerar com SIG$sinal"
    "$cli" trava --ini "$dir/demo/KOLV.INI" --entidade 001 >"$dir/trava" 2>&1
    cmp -s "$dir/trava-antes" "$dir/trava" || falha "gerar com SIG$sinal: a trava do diário mudou"

    # The desktop program, idle on its main window (it used to ignore both signals).
    QT_QPA_PLATFORM=offscreen "$gui" --ini "$dir/demo/KOLV.INI" >"$dir/out" 2>&1 &
    pid=$!
    sleep 3
    kill -"$sinal" "$pid"
    fim "$pid"
    [ "$rc" = 130 ] || falha "kavro com SIG$sinal: saída $rc, esperado 130"
    livre "kavro com SIG$sinal"
done

exit $((failures > 0))
