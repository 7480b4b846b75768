/*
 * Numbers a month's rows by assembling SQL from the fragments declared in kRotinas. numerarNoLugar
 * joins a routine's FROM and WHERE text with year and month conditions to build a guard query, a
 * fallback query for the start and one EXECUTE BLOCK that writes the numbers. nomearParametros
 * adapts the fragments to that block, whose body refers to values by name. The entity is reserved
 * before any number is read, and the register is written after the numbering, just before the
 * commit. The reservation and the progress holder also serve the materialising routines.
 */
#include "sequencing/atualiza_rotinas.h"

#include "sequencing/registro.h"

#include <algorithm>
#include <stdexcept>

namespace kavro::seq {

namespace {

// Budget commitments, or carried-over ones on the "3211" accounts.
#define ORCAMENTARIO_OU_RESTO "(C.EXTRA = 'N' OR (C.EXTRA = 'S' AND C.BALCO LIKE '3211%'"

// Ties of the declared order are broken on the keys so that a month always gets the same
// numbers from the same rows.
const std::vector<RotinaNoLugar> kRotinas{
    {"ATUALIZA_ESTORNOEMPENHO_ORDCRON", "ESTORNOEMPENHO", "Estorno de Empenho.",
     "Anulação de Empenho com código sequencial nulo para o mês ",
     "FROM DESPES A INNER JOIN DESDIS C ON C.FICHA = A.FICHA "
     "INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA "
     "WHERE D.CODAUDESP = ? AND A.VADEM < 0 AND A.TPEM IN ('AN', 'DA') AND " ORCAMENTARIO_OU_RESTO
     "))",
     true, "A.DATAE", "A.ESTORNOSEQ_ORDCRONOL", "A.PKEMP", "I", false, "A.DATAE, A.NEMPG, A.PKEMP",
     "UPDATE DESPES Z SET Z.ESTORNOSEQ_ORDCRONOL = ? WHERE Z.PKEMP = ?", false},
    {"ATUALIZA_VIEWLIQ_ORDCRON", "LIQUIDACAO", "Liquidação.",
     "Liquidação com código sequencial nulo para o mês ",
     "FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
     "INNER JOIN DESDIS C ON C.FICHA = B.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA "
     "WHERE D.CODAUDESP = ? AND A.VADEM > 0 AND " ORCAMENTARIO_OU_RESTO " AND C.RPROC = 'N'))",
     true, "A.DATAE", "A.LIQSEQ_ORDCRONOL", "A.PKEMP, A.NUMSUB", "II", false,
     "A.DATAE, B.NEMPG, A.NUMSUB, A.PKEMP",
     "UPDATE VIEWLIQ Z SET Z.LIQSEQ_ORDCRONOL = ? WHERE Z.PKEMP = ? AND Z.NUMSUB = ?", false},
    {"ATUALIZA_VIEWLIQ_ORDCRON_AN", "ESTORNOLIQUIDACAO", "Anulação de Liquidação.",
     "Liquidação de anulação com código sequencial nulo para o mês ",
     "FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
     "INNER JOIN DESDIS C ON C.FICHA = B.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA "
     "WHERE D.CODAUDESP = ? AND A.VADEM < 0 AND " ORCAMENTARIO_OU_RESTO "))",
     true, "A.DATAE", "A.LIQSEQ_ORDCRONOL", "A.PKEMP, A.NUMSUB", "II", false,
     "A.DATAE, B.NEMPG, A.NUMSUB, A.PKEMP",
     "UPDATE VIEWLIQ Z SET Z.LIQSEQ_ORDCRONOL = ? WHERE Z.PKEMP = ? AND Z.NUMSUB = ?", false},
    {"ATUALIZA_INTERVENCAO", "INTERVENCAO", "Intervenção.",
     "Intervenção com código sequencial nulo para o mês ",
     "FROM CADOBRA A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA WHERE B.CODAUDESP = ?", true,
     "A.DATA", "A.SEQ_ORDCRO", "A.SEQUENCIAL", "I", false, "A.DATAINI, A.SEQUENCIAL",
     "UPDATE CADOBRA Z SET Z.SEQ_ORDCRO = ? WHERE Z.SEQUENCIAL = ?", false},
    // One number per agreement and date: every additive of that agreement on that date.
    {"ATUALIZA_ADITCONV", "ADITIVOCONVENIO", "Aditivo de Convênio.",
     "Aditivo de Convênio com código sequencial nulo para o mês ",
     "FROM CADCONVADITAMENTO A INNER JOIN CADCONV B ON B.CONVENIO = A.CONVENIO "
     "INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA WHERE C.CODAUDESP = ?",
     true, "A.DTLAN", "A.SEQ_ORDCRO", "A.DTLAN, A.CONVENIO", "DI", true, "1, 2",
     "UPDATE CADCONVADITAMENTO Z SET Z.SEQ_ORDCRO = ? WHERE Z.DTLAN = ? AND Z.CONVENIO = ?", false},
    // The agreements the court knows by their own number (none from the transfer system),
    // in the order they were signed; one series a year, its own stored numbers give the start.
    {"ATUALIZA_CONVENIO_ORDCRO", "", "Convênio.", "Convênio com código sequencial nulo para o mês ",
     "FROM CADCONV A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA WHERE B.CODAUDESP = ? "
     "AND COALESCE(TRIM(A.PR_CODSIT), '') = ''",
     true, "A.DATA", "A.SEQ_ORDCRO", "A.CONVENIO", "I", false, "A.DATA, A.CONVENIO",
     "UPDATE CADCONV Z SET Z.SEQ_ORDCRO = ? WHERE Z.CONVENIO = ?", false},
    // One number per power, organ and unit. The number is written to that unit's rows of
    // the run month only: its rows of other months keep the numbers of their own month.
    {"ATUALIZA_AUTORIZADOR", "CADASTROSECRETARIO", "Autorizador de Despesa.",
     "Registro de autorizador de despesa com código sequencial nulo para o mês ",
     "FROM TABAUTORIZADOR A WHERE 1 = 1", false, "A.DTINI", "A.SEQ", "A.PODER, A.ORGAO, A.UNIDADE",
     "TTT", true, "1, 2, 3",
     "UPDATE TABAUTORIZADOR Z SET Z.SEQ = ? WHERE Z.PODER IS NOT DISTINCT FROM ? AND "
     "Z.ORGAO IS NOT DISTINCT FROM ? AND Z.UNIDADE IS NOT DISTINCT FROM ? AND "
     "EXTRACT(YEAR FROM Z.DTINI) = ? AND EXTRACT(MONTH FROM Z.DTINI) = ?",
     true},
    // Only assets sent to the court; its own stored numbers give the start, no register.
    {"ATUALIZA_MOVBEM", "", "Movimentos de Bens Patrimoniais.",
     "Movimentos de Bens Patrimoniais com código sequencial nulo para o mês ",
     "FROM PT_MOVBEM A LEFT JOIN PT_CADPAT E ON E.CODIGO_PAT = A.CODIGO_PAT_MOV "
     "LEFT JOIN CADLIC F ON F.NUMLIC = A.NUMLIC_MOV "
     "LEFT JOIN TABEMPRESA G ON G.EMPRESA = A.EMPRESA_MOV "
     "WHERE G.CODAUDESP = ? AND (E.ENVIATCE_PAT = 'S' OR E.ENVIATCE_PAT IS NULL)",
     true, "A.DATA_MOV", "A.SEQ_ORDCRO", "A.DATA_MOV, A.CODIGO_MOV", "DI", true, "1, 2",
     "UPDATE PT_MOVBEM Z SET Z.SEQ_ORDCRO = ? WHERE Z.DATA_MOV = ? AND Z.CODIGO_MOV = ?", false},
    // Actions of programmes whose plan and guidelines marks differ, without a miscellaneous
    // law: the plan's new actions ("NV", January of every exercise), the actions an
    // alteration law included ("IN") and the alterations ("AL"), both in the month the
    // alteration starts. One series per entity; its own stored numbers give the start.
    {"ATUALIZA_ACAO_ORDCRON_NCORR",
     "",
     "Ação Não Correlacionada.",
     "Ações com código sequencial nulo para o mês ",
     "FROM (SELECT 'NV' AS ORIGEM, A.CODACAO AS CHAVE, D.DTENVIO AS DT, A.CODACAO AS CODIGO, "
     "A.CODLEI AS CODLEI, CAST(NULL AS INTEGER) AS ANO, CAST(1 AS INTEGER) AS MES, "
     "A.SEQ_ORDCRO_NCORR AS NUMERO, E.CODAUDESP AS IDPESSOA "
     "FROM PPA_ACOES A INNER JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG "
     "INNER JOIN PPA_CADASTRO D ON D.CODLEI = A.CODLEI "
     "INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA "
     "WHERE A.TIPO_LANC = 'NV' AND D.MODULO IN ('PPA', 'LDO') AND B.PPA <> B.LDO "
     "AND COALESCE(A.CODLEI_DIVERSAS, 0) = 0 "
     "UNION SELECT 'IN', A.CODACAO, D.DTINIALT, A.CODACAO, A.CODLEI, "
     "CAST(EXTRACT(YEAR FROM D.DTINIALT) AS INTEGER), "
     "CAST(EXTRACT(MONTH FROM D.DTINIALT) AS INTEGER), A.SEQ_ORDCRO_NCORR, E.CODAUDESP "
     "FROM PPA_ACOES A INNER JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG "
     "INNER JOIN PPA_CADASTRO D ON D.CODLEI = A.CODLEI "
     "INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA "
     "WHERE A.TIPO_LANC = 'IN' AND B.PPA <> B.LDO AND COALESCE(A.CODLEI_DIVERSAS, 0) = 0 "
     "UNION SELECT 'AL', L.CODALT, D.DTINIALT, A.CODACAO, L.CODLEI, "
     "CAST(EXTRACT(YEAR FROM D.DTINIALT) AS INTEGER), "
     "CAST(EXTRACT(MONTH FROM D.DTINIALT) AS INTEGER), L.SEQ_ORDCRO_NCORR, E.CODAUDESP "
     "FROM PPA_ACAOALT L INNER JOIN PPA_ACOES A ON A.CODACAO = L.CODACAO "
     "INNER JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG "
     "INNER JOIN PPA_CADASTRO D ON D.CODLEI = L.CODLEI "
     "INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA "
     "WHERE B.PPA <> B.LDO AND COALESCE(A.CODLEI_DIVERSAS, 0) = 0) X "
     "WHERE X.IDPESSOA = ?",
     true,
     "X.DT",
     "X.NUMERO",
     "X.ORIGEM, X.CHAVE",
     "TI",
     false,
     "X.DT, X.CODIGO, X.CODLEI, X.ORIGEM, X.CHAVE",
     "",
     false,
     "X.MES",
     "X.ANO IS NULL OR X.ANO = ?",
     {{"NV", "UPDATE PPA_ACOES Z SET Z.SEQ_ORDCRO_NCORR = ? WHERE Z.CODACAO = ?"},
      {"IN", "UPDATE PPA_ACOES Z SET Z.SEQ_ORDCRO_NCORR = ? WHERE Z.CODACAO = ?"},
      {"AL", "UPDATE PPA_ACAOALT Z SET Z.SEQ_ORDCRO_NCORR = ? WHERE Z.CODALT = ?"}}},
};

#undef ORCAMENTARIO_OU_RESTO

// The text with each '?' outside quotes replaced by the next name (":N", ":K1"...).
std::string nomearParametros(std::string_view sql, const std::vector<std::string>& nomes) {
    // Names are consumed from left to right, so their order must match the fragment's markers.
    // "SET X = ? WHERE Y = ?" with N and K1 becomes "SET X = :N WHERE Y = :K1".
    std::string r;
    std::size_t proximo = 0;
    bool citado = false;
    for (char ch : sql) {
        // A doubled quote inside a literal flips the flag twice and leaves it as it was.
        if (ch == '\'') citado = !citado;
        if (ch == '?' && !citado) {
            if (proximo >= nomes.size()) throw std::logic_error("parâmetros demais: " + r);
            r += ":" + nomes[proximo++];
        } else {
            r += ch;
        }
    }
    // Too many names is as much an error as too few: it means that the declaration's keys and its
    // SQL disagree. Both throw while the block's text is being built, before it reaches the
    // database.
    if (proximo != nomes.size()) throw std::logic_error("parâmetros de menos: " + r);
    return r;
}

// Maps a letter of 'tipos' to the type of the block variable that receives the key; every letter
// other than 'I' and 'D' is held as text.
const char* tipoSql(char tipo) {
    switch (tipo) {
    case 'I':
        return "BIGINT";
    case 'D':
        return "DATE";
    default:
        return "VARCHAR(250)";
    }
}

} // namespace

ProgressoRotina::ProgressoRotina(ProgressSink& p, const char* titulo) : p_(p) {
    p_.criar(QString::fromUtf8(titulo), QStringLiteral("Aguarde: Atualizando sequência de dados."));
}

ProgressoRotina::~ProgressoRotina() {
    p_.destruir();
}

const std::vector<RotinaNoLugar>& rotinasNoLugar() {
    return kRotinas;
}

// The pointer refers to an element of the constant table, so it stays valid after the call and the
// caller must not free it.
const RotinaNoLugar* rotinaNoLugar(std::string_view nome) {
    auto it = std::find_if(kRotinas.begin(), kRotinas.end(),
                           [&](const RotinaNoLugar& r) { return r.nome == nome; });
    return it == kRotinas.end() ? nullptr : &*it;
}

// The write itself is the lock: MATCHING leads runs of the same entity and year to the same row,
// and a second transaction cannot change it while the first is open. Runs for different years of
// an entity use different rows. Call it before reading any number that the run will build on.
void reservarEntidade(db::Transaction& tx, std::string_view idpessoa, std::string_view ano,
                      std::string_view rotina) {
    try {
        tx.execute("UPDATE OR INSERT INTO PR_ATUALIZA_EXECUCAO (IDPESSOA, ANO, ROTINA, INICIO) "
                   "VALUES (?, ?, ?, CURRENT_TIMESTAMP) MATCHING (IDPESSOA, ANO)",
                   {std::string(idpessoa), std::string(ano), std::string(rotina)});
    } catch (const db::DbError&) {
        // This type is not a db::DbError, so a caller that handles database failures must catch
        // both.
        throw AtualizacaoConcorrente(
            "Outra atualização de sequências desta entidade estava em andamento. Nada foi "
            "alterado por esta; execute a atualização novamente.");
    }
}

// Every query here is 'origem' followed by conditions starting with AND. A declaration must
// therefore end inside a WHERE clause, which is why one without filters of its own says "WHERE 1 =
// 1".
ResultadoRotina numerarNoLugar(const RotinaNoLugar& r, const ContextoRotina& ctx) {
    // Declared before the transaction, so the transaction ends first and the display goes away
    // afterwards, on an early return or an exception too.
    ProgressoRotina progresso(ctx.progresso, r.titulo);
    // The numeric forms are compared with EXTRACT results, while the text forms still serve the
    // register. Text that is not a number throws here, before a transaction exists.
    const std::int64_t ano = std::stoll(ctx.ano), mes = std::stoll(ctx.mes);
    const std::string data(r.data), numero(r.numero), origem(r.origem);
    // The order follows the markers in the assembled text: the entity in 'origem', then the year,
    // then the month. A routine that does not filter by entity must leave the first out, or the
    // other values would shift.
    auto parametros = [&] {
        db::Params p;
        if (r.filtraEntidade) p.push_back(ctx.idpessoa);
        p.push_back(ano);
        p.push_back(mes);
        return p;
    };
    // A declared month replaces the date's own: ATUALIZA_ACAO_ORDCRON_NCORR uses X.MES because its
    // "NV" rows count as January whatever their date.
    const std::string mesDaLinha =
        r.mes.empty() ? "EXTRACT(MONTH FROM " + data + ")" : std::string(r.mes);
    // The parentheses matter for a condition such as "X.ANO IS NULL OR X.ANO = ?": without them,
    // the OR would bind more loosely than the surrounding ANDs and let in rows of other entities
    // and months.
    const std::string doAno = r.doAno.empty() ? " AND EXTRACT(YEAR FROM " + data + ") = ?"
                                              : " AND (" + std::string(r.doAno) + ")";
    // Shared by the guard and the fallback start, so both look at the same earlier months; for
    // month 3 these are 1 and 2.
    const std::string mesesAnteriores = doAno + " AND " + mesDaLinha + " < ?";

    auto tx = ctx.conexao.begin();
    reservarEntidade(tx, ctx.idpessoa, ctx.ano, r.nome);

    ResultadoRotina res;
    // Comparing as text works because the month always has two digits. January is skipped, having
    // no earlier month in its year.
    if (ctx.mes > std::string_view("01")) {
        // A row counts as unnumbered when its number is null or 0. The ordering puts the earliest
        // such month first, and only that one is reported: with gaps in months 2 and 4, the
        // message names month 2.
        auto c = tx.query("SELECT DISTINCT " + mesDaLinha + " AS MES " + origem + mesesAnteriores +
                              " AND (" + numero + " IS NULL OR " + numero + " = 0) ORDER BY 1",
                          parametros());
        if (c.next()) {
            res.interrompida = true;
            res.mensagem = QString::fromUtf8(r.msgGuarda) + QString::fromStdString(c.text(0));
            return res; // the transaction rolls back: nothing was written
        }
    }

    // Zero stands for "no start known". It is set directly for a routine without a register tag,
    // which thus always takes its start from the stored numbers.
    std::int64_t n =
        r.tabela.empty() ? 0 : BUSCA_ULTSEQ(tx, ctx.idpessoa, ctx.ano, ctx.mes, r.tabela);
    if (n == 0) {
        // The cast makes MAX compare the numbers as integers. Only earlier months are read, so
        // numbers that the run month already carries do not push the start up: if the earlier
        // months end at 57, a re-run starts at 58 again.
        auto c = tx.query("SELECT MAX(CAST(COALESCE(" + numero + ", 0) AS INTEGER)) AS SEQ " +
                              origem + mesesAnteriores,
                          parametros());
        n = (c.next() ? c.integer(0) : 0) + 1;
    }
    res.inicio = n;

    // The month's rows are numbered inside the database, in one EXECUTE BLOCK with the run's
    // values bound: the same order and writes as a loop of UPDATEs, without a round trip
    // per row.
    std::vector<std::string> entrada;
    // Mirrors the order of parametros(), since these names replace the same markers inside the
    // block.
    if (r.filtraEntidade) entrada.push_back("IDP");
    entrada.push_back("ANO");
    entrada.push_back("MES");
    std::vector<std::string> chaves;
    std::string declaracoes, destinos;
    // Each letter of 'tipos' yields one variable, so there must be as many letters as columns in
    // 'chaves', or the INTO list would not fit the SELECT. "DI" gives K1 as DATE, K2 as BIGINT and
    // the targets ":K1, :K2".
    for (std::size_t i = 0; i < r.tipos.size(); ++i) {
        chaves.push_back("K" + std::to_string(i + 1));
        declaracoes += "DECLARE " + chaves.back() + " " + tipoSql(r.tipos[i]) + "; ";
        destinos += (i ? ", :" : ":") + chaves.back();
    }
    // The new number comes first because each UPDATE sets its column before it tests the keys.
    std::vector<std::string> daEscrita{"N"};
    // With one UPDATE per origin, K1 only selects the branch and is not passed on: "TI" leaves N
    // and K2, while an ordinary "II" gives N, K1 and K2.
    for (std::size_t i = r.atualizarPorOrigem.empty() ? 0 : 1; i < chaves.size(); ++i)
        daEscrita.push_back(chaves[i]);
    // These come after the keys, as in the text of ATUALIZA_AUTORIZADOR, whose six markers take N,
    // K1, K2, K3, ANO and MES.
    if (r.atualizaNoMes) {
        daEscrita.push_back("ANO");
        daEscrita.push_back("MES");
    }
    std::string escrita;
    if (r.atualizarPorOrigem.empty()) {
        escrita = nomearParametros(r.atualizar, daEscrita) + "; ";
    } else {
        // Builds an IF ... ELSE IF chain with one branch per origin. The list must cover every
        // origin that the selection can return: a row matching no branch would use up a number
        // without storing it.
        for (const auto& [daOrigem, sql] : r.atualizarPorOrigem)
            escrita += (escrita.empty() ? "" : "ELSE ") + std::string("IF (TRIM(K1) = '") +
                       std::string(daOrigem) + "') THEN " + nomearParametros(sql, daEscrita) + "; ";
    }
    // The block header takes each run value once, as a positional parameter, and the body can then
    // repeat it by name. Each selected key receives the current N, which then grows by one:
    // starting at 41, three keys get 41, 42 and 43, and TOTAL is 3. With DISTINCT, rows sharing a
    // key appear once in the walk and the UPDATE gives them all the same number.
    const std::string bloco =
        "EXECUTE BLOCK (" + std::string(r.filtraEntidade ? "IDP VARCHAR(20) = ?, " : "") +
        "ANO BIGINT = ?, MES BIGINT = ?, N BIGINT = ?) RETURNS (TOTAL BIGINT) AS " + declaracoes +
        "BEGIN TOTAL = 0; FOR SELECT " + (r.distinto ? "DISTINCT " : "") + std::string(r.chaves) +
        " " + nomearParametros(origem + doAno + " AND " + mesDaLinha + " = ?", entrada) +
        " ORDER BY " + std::string(r.ordem) + " INTO " + destinos + " DO BEGIN " + escrita +
        "N = N + 1; TOTAL = TOTAL + 1; END SUSPEND; END";
    db::Params valores = parametros();
    // The start goes last, matching N in the block header after the entity, year and month.
    valores.push_back(n);
    std::int64_t numerados = 0;
    {
        // The block's only SUSPEND comes after its loop, so the single row fetched carries the
        // final count. The enclosing scope closes the cursor before the register is written and
        // the transaction commits.
        auto c = tx.prepare(bloco).open(valores);
        if (c.next()) numerados = c.integer(0);
    }
    // Now the next free number, which is why the register receives n - 1: a start of 41 with three
    // numbers given leaves 44 here and records 43.
    n += numerados;
    (*progresso).total(numerados);
    res.linhas = numerados;
    // A month without rows leaves the register untouched.
    if (res.linhas > 0 && !r.tabela.empty())
        GRAVA_ULTSEQ(tx, ctx.idpessoa, ctx.ano, n - 1, ctx.mes, r.tabela);
    // The numbers and the register row take effect together; an exit before this point keeps
    // neither.
    tx.commit();
    return res;
}

} // namespace kavro::seq
