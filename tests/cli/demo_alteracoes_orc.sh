#!/usr/bin/env bash
# The budget alteration files from the demo municipality: the authorisations in January, the
# decrees' alterations, acts and laws in March and June, the revenue re-estimates in April.
source "$(dirname "$0")/comum.sh"

"$cli" demo --dir "$dir/demo" >"$dir/out" 2>&1 || falha "demo"
arquivos=AlteracaoOrcamentaria,AtoAlteracaoOrcamentaria,PrevisaoAtualizadaReceita
arquivos=$arquivos,AutorizacaoCreditoAdicional,ExclusaoCreditoAdicional,LeiCreditoAdicional
for mes in 01 03 04 06; do
    "$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 001 --mes $mes --remessa mensal \
        --arquivos $arquivos --saida "$dir/$mes" >"$dir/out" 2>&1
    [ $? = 0 ] || { falha "gerar $mes"; cat "$dir/out"; }
    grep -q "não implementado" "$dir/out" && falha "gerar $mes: arquivo não implementado"
done
for f in AutorizacaoCreditoAdicional ExclusaoCreditoAdicional; do
    [ -s "$dir/01/$f.txt" ] || falha "janeiro: $f.txt vazio"
    [ -f "$dir/03/$f.txt" ] && [ ! -s "$dir/03/$f.txt" ] || falha "março: $f.txt"
done
for f in AlteracaoOrcamentaria AtoAlteracaoOrcamentaria LeiCreditoAdicional; do
    [ -s "$dir/03/$f.txt" ] || falha "março: $f.txt vazio"
    [ -s "$dir/06/$f.txt" ] || falha "junho: $f.txt vazio"
done
[ -s "$dir/04/PrevisaoAtualizadaReceita.txt" ] || falha "abril: PrevisaoAtualizadaReceita.txt vazio"
# March: decree 101 adds 15.000,00 to one appropriation and takes 10.000,00 from another (two
# lines, one of each kind; its law authorised the 5.000,00 between them); decree 102, under the
# budget law and excluded from the limits, carries authorisation 2.
grep -q $'|1|1|1|.*|0000000015000.00||\r$' "$dir/03/AlteracaoOrcamentaria.txt" ||
    falha "março: o acréscimo do decreto 101"
grep -q $'|1|1|2|.*|0000000010000.00||\r$' "$dir/03/AlteracaoOrcamentaria.txt" ||
    falha "março: a redução do decreto 101"
grep -q $'|0000000005000.00|2|\r$' "$dir/03/AlteracaoOrcamentaria.txt" ||
    falha "março: a autorização excluída dos limites"
grep -q $'|0000000|1|1|0000000005000.00|\r$' "$dir/03/LeiCreditoAdicional.txt" ||
    falha "março: a lei do decreto 101"

exit $((failures > 0))
