#!/usr/bin/env bash
# The debt files from the demo municipality: every one written in June and September, the
# movement files with their month's lines, the empty ones empty, the register's fault found.
source "$(dirname "$0")/comum.sh"

"$cli" demo --dir "$dir/demo" >"$dir/out" 2>&1 || falha "demo"
arquivos=Divida,SaldoAnteriorDivida,IngressoAtualizacaoDivida,BaixaDivida,EstornoBaixaDivida
arquivos=$arquivos,EstornoIngressoAtualizacaoDivida,RegistroPermutativoStatusDivida
arquivos=$arquivos,EstornoRegistroPermutativoStatusDivida
for mes in 06 09; do
    "$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 001 --mes $mes --remessa mensal \
        --arquivos $arquivos --saida "$dir/$mes" >"$dir/out" 2>&1
    [ $? = 1 ] || { falha "gerar $mes: a dívida sem consolidação é um achado"; cat "$dir/out"; }
    grep -q "não implementado" "$dir/out" && falha "gerar $mes: arquivo não implementado"
    grep -q "Gerado com erros.*Divida.txt" "$dir/out" || falha "gerar $mes: Divida com erros"
    for f in Divida IngressoAtualizacaoDivida BaixaDivida; do
        [ -s "$dir/$mes/$f.txt" ] || falha "$mes: $f.txt vazio"
    done
    for f in SaldoAnteriorDivida RegistroPermutativoStatusDivida \
        EstornoRegistroPermutativoStatusDivida; do
        [ -f "$dir/$mes/$f.txt" ] && [ ! -s "$dir/$mes/$f.txt" ] || falha "$mes: $f.txt"
    done
    grep -q "^0009101|[0-9]*|2024|[0-9]*|2019|2024-$mes-" "$dir/$mes/BaixaDivida.txt" ||
        falha "$mes: baixa do mês"
done
[ -s "$dir/06/EstornoBaixaDivida.txt" ] || falha "junho: estorno de baixa"
[ -s "$dir/09/EstornoIngressoAtualizacaoDivida.txt" ] || falha "setembro: estorno de ingresso"
# The agreement under a term is written with the term and without a contract finding.
grep -q "|TERMO 118/2022|" "$dir/06/Divida.txt" || falha "Divida: termo de parcelamento"

exit $((failures > 0))
