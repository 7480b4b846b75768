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
! grep -q "não tem estes índices" "$dir/out" || { echo "FALHOU: aviso de índices na demo"; failures=$((failures + 1)); }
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
# Every module's log, the tax module's included; without a module, one line each.
"$cli" log --ini "$dir/demo/KOLV.INI" >"$dir/out" 2>&1
check "log: resumo com achados" 1 $?
contains "log: resumo PLA" "$dir/out" "^PLA .* [0-9]* erro(s)"
contains "log: resumo TRB" "$dir/out" "^TRB  Módulo Tributário .*sem erros"
"$cli" log --ini "$dir/demo/KOLV.INI" --modulo trb >"$dir/out" 2>&1
check "log TRB" 0 $?
contains "log TRB" "$dir/out" "do Módulo Tributário."
"$cli" log --ini "$dir/demo/KOLV.INI" --modulo XYZ >"$dir/out" 2>&1
check "log módulo desconhecido" 2 $?
contains "log: códigos válidos" "$dir/out" "CAD|PLA|CON|LIC|TES|PAT|OBR|CTR|INT|TRB"

"$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 001 --mes 02 --arquivos Orgao \
    --saida "$dir/saida2" >"$dir/out" 2>&1
check "gerar fevereiro sem registros" 0 $?
contains "fevereiro" "$dir/out" "Sem registros"

# A second run of the month finds the acts already marked as sent and writes LeiAto.txt
# empty: the first one, the only copy, is kept beside the output folder.
"$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 001 --mes 01 --arquivos LeiAto \
    --saida "$dir/leis/202401" >"$dir/out" 2>&1
cp "$dir/leis/202401/LeiAto.txt" "$dir/leiato-primeira"
[ -s "$dir/leiato-primeira" ] || { echo "FALHOU: LeiAto.txt vazio na primeira vez"; failures=$((failures + 1)); }
"$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 001 --mes 01 --arquivos LeiAto \
    --saida "$dir/leis/202401" >"$dir/out" 2>&1
contains "segunda geração: onde ficaram os anteriores" "$dir/out" "Arquivos anteriores guardados em: $dir/leis/202401_anterior_"
guardado=$(ls -d "$dir"/leis/202401_anterior_*/LeiAto.txt 2>/dev/null | head -1)
cmp -s "$dir/leiato-primeira" "${guardado:-/nonexistent}" || { echo "FALHOU: LeiAto.txt anterior não guardado"; failures=$((failures + 1)); }
[ -z "$(ls -d "$dir"/leis/202401/*/ 2>/dev/null)" ] || { echo "FALHOU: pasta dentro da saída"; failures=$((failures + 1)); }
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

# The accounting and tax files: each with lines in the demo, the findings the demo plants
# (an unknown event in May, a reversal without its collection in June, an opening deposit
# without creditor), the chart sent once.
contabeis=PlanoContabil,AlteracaoContaContabilEntreExercicios,MovimentoContabilMensal,DiarioContabilidade,RealizacaoMensalReceitaFonte,EstornoRealizacaoMensalReceitaFonte,DiarioArrecadacao,EstornoDiarioArrecadacao
"$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 001 --mes 05 --remessa mensal \
    --arquivos "$contabeis" --saida "$dir/con05" >"$dir/out" 2>&1
check "gerar contábil maio (com achados)" 1 $?
contains "maio: evento" "$dir/out" "Gerado com erros.*DiarioContabilidade.txt"
for f in ${contabeis//,/ }; do
    [ -s "$dir/con05/$f.txt" ] || { echo "FALHOU: $f.txt vazio"; failures=$((failures + 1)); }
done
"$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 001 --mes 06 --remessa mensal \
    --arquivos "$contabeis" --saida "$dir/con06" >"$dir/out" 2>&1
contains "junho: estorno sem origem" "$dir/out" "Gerado com erros.*EstornoDiarioArrecadacao.txt"
contains "junho: plano já enviado" "$dir/out" "Sem registros.*PlanoContabil.txt"
"$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 001 --mes 01 --remessa abertura --arquivos \
    MovimentoContabilMensal,DiarioContabilidade,SaldoExercicioAnteriorContaDeposito,SaldoExercicioAnteriorRealizavel \
    --saida "$dir/con00" >"$dir/out" 2>&1
contains "abertura: credor sem documento" "$dir/out" "Gerado com erros.*SaldoExercicioAnteriorContaDeposito.txt"
contains "abertura: realizável" "$dir/out" "Gerado .*SaldoExercicioAnteriorRealizavel.txt"
contains "abertura: mês 00" "$dir/con00/MovimentoContabilMensal.txt" "|2024|00|1|"

# Bad input: each a clear message, exit 2, nothing written.
"$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 009 --mes 01 --saida "$dir/x1" >"$dir/out" 2>&1
check "entidade inexistente" 2 $?
contains "entidade inexistente" "$dir/out" "entidade 009 não encontrada"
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

# A configuration that cannot lead to the database is refused by every command before any
# database is opened, even with a database at the relative path it would give.
mkdir -p "$dir/cfg/ARQ"
cp "$dir/demo/KOLV_8/DEMO/ARQ2024/KOLV2024.FDB" "$dir/cfg/ARQ/KOLV.FDB"
cp "$dir/cfg/ARQ/KOLV.FDB" "$dir/base-antes"
: >"$dir/cfg/vazio.ini"
printf 'lorem ipsum\r\ndolor sit amet\r\n' >"$dir/cfg/lixo.ini"
sed 's#^Ano=2024#Ano=../../../etc/x#' "$dir/demo/KOLV.INI" >"$dir/cfg/ano.ini"
sed 's#^Caminho_Base_Dados=.*#Caminho_Base_Dados=#' "$dir/demo/KOLV.INI" >"$dir/cfg/relativo.ini"
{ printf '; Prefeitura de São João\r\n'; cat "$dir/demo/KOLV.INI"; } >"$dir/cfg/utf8.ini"
for caso in "vazio.ini:está vazio ou não é um KOLV.INI" "lixo.ini:está vazio ou não é um KOLV.INI" \
    "ano.ini:\"Ano\" inválido no KOLV.INI: '../../../etc/x'" "relativo.ini:não é um caminho completo" \
    "utf8.ini:está gravado em UTF-8"; do
    ini=${caso%%:*}
    esperado=${caso#*:}
    for comando in "info" "info --offline" "gerar --entidade 001 --mes 01 --saida $dir/cfg/saida" \
        "log --modulo CAD" "trava --entidade 001" "sequencias --entidade 001" \
        "sequenciar --entidade 001 --mes 01 --itens all"; do
        # shellcheck disable=SC2086
        (cd "$dir/cfg" && "$cli" $comando --ini "$ini") >"$dir/out" 2>&1
        check "$ini: $comando" 2 $?
        contains "$ini: $comando" "$dir/out" "$esperado"
    done
done
cmp -s "$dir/base-antes" "$dir/cfg/ARQ/KOLV.FDB" || { echo "FALHOU: base relativa aberta"; failures=$((failures + 1)); }
[ ! -e "$dir/cfg/saida" ] || { echo "FALHOU: saída criada com configuração inválida"; failures=$((failures + 1)); }

# Accents, ours and the server's, reach a UTF-8 terminal as they are.
: >"$dir/Saída"
"$cli" gerar --ini "$dir/demo/KOLV.INI" --entidade 001 --mes 01 --arquivos Orgao \
    --saida "$dir/Saída/x" >"$dir/out" 2>&1
check "pasta de saída impossível" 2 $?
contains "acentos: nossa mensagem" "$dir/out" "Não é possível gravar na pasta de saída: $dir/Saída/x/"
sed "s#^Caminho_Base_Dados=.*#Caminho_Base_Dados=$dir/S\xe3o Jo\xe3o/#" "$dir/demo/KOLV.INI" >"$dir/acento.ini"
"$cli" info --ini "$dir/acento.ini" >"$dir/out" 2>&1
check "base ausente em pasta com acento" 2 $?
contains "acentos: caminho" "$dir/out" "Não foi possível conectar ao banco de dados $dir/São João/ARQ2024/KOLV2024.FDB"
contains "acentos: mensagem do servidor" "$dir/out" "\"$dir/São João/ARQ2024/KOLV2024.FDB\""
! grep -q "Ã" "$dir/out" || { echo "FALHOU: texto embaralhado"; sed 's/^/    /' "$dir/out"; failures=$((failures + 1)); }

# The command line's own edges.
"$cli" --help >"$dir/out" 2>&1
check "--help" 0 $?
contains "--help" "$dir/out" "130 cancelado"
for comando in demo info gerar arquivos log trava sequencias sequenciar; do
    "$cli" "$comando" --help >"$dir/out" 2>&1
    check "$comando --help" 0 $?
    contains "$comando --help" "$dir/out" "Uso: kavro-cli $comando"
done
ini="$dir/demo/KOLV.INI"
for caso in "--arquivos ''|o valor de --arquivos está vazio" "--arquivos ,|--arquivos não nomeia nenhum arquivo" \
    "--saida ''|o valor de --saida está vazio" "--mes 02|a opção --mes foi informada mais de uma vez" \
    "--arquivos Orgao.csv|Os nomes válidos (com ou sem \".txt\") são: " \
    "--entidade=009|a opção --entidade foi informada mais de uma vez"; do
    opcao=${caso%%|*}
    esperado=${caso#*|}
    eval "\"\$cli\" gerar --ini \"\$ini\" --entidade 001 --mes 01 --saida \"\$dir/x3\" $opcao" >"$dir/out" 2>&1
    check "gerar $opcao" 2 $?
    contains "gerar $opcao" "$dir/out" "$esperado"
done
[ ! -e "$dir/x3" ] || { echo "FALHOU: pasta criada com opção recusada"; failures=$((failures + 1)); }
"$cli" gerar --ini "$ini" --entidade 001 --mes 01 --arquivos Orgao.txt --arquivos Unidade \
    --saida "$dir/juntos" >"$dir/out" 2>&1
contains "--arquivos repetido soma" "$dir/out" "Orgao.txt"
contains "--arquivos repetido soma" "$dir/out" "Unidade.txt"
for comando in "gerar --mes 01" "trava" "sequencias" "sequenciar --mes 01 --itens all"; do
    # shellcheck disable=SC2086
    "$cli" $comando --ini "$ini" --entidade 009 >"$dir/out" 2>&1
    check "$comando: entidade inexistente" 2 $?
    contains "$comando: entidade inexistente" "$dir/out" "kavro-cli: entidade 009 não encontrada"
done
"$cli" log --ini "$ini" --modulo CAD --pdf "$dir/cad.pdf" >"$dir/out" 2>&1
! grep -q "QStandardPaths" "$dir/out" || { echo "FALHOU: aviso do Qt no terminal"; failures=$((failures + 1)); }
# A database another process holds (embedded Firebird allows one) is explained in Portuguese.
mkfifo "$dir/isql.in"
sleep 30 >"$dir/isql.in" &
segura=$!
isql-fb -user SYSDBA "$dir/demo/KOLV_8/DEMO/ARQ2024/KOLV2024.FDB" <"$dir/isql.in" >/dev/null 2>&1 &
isql=$!
for i in $(seq 50); do
    "$cli" info --ini "$ini" >"$dir/out" 2>&1 && sleep 0.1 || break
done
contains "base aberta por outro programa" "$dir/out" "Feche o outro programa"
kill "$segura" 2>/dev/null
wait "$isql" 2>/dev/null

# The profile of a run: each file's time beside its lines, and the plans for the administrator.
"$cli" gerar --ini "$ini" --entidade 001 --mes 01 --arquivos Orgao,Unidade --saida "$dir/x4" \
    --perfil "$dir/perfil.txt" >"$dir/out" 2>&1
check "gerar --perfil" 0 $?
contains "gerar: coluna do tempo" "$dir/out" "Linhas     Tempo"
contains "gerar: tempo do arquivo" "$dir/out" "Orgao.txt .* [0-9]*,[0-9][0-9] s"
contains "perfil: arquivo" "$dir/perfil.txt" "^Orgao.txt  [0-9]*,[0-9][0-9] s  [0-9]* linha(s)"
contains "perfil: plano" "$dir/perfil.txt" "^  PLAN "
"$cli" gerar --ini "$ini" --entidade 001 --mes 01 --arquivos Orgao --saida "$dir/x4" \
    --perfil "$dir/nao/existe/perfil.txt" >"$dir/out" 2>&1
check "gerar --perfil em pasta inexistente" 2 $?
contains "gerar --perfil em pasta inexistente" "$dir/out" "arquivo do perfil"

# A database without an index a month needs: info names it.
echo "DROP INDEX IDX_VIEWLIQ_DATAE; COMMIT;" |
    isql-fb -q -user SYSDBA "$dir/demo/KOLV_8/DEMO/ARQ2024/KOLV2024.FDB" >/dev/null 2>&1
"$cli" info --ini "$ini" >"$dir/out" 2>&1
check "info sem índice" 0 $?
contains "info sem índice" "$dir/out" "VIEWLIQ (DATAE): liquidações do mês"

"$cli" arquivos --remessa abertura >"$dir/out" 2>&1
check "arquivos" 0 $?
contains "arquivos abertura" "$dir/out" "arquivo(s) selecionado(s)"

exit $((failures > 0))
