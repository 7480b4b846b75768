#!/usr/bin/env bash
# The demo municipality feeds every court file we write: after the updater's selections for the
# twelve months, every file that has a generator and is not one the court always receives empty
# has lines in some month's remittance (monthly, or the opening with every such file ticked).
# The COVID commitments exist only in the exercises of the pandemic: a demo of 2020 for them.
source "$(dirname "$0")/comum.sh"

"$cli" demo --dir "$dir/demo" >"$dir/out" 2>&1 || { cat "$dir/out"; falha "demo"; exit 1; }
ini=$dir/demo/KOLV.INI
"$cli" sequenciar --ini "$ini" --entidade 001 --mes 01-12 --itens all >"$dir/out" 2>&1 ||
    { cat "$dir/out"; falha "sequenciar 01-12"; }

# Files with a generator and lines expected: the catalogue without the unwritten and the
# always-empty ones.
"$cli" arquivos >"$dir/catalogo" 2>&1 || falha "arquivos"
grep -E '^  \[.\] ' "$dir/catalogo" | grep -v -e '(não implementado)' -e '(sempre vazio)' |
    sed -E 's/^  \[.\] ([^ ]+).*/\1/' | sort -u >"$dir/esperados"
[ -s "$dir/esperados" ] || falha "nenhum arquivo com gerador no catálogo"

for mes in 01 02 03 04 05 06 07 08 09 10 11 12; do
    "$cli" gerar --ini "$ini" --entidade 001 --mes $mes --remessa mensal \
        --saida "$dir/saida/$mes" >"$dir/out" 2>&1
    [ $? -le 1 ] || { cat "$dir/out"; falha "gerar $mes"; }
    # After the updater's twelve months no row waits for a number of the updater or a window,
    # but June's collection reversal that lost its collection (the demo's case of that finding).
    if grep -E '^  execute ' "$dir/out" |
        grep -v 'item Diário de Arrecadação (Estorno), mês 06' >"$dir/pendentes"; then
        cat "$dir/out"
        falha "gerar $mes: registros sem número"
    fi
done
"$cli" gerar --ini "$ini" --entidade 001 --mes 01 --remessa abertura \
    --arquivos "$(paste -sd, "$dir/esperados")" --saida "$dir/saida/abertura" >"$dir/out" 2>&1
[ $? -le 1 ] || { cat "$dir/out"; falha "gerar abertura"; }

"$cli" demo --dir "$dir/demo2020" --ano 2020 >"$dir/out" 2>&1 || { cat "$dir/out"; falha "demo 2020"; }
for mes in 01 02 03 04 05 06 07 08 09 10 11 12; do
    "$cli" gerar --ini "$dir/demo2020/KOLV.INI" --entidade 001 --mes $mes --remessa mensal \
        --arquivos EmpenhoCOVID --saida "$dir/saida/2020-$mes" >"$dir/out" 2>&1
    [ $? -le 1 ] || { cat "$dir/out"; falha "gerar 2020 $mes"; }
done

# What the program writes passes its own pre-upload check: no finding on the form of any file
# of any month (a file generated with errors is still named, for its status).
for pasta in "$dir"/saida/*/; do
    "$cli" validar "$pasta" >"$dir/val" 2>&1
    [ $? -le 1 ] || { cat "$dir/val"; falha "validar $pasta"; continue; }
    if grep -E '^[^ ].*\.txt[:,]' "$dir/val" | grep -v 'a geração terminou com a situação' \
        >"$dir/forma"; then
        sed 's/^/    /' "$dir/forma"
        falha "validar $pasta: achados na forma dos arquivos"
    fi
done

while read -r nome; do
    ls "$dir"/saida/*/"$nome.txt" >/dev/null 2>&1 || { falha "$nome: nunca gerado"; continue; }
    tem=0
    for f in "$dir"/saida/*/"$nome.txt"; do
        [ -s "$f" ] && tem=1 && break
    done
    [ $tem = 1 ] || falha "$nome: sem linhas em todos os meses do demo"
done <"$dir/esperados"

exit $((failures > 0))
