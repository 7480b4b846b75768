#!/usr/bin/env bash
# kavro-cli from the demo to a generated month, and the failures a clerk can cause.
set -u
cli=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
check() { # description, expected exit code, actual exit code
    if [ "$2" != "$3" ]; then
        echo "FALHOU: $1 (esperado $2, obtido $3)"
        failures=$((failures + 1))
    fi
}
contains() { # description, file, text
    if ! grep -q -- "$3" "$2"; then
        echo "FALHOU: $1: '$3' não encontrado em $2"
        sed 's/^/    /' "$2"
        failures=$((failures + 1))
    fi
}

"$cli" demo --dir "$dir/demo" >"$dir/out" 2>&1
check "demo" 0 $?
"$cli" demo --dir "$dir/demo" >"$dir/out" 2>&1
check "demo sobre demo existente" 2 $?
contains "demo existente" "$dir/out" "já existe"

"$cli" info --ini "$dir/demo/KOLV.INI" >"$dir/out" 2>&1
check "info" 0 $?
contains "info: cliente" "$dir/out" "MUNICÍPIO DE VILA ESPERANÇA DO SUL"
contains "info: entidade" "$dir/out" "001  0009101"
"$cli" info --ini "$dir/demo/KOLV.INI" --offline >"$dir/out" 2>&1
check "info offline" 0 $?
contains "info offline: B" "$dir/out" "ARQ2024/"

"$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 001 --mes 01 --remessa mensal \
    --arquivos Orgao,Unidade,ProgramaLOA,PrevisaoInicialDespesa --saida "$dir/saida" >"$dir/out" 2>&1
check "gerar janeiro (com achados)" 1 $?
contains "gerar: Orgao" "$dir/out" "Gerado .*Orgao.txt"
contains "gerar: achado" "$dir/out" "Gerado com erros.*PrevisaoInicialDespesa.txt"
contains "Orgao.txt" "$dir/saida/Orgao.txt" "0009101|01|2024|GABINETE DO PREFEITO|"
[ -f "$dir/demo/KOLV_8/DEMO/ARQ2024/ERROLOG_PLA.XML" ] || { echo "FALHOU: log do módulo"; failures=$((failures + 1)); }

"$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 001 --mes 02 --arquivos Orgao \
    --saida "$dir/saida2" >"$dir/out" 2>&1
check "gerar fevereiro sem registros" 0 $?
contains "fevereiro" "$dir/out" "Sem registros"

# The official bodies, secretaries and module responsibles: each file with lines in January
# except the two the court declares always empty.
"$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 001 --mes 01 --remessa mensal --arquivos \
    PublicacaoOrgaoOficial,CadastroSecretario,BaixaSecretario,OrgaoOficial,BaixaOrgaoOficial,InexistenciaOrgaoOficial,ResponsavelModulo,BaixaResponsavelModulo \
    --saida "$dir/cad" >"$dir/out" 2>&1
check "gerar órgãos oficiais (com achados)" 1 $?
for f in PublicacaoOrgaoOficial CadastroSecretario BaixaSecretario OrgaoOficial ResponsavelModulo \
    BaixaResponsavelModulo; do
    [ -s "$dir/cad/$f.txt" ] || { echo "FALHOU: $f.txt vazio"; failures=$((failures + 1)); }
done
for f in BaixaOrgaoOficial InexistenciaOrgaoOficial; do
    [ -f "$dir/cad/$f.txt" ] && [ ! -s "$dir/cad/$f.txt" ] || { echo "FALHOU: $f.txt"; failures=$((failures + 1)); }
done
contains "OrgaoOficial.txt" "$dir/cad/OrgaoOficial.txt" "^0009101|0000003|||"

# Bad input: each a clear message, exit 2, nothing written.
"$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 009 --mes 01 --saida "$dir/x1" >"$dir/out" 2>&1
check "entidade inexistente" 2 $?
contains "entidade inexistente" "$dir/out" "Código do Órgão do TCE"
"$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 001 --mes 13 >"$dir/out" 2>&1
check "mês inválido" 2 $?
"$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 001 --mes 01 --arquivos NaoExiste \
    --saida "$dir/x2" >"$dir/out" 2>&1
check "arquivo desconhecido" 2 $?
[ ! -e "$dir/x1" ] || { echo "FALHOU: pasta criada para entidade inexistente"; failures=$((failures + 1)); }
"$cli" info --ini "$dir/nao/existe/KOLV.INI" >"$dir/out" 2>&1
check "KOLV.INI ausente" 2 $?
contains "KOLV.INI ausente" "$dir/out" "não encontrado"
sed 's/^Ano=2024/Ano=20X4/' "$dir/demo/KOLV.INI" >"$dir/ruim.ini"
"$cli" info --ini "$dir/ruim.ini" --offline >"$dir/out" 2>&1
check "Ano não numérico" 2 $?
contains "Ano não numérico" "$dir/out" "Ano"
sed "s#^Caminho_Base_Dados=.*#Caminho_Base_Dados=$dir/sem-base/#" "$dir/demo/KOLV.INI" >"$dir/sembase.ini"
"$cli" info --ini "$dir/sembase.ini" >"$dir/out" 2>&1
check "base ausente" 2 $?
contains "base ausente" "$dir/out" "Não foi possível conectar"
[ ! -e "$dir/sem-base" ] || { echo "FALHOU: base criada"; failures=$((failures + 1)); }

"$cli" arquivos --remessa abertura >"$dir/out" 2>&1
check "arquivos" 0 $?
contains "arquivos abertura" "$dir/out" "arquivo(s) selecionado(s)"

exit $((failures > 0))
