#!/usr/bin/env bash
# Every item of the updater over the demo's twelve months, in order, then the settlement
# files of a month read what it numbered.
source "$(dirname "$0")/comum.sh"

"$cli" demo --dir "$dir/demo" >"$dir/demo.out" 2>&1 || falha "demo"
"$cli" sequenciar --ini "$dir/demo/KOLV.INI" --entidade 001 --mes 01-12 --itens all \
    >"$dir/seq" 2>&1 || { falha "sequenciar --itens all"; cat "$dir/seq"; }
grep -q "não implementado" "$dir/seq" && falha "sequenciar: item não implementado"
[ "$(grep -c "^Atualização de Códigos Realizada com Sucesso" "$dir/seq")" = 12 ] ||
    { falha "sequenciar: doze meses com sucesso"; cat "$dir/seq"; }
[ "$(grep "^Entidade 001, mês" "$dir/seq" | tr -d '\n')" = \
    "$(for m in 01 02 03 04 05 06 07 08 09 10 11 12; do printf 'Entidade 001, mês %s:' $m; done)" ] ||
    falha "sequenciar: meses em ordem"

# The settlement files of June read what the updater stored.
arquivos=LiquidacaoQuantitativaEmpenho,EstornoLiquidacaoQuantitativaEmpenho
arquivos=$arquivos,EstornoDocumentoFiscalLiquidacao
"$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 001 --mes 06 --remessa mensal \
    --arquivos $arquivos --saida "$dir/06" >"$dir/out" 2>&1
[ $? = 2 ] && { falha "gerar 06"; cat "$dir/out"; }
for f in LiquidacaoQuantitativaEmpenho EstornoLiquidacaoQuantitativaEmpenho \
    EstornoDocumentoFiscalLiquidacao; do
    [ -s "$dir/06/$f.txt" ] || falha "06: $f.txt vazio"
done
# June's quantities continue May's numbers: the first is not 1.
head -1 "$dir/06/LiquidacaoQuantitativaEmpenho.txt" | grep -q "^0009101|1|" &&
    falha "06: quantidades recomeçaram em 1"

# January's carried-over processed settlement has the number the demo copied from the previous
# exercise, as the carried-over settlement window does.
grep -q "numeradas pelo exercício anterior: 1" "$dir/demo.out" ||
    { falha "demo: liquidação de RAP numerada"; cat "$dir/demo.out"; }
"$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 001 --mes 01 --remessa mensal \
    --arquivos Liquidacao --saida "$dir/01" >"$dir/out" 2>&1
grep -q "^0009101|000000041|2024|0009101|000007001|2023|" "$dir/01/Liquidacao.txt" ||
    { falha "01: liquidação de RAP sem o número do exercício anterior"; cat "$dir/out"; }

exit $((failures > 0))
