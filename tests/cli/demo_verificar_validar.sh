#!/usr/bin/env bash
# The inconsistency checker and the pre-upload check from the command line: exit codes, the
# module list, the logs the checker leaves, a file edited after generation.
source "$(dirname "$0")/comum.sh"
check() { # description, expected exit code, actual exit code
    [ "$2" = "$3" ] || falha "$1 (esperado $2, obtido $3)"
}
contains() { # description, file, text
    grep -q -- "$3" "$2" || { falha "$1: '$3' não encontrado"; sed 's/^/    /' "$2"; }
}

"$cli" demo --dir "$dir/demo" >"$dir/out" 2>&1 || { cat "$dir/out"; falha "demo"; exit 1; }
ini=$dir/demo/KOLV.INI
logs=$dir/demo/KOLV_8/DEMO/ARQ2024

"$cli" verificar --ini "$ini" --entidade 001 --mes 03 >"$dir/out" 2>&1
code=$?
[ $code -le 1 ] || { cat "$dir/out"; falha "verificar março ($code)"; }
contains "verificar: planejamento primeiro" "$dir/out" "^Módulo Planejamento "
contains "verificar: tesouraria" "$dir/out" "^Módulo Tesouraria "
# The works of March have their inspectors: the works module is checked and clean.
contains "verificar: obras" "$dir/out" "^Módulo Obras .*Sem Erros"
[ -f "$logs/ERROLOG_OBR.XML" ] || falha "verificar: log das obras"
[ -f "$logs/ERROLOG_TES.XML" ] || falha "verificar: log da tesouraria"
if [ $code = 1 ]; then
    contains "verificar: achados" "$dir/out" "Inconsistências encontradas!"
else
    contains "verificar: sem erros" "$dir/out" "Verificação concluída sem erros."
fi
"$cli" verificar --ini "$ini" --entidade 001 --mes 00 --modulos cad,TES >"$dir/out" 2>&1
[ $? -le 1 ] || falha "verificar abertura, dois módulos"
contains "verificar: a abertura não verifica os cadastros" "$dir/out" "^Módulo Cadastro .*Sem Erros"
[ "$(grep -c '^Módulo' "$dir/out")" = 2 ] || { falha "verificar: só os módulos pedidos"; cat "$dir/out"; }
"$cli" verificar --ini "$ini" --entidade 001 --mes 13 >"$dir/out" 2>&1
check "verificar mês 13" 2 $?
"$cli" verificar --ini "$ini" --entidade 001 --mes 03 --modulos XYZ >"$dir/out" 2>&1
check "verificar módulo desconhecido" 2 $?
contains "verificar: códigos válidos" "$dir/out" "PLA,CAD,LIC,PAT,CON,OBR,TES"

"$cli" sequenciar --ini "$ini" --entidade 001 --mes 01 --itens all >"$dir/out" 2>&1 ||
    { cat "$dir/out"; falha "sequenciar"; }
"$cli" gerar --ini "$ini" --entidade 001 --mes 01 --saida "$dir/saida" >"$dir/out" 2>&1
[ $? -le 1 ] || { cat "$dir/out"; falha "gerar"; }
[ -f "$dir/saida/RESUMO.TXT" ] || falha "gerar: RESUMO.TXT"
contains "resumo: remessa" "$dir/saida/RESUMO.TXT" "^Remessa: Mensal"
contains "resumo: Orgao" "$dir/saida/RESUMO.TXT" "^Orgao.txt|Gerado|"

"$cli" validar "$dir/saida" >"$dir/out" 2>&1
code=$?
[ $code -le 1 ] || { cat "$dir/out"; falha "validar ($code)"; }
contains "validar: origem" "$dir/out" "Remessa Mensal da entidade 001"
# A file edited after generation: named, exit 1.
printf '0009101|99|2024|EDITADO|\r\n' >>"$dir/saida/Orgao.txt"
"$cli" validar "$dir/saida" >"$dir/out" 2>&1
check "validar arquivo alterado" 1 $?
contains "validar: alterado" "$dir/out" "^Orgao.txt: o conteúdo não confere com o resumo"
"$cli" validar "$dir/nao-existe" >"$dir/out" 2>&1
check "validar pasta inexistente" 2 $?
"$cli" validar >"$dir/out" 2>&1
check "validar sem pasta" 2 $?

exit $((failures > 0))
