#include "db/demo/demo.h"

#include "shell/cp1252.h"

#include <string>

namespace kavro::demo {

namespace {

std::string s(const char* utf8) {
    return utf8ToCp1252(utf8);
}

// The commitments the updater's demo left bare get what the commitment files read: a supplier
// (one in eight not in the person registry), the classification, a source (one in ten a
// pandemic one), a history and a balance; reversals point at the commitment they reverse.
void completarEmpenhos(db::Transaction& tx) {
    tx.execute("UPDATE DESDIS SET PK_DESDIS = FICHA");
    tx.execute("UPDATE DESPES SET CODIF = IIF(MOD(PKEMP, 8) = 7, 108, 101 + MOD(PKEMP, 4)),"
               " CATEGORIA = '3', GRUPO = '3', MODALIDADE = '90', DESDOBRO = '01',"
               " SUBDESDOBRO = '00', VINGRUPO = '01', FK_DESDIS = FICHA, PK_DESPES = PKEMP,"
               " VINCODIGO = IIF(MOD(PKEMP, 10) = 3, '00902', '00001'), SATUA = VADEM / 2,"
               " CATEC = '3.3.90.39', PRODU = ? || PKEMP,"
               " TPEM = IIF(VADEM > 0 AND MOD(PKEMP, 3) = 1, 'GL', TPEM),"
               " PKEMPA = IIF(VADEM < 0, PKEMP - 900000000, NULL)"
               " WHERE CODIF IS NULL",
               {s("AQUISIÇÃO DE MATERIAL DE CONSUMO CONFORME REQUISIÇÃO Nº ")});
    tx.execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, FILTROPADRAO, VINCODIGO_TCE2)"
               " VALUES ('01', '00001', 'LIVRE', '1000')");
    tx.execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, FILTROPADRAO, VINCODIGO_TCE2)"
               " VALUES ('01', '00902', ?, '1902')",
               {s("RECURSOS COVID19 - UNIÃO")});
    // The combinations of the court's table these two codes are related to; without them the
    // sources file would refuse to be written.
    tx.execute("INSERT INTO PR_ASSOCIAFONTES (CODIGO, FONTE, ORIGEM, APLICACAO, DESDOBRAMENTO,"
               " DETALHAMENTO, FONTE_STN) SELECT 1000, '000', '01', '07', '00', '00', '500'"
               " FROM RDB$DATABASE UNION ALL SELECT 1902, '101', '02', '01', '00', '00', '540'"
               " FROM RDB$DATABASE");
}

// The commitment key, in the previous exercise, of the processed payable settled in January.
constexpr std::int64_t kLiquidacaoAnterior = 750000010;

// An extraordinary credit with a commitment and its reversal in March, and the payables
// carried over from earlier years on an extra-budgetary allocation, processed and not.
void empenhosEspeciais(db::Transaction& tx, int ano) {
    tx.execute("INSERT INTO DESDIS (FICHA, PK_DESDIS, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO,"
               " SUBFUNCAO, PROGRAMA, PROJATIV, VINCODIGO, CATEGORIA, GRUPO, MODALIDADE,"
               " ELEMENTO, COMPFR_STN, DOTAC, EXTRA, CREDITO) VALUES (9001, 9001, 1, '1', '02',"
               " '001', '06', '182', '0010', '2050', '00001', '3', '3', '90', '39', '0000',"
               " 50000, 'N', 'EX')");
    tx.execute("INSERT INTO DESDIS (FICHA, PK_DESDIS, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA,"
               " BALCO, RPROC) VALUES (9002, 9002, 1, '1', '01', '001', 'S', '321110100', 'S')");
    tx.execute("INSERT INTO DESDIS (FICHA, PK_DESDIS, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA,"
               " BALCO, RPROC) VALUES (9003, 9003, 1, '1', '01', '001', 'S', '321120100', 'N')");
    auto empenho = tx.prepare(
        "INSERT INTO DESPES (PKEMP, PK_DESPES, FK_DESPES, PKEMPA, EMPRESA, FICHA, FK_DESDIS, NEMPG,"
        " DATAE, VADEM, SATUA, TPEM, CODIF, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO,"
        " SUBDESDOBRO, VINGRUPO, VINCODIGO, PRODU, ANO_RESTO) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?,"
        " ?, ?, ?, 102, '3', '3', '90', '39', '01', '00', '01', '00001', ?, ?)");
    const std::string historico = s("ENFRENTAMENTO DE CALAMIDADE - CRÉDITO EXTRAORDINÁRIO");
    auto linha = [&](std::int64_t pk, db::Param vinculo, db::Param estornado, std::int64_t ficha,
                     std::int64_t nempg, db::Date data, std::int64_t centavos, std::int64_t saldo,
                     db::Param anoResto) {
        // A reversal is a commitment of kind "AN", the kind the updater numbers as one.
        const std::string tipo = centavos < 0 ? "AN" : "OR";
        empenho.execute({pk, pk, std::move(vinculo), std::move(estornado), ficha, ficha, nempg,
                         data, db::Decimal(centavos, 2), db::Decimal(saldo, 2), tipo, historico,
                         std::move(anoResto)});
    };
    linha(950000001, db::Null{}, db::Null{}, 9001, 8001, {ano, 3, 4}, 1500000, 1500000, db::Null{});
    linha(950000002, std::int64_t{950000001}, std::int64_t{950000001}, 9001, 8002, {ano, 3, 18},
          -250000, 1250000, db::Null{});
    // Payables of earlier years: their balances are what the opening registers; two of them
    // are cancelled in March.
    for (int i = 0; i < 6; ++i) {
        const std::int64_t pk = 950000010 + i;
        linha(pk, db::Null{}, db::Null{}, 9002 + i % 2, 7001 + i, {ano - 1 - i % 2, 6, 10 + i},
              800000 + i * 12345, 300000 + i * 1000, std::int64_t{ano - 1 - i % 2});
    }
    linha(950000020, db::Null{}, std::int64_t{950000010}, 9002, 7001, {ano, 3, 12}, -100000, 200000,
          std::int64_t{ano - 1});
    linha(950000021, db::Null{}, std::int64_t{950000011}, 9003, 7002, {ano, 3, 13}, -50000, 251000,
          std::int64_t{ano - 2});
    // Payables settled in January (processed: the opening reports it) and in March.
    auto liquidacao =
        tx.prepare("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (?, 1, ?, ?)");
    liquidacao.execute({std::int64_t{950000010}, db::Date{ano, 1, 20}, db::Decimal(120000, 2)});
    liquidacao.execute({std::int64_t{950000013}, db::Date{ano, 3, 15}, db::Decimal(200000, 2)});
    // The processed one is the same settlement as one of the previous exercise (see
    // preencherRestosAnterior): the carried-over settlement window copies its number from
    // there. The updater numbers only the other settlements.
    tx.execute("UPDATE VIEWLIQ SET PKEMPR = ?, NUMSUBR = 1 WHERE PKEMP = 950000010 AND NUMSUB = 1",
               {kLiquidacaoAnterior});
    // Where the payables were in the previous exercise's budget, for the window's filters.
    tx.execute("UPDATE DESPES SET CODLO_ANT = '0201001', CFPRO_ANT = '04.122.0010.2001.0000',"
               " CATEC_ANT = '3.3.90.39.00' WHERE ANO_RESTO IS NOT NULL");
}

// Tenders, agreements, contracts and amendments behind some of the commitments.
void vinculosDosEmpenhos(db::Transaction& tx, int ano) {
    tx.execute("INSERT INTO CADLIC (NUMLIC, EMPRESA, NUMPRO, ANO, LICIT) VALUES (9001, 1, 15, ?,"
               " ?)",
               {std::int64_t{ano}, s("PREGÃO ELETRÔNICO")});
    tx.execute("INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC) VALUES (1, 9001)");
    tx.execute("UPDATE DESPES SET NUMLIC = 1, LICIT = ? WHERE MOD(PKEMP, 6) = 2 AND VADEM > 0"
               " AND PKEMP < 900000000",
               {s("PREGÃO ELETRÔNICO")});

    tx.execute("UPDATE CADCONV SET ANO = ?, VINGRUPO = '01', VINCODIGO = '00501' WHERE CONVENIO"
               " = 1",
               {std::int64_t{ano - 1}});
    tx.execute("INSERT INTO CADCONV (CONVENIO, EMPRESA, OBJETO, ANO, VINGRUPO, VINCODIGO,"
               " PR_CODSIT) VALUES (2, 1, ?, ?, '01', '00601', '904512345')",
               {s("AQUISIÇÃO DE EQUIPAMENTOS PARA A SAÚDE"), std::int64_t{ano}});
    tx.execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, FILTROPADRAO, VINCODIGO_TCE2)"
               " VALUES ('01', '00501', ?, '1501')",
               {s("CONVÊNIO FEDERAL")});
    tx.execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, FILTROPADRAO, VINCODIGO_TCE2)"
               " VALUES ('01', '00601', ?, '1601')",
               {s("CONVÊNIO ESTADUAL - SIT")});
    tx.execute("INSERT INTO PR_ASSOCIAFONTES (CODIGO, DETALHAMENTO) VALUES ('1501', '02')");
    tx.execute("INSERT INTO PR_ASSOCIAFONTES (CODIGO, DETALHAMENTO) VALUES ('1601', '01')");
    tx.execute("UPDATE DESPES SET CONVENIO = 1 + MOD(PKEMP / 7, 2) WHERE MOD(PKEMP, 7) = 4"
               " AND PKEMP < 900000000");

    auto contrato = tx.prepare("INSERT INTO CONTRATOS (CODIGO, ANO, CONTRATONUM, ATAREGPRECO,"
                               " EMPRESA) VALUES (?, ?, ?, ?, 1)");
    contrato.execute(
        {std::int64_t{1}, std::int64_t{ano - 1}, std::string("0452023"), std::string("N")});
    contrato.execute(
        {std::int64_t{2}, std::int64_t{ano}, std::string("0122024"), std::string("S")});
    // A detailed number typed with a slash: the file reports it.
    contrato.execute(
        {std::int64_t{3}, std::int64_t{ano}, std::string("31/2024"), std::string("N")});
    tx.execute("UPDATE DESPES SET CONTRATO = 1 + MOD(PKEMP / 9, 3) WHERE MOD(PKEMP, 9) = 5"
               " AND PKEMP < 900000000");

    auto emenda = tx.prepare("INSERT INTO EP_EMENDA (PK_EP_EMENDA, NUMERO_EMENDA, ANO,"
                             " ESFERA_ORIGEM, DATA) VALUES (?, ?, ?, ?, ?)");
    const char* esferas[] = {"FEDERAL", "ESTADUAL", "MUNICIPAL"};
    for (int mes = 1; mes <= 12; ++mes) {
        const std::int64_t pk = mes;
        emenda.execute({pk, std::to_string(202400000 + mes * 17), std::int64_t{ano},
                        std::string(esferas[mes % 3]), db::Date{ano, mes, 8}});
        tx.execute("UPDATE DESPES SET FK_EP_EMENDA = ? WHERE PKEMP = (SELECT MIN(PKEMP) FROM"
                   " DESPES WHERE EXTRACT(MONTH FROM DATAE) = ? AND EXTRACT(YEAR FROM DATAE) = ?"
                   " AND VADEM > 0)",
                   {pk, std::int64_t{mes}, std::int64_t{ano}});
    }
}

// The settlement of a month's row, its commitment's entity and month: the keys of the
// updater's tables.
constexpr const char* kLiquidacaoEntidade =
    " FROM VIEWLIQ L INNER JOIN DESPES P ON P.PKEMP = L.PKEMP"
    " INNER JOIN DESDIS D ON D.FICHA = P.FICHA INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA";
constexpr const char* kIdpessoaAnoMes =
    "CAST(E.CODAUDESP AS INTEGER), EXTRACT(YEAR FROM L.DATAE),"
    " LPAD(CAST(EXTRACT(MONTH FROM L.DATAE) AS VARCHAR(2)), 2, '0')";

// Who settled (one settlement in twenty-five by a user without CPF), the description of the
// settlement and its documents: two invoices for three settlements in five (one in
// thirty-seven of type 99 without series), another fiscal document for one in five, none for
// the rest; the reversals undo an invoice or a document of their own.
void documentosDasLiquidacoes(db::Transaction& tx) {
    tx.execute("UPDATE SENHA SET LOGIN_NUMERO = 1 WHERE USUARIO = 'CONTADOR'");
    tx.execute("INSERT INTO SENHA (USUARIO, NOME, CPF, LOGIN_NUMERO) VALUES ('ESTAGIARIO', ?,"
               " NULL, 2)",
               {s("PEDRO HENRIQUE ALVES")});
    tx.execute("UPDATE VIEWLIQ SET LOGIN = IIF(MOD(PKEMP, 25) = 0, 'ESTAGIARIO', 'CONTADOR'),"
               " LOGIN_NUMERO = IIF(MOD(PKEMP, 25) = 0, 2, 1),"
               " DOC = CASE MOD(PKEMP, 4) WHEN 0 THEN ? WHEN 1 THEN ? WHEN 2 THEN 'CONTRATO'"
               " ELSE NULL END",
               {s("RECIBO Nº 12"), s("DIÁRIA DE VIAGEM")});
    // A reversal undoes one invoice of its own; a settlement has two halves.
    const std::string nota =
        "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, TIPOSERIE, SERIE, DTLAN, VALOR) SELECT PKEMP,"
        " NUMSUB, LPAD(PKEMP * 10 + NUMSUB, 9, '0') || ?, IIF(MOD(PKEMP, 37) = 0, '99', '1'),"
        " IIF(MOD(PKEMP, 37) = 0, NULL, 'A1'), DATAE, ";
    const std::string comDocumentos =
        " FROM VIEWLIQ WHERE (MOD(PKEMP, 5) IN (2, 3, 4) OR VADEM < 0)";
    tx.execute(nota + "IIF(VADEM < 0, VADEM, CAST(VADEM / 2 AS NUMERIC(18,2)))" + comDocumentos,
               {std::string("-1")});
    tx.execute(nota + "VADEM - CAST(VADEM / 2 AS NUMERIC(18,2))" + comDocumentos + " AND VADEM > 0",
               {std::string("-2")});
    tx.execute("INSERT INTO VIEWLIQ_DOCFISCAL (PKEMP, NUMSUB, TIPODOC, NUMDOC, TIPOSERIE, SERIE,"
               " DATADOC, VALORDOC) SELECT PKEMP, NUMSUB, '03', 'RPA-' || PKEMP, '1', 'U', DATAE,"
               " VADEM FROM VIEWLIQ WHERE MOD(PKEMP, 5) = 1");
}

// What the updater would select for the settlement files, inserted as it would leave it:
// one item per settlement (one in thirty with a unit the court does not have), the reversed
// quantities and the reversed documents, numbered per entity and month.
void selecoesDasLiquidacoes(db::Transaction& tx) {
    tx.execute(std::string("INSERT INTO PR_VIEWLIQ_QUANT (IDPESSOA, ANO, MES, SEQ, PKEMP, NUMSUB,"
                           " CATEG_DESP, OBJETO_DESP, UNIDMED, QTDE, VLITEM, VLDESCO, HISTO_ITEM)"
                           " SELECT ") +
               kIdpessoaAnoMes +
               ", ROW_NUMBER() OVER (PARTITION BY E.CODAUDESP, EXTRACT(MONTH FROM L.DATAE)"
               " ORDER BY L.DATAE, L.PKEMP), L.PKEMP, L.NUMSUB, '1', '2',"
               " IIF(MOD(L.PKEMP, 30) = 0, '14', '1'), 1 + MOD(L.PKEMP, 9), L.VADEM, 0, P.PRODU" +
               kLiquidacaoEntidade + " WHERE L.VADEM > 0");
    tx.execute(std::string("INSERT INTO PR_VIEWLIQ_QUANTEST (IDPESSOA, ANO, MES, SEQ, SEQORIG,"
                           " ANOORIG, QTDE, VLITEM, VLDESCO, MOTIVO) SELECT ") +
                   kIdpessoaAnoMes +
                   ", ROW_NUMBER() OVER (PARTITION BY E.CODAUDESP, EXTRACT(MONTH FROM L.DATAE)"
                   " ORDER BY L.DATAE, L.PKEMP), Q.SEQ, Q.ANO, 1, -L.VADEM, 0, ?" +
                   kLiquidacaoEntidade +
                   " INNER JOIN PR_VIEWLIQ_QUANT Q ON Q.PKEMP = L.PKEMP AND Q.NUMSUB = L.NUMSUBA"
                   " WHERE L.VADEM < 0",
               {s("DEVOLUÇÃO DE MATERIAL")});
    tx.execute(std::string("INSERT INTO PR_ESTORNODOCUMENTOFISCALLIQUID (IDPESSOA, ANO, MES,"
                           " CODIGO, TABELA, LIQSEQ, ANOLIQSEQ, TIPODOC, NRDOCUMENTO, TIPOSERIE,"
                           " DESCR_TIPOSERIE, VLESTORNO, PKEMP, NUMSUB) SELECT ") +
               kIdpessoaAnoMes +
               ", ROW_NUMBER() OVER (PARTITION BY E.CODAUDESP, EXTRACT(MONTH FROM L.DATAE)"
               " ORDER BY L.DATAE, L.PKEMP), 'NOTA', 0, EXTRACT(YEAR FROM L.DATAE), '01',"
               " N.NOTA, N.TIPOSERIE, COALESCE(N.SERIE, 'NINF'), -N.VALOR, L.PKEMP, L.NUMSUB" +
               kLiquidacaoEntidade +
               " INNER JOIN NOTA N ON N.PKEMP = L.PKEMP AND N.NUMSUB = L.NUMSUB"
               " WHERE L.VADEM < 0");
}

} // namespace

// Commitments of every month with their suppliers, classification and links, on top of the
// commitments and settlements that the updater's demo numbers.
void preencherEmpenhos(const DemoContexto& ctx) {
    db::Transaction tx = ctx.conexao.begin();
    completarEmpenhos(tx);
    empenhosEspeciais(tx, ctx.ano);
    vinculosDosEmpenhos(tx, ctx.ano);
    documentosDasLiquidacoes(tx);
    selecoesDasLiquidacoes(tx);
    tx.commit();
}

// The previous exercise's settlements behind the payables carried over: the processed one
// settled in January, open (partly paid) and numbered 41 there; a fully paid one, which the
// window never copies.
void preencherRestosAnterior(const DemoContexto& ctx) {
    db::Transaction tx = ctx.conexao.begin();
    auto liquidacao = tx.prepare("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, VAPAG,"
                                 " LIQSEQ_ORDCRONOL) VALUES (?, 1, ?, ?, ?, ?)");
    liquidacao.execute({kLiquidacaoAnterior, db::Date{ctx.ano, 6, 20}, db::Decimal(800000, 2),
                        db::Decimal(300000, 2), std::int64_t{41}});
    liquidacao.execute({kLiquidacaoAnterior + 1, db::Date{ctx.ano, 7, 2}, db::Decimal(150000, 2),
                        db::Decimal(150000, 2), std::int64_t{42}});
    tx.commit();
}

} // namespace kavro::demo
