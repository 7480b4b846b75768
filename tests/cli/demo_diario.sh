#!/usr/bin/env bash
# The daily tender files of the demo from the command line: the files of a range, the exit
# codes of a clean run, of findings and of the refusals, and the daily log of its own.
source "$(dirname "$0")/comum.sh"

check() { # name expected-exit actual-exit
    [ "$3" = "$2" ] || { falha "$1: saída $3, esperado $2"; sed 's/^/    /' "$dir/out"; }
}

"$cli" demo --dir "$dir/demo" >"$dir/out" 2>&1 || { cat "$dir/out"; falha "demo"; exit 1; }
ini=$dir/demo/KOLV.INI

# February: the reverse auction noticed on the 10th, complete.
"$cli" diario --ini "$ini" --entidade 001 --de 01/02/2024 --ate 29/02/2024 --saida "$dir/fev" \
    >"$dir/out" 2>&1
check "diario fevereiro" 0 $?
for f in NumeroLicitacao Licitacao DadosComplementaresLicitacao; do
    [ "$(wc -l <"$dir/fev/$f.txt")" = 1 ] || falha "$f: esperada uma linha"
done
grep -q "^0009101|5|2024|6|1|"$'\r'"$" "$dir/fev/NumeroLicitacao.txt" || falha "NumeroLicitacao"

"$cli" log --ini "$ini" --modulo LID >"$dir/out" 2>&1
check "log LID depois de fevereiro" 0 $?

# April and May, only "Licitacao": the invitation and the discarded dispensation.
"$cli" diario --ini "$ini" --entidade 001 --de 01/04/2024 --ate 31/05/2024 --saida "$dir/abr" \
    --arquivos Licitacao >"$dir/out" 2>&1
check "diario abril e maio" 0 $?
[ "$(wc -l <"$dir/abr/Licitacao.txt")" = 2 ] || falha "Licitacao de abril e maio: 2 linhas"
[ ! -e "$dir/abr/NumeroLicitacao.txt" ] || falha "NumeroLicitacao não pedido"

# Refusals: exit 2, nothing written.
"$cli" diario --ini "$ini" --entidade 001 --de 31/02/2024 --ate 01/03/2024 --saida "$dir/x" \
    >"$dir/out" 2>&1
check "data inválida" 2 $?
"$cli" diario --ini "$ini" --entidade 001 --de 10/03/2024 --ate 01/03/2024 --saida "$dir/x" \
    >"$dir/out" 2>&1
check "período invertido" 2 $?
grep -q "A Data Final é anterior à Data Inicial." "$dir/out" || falha "período invertido: mensagem"
"$cli" diario --ini "$ini" --entidade 001 --de 01/03/2024 --ate 31/03/2024 --reenvio \
    --saida "$dir/x" >"$dir/out" 2>&1
check "reenvio sem licitações" 2 $?
grep -q "REENVIO DE LICITAÇÃO" "$dir/out" || falha "reenvio sem licitações: mensagem"
"$cli" diario --ini "$ini" --entidade 001 --de 01/03/2024 --ate 31/03/2024 >"$dir/out" 2>&1
check "sem pasta" 2 $?
[ ! -e "$dir/x" ] || falha "uma recusa criou a pasta"

exit $((failures > 0))
