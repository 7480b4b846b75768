// "RegularizacaoMovimentoDiarioContaBancaria": for each of the month's bank movements, where
// it came from: a transfer between own accounts, a transfer received from or paid to another
// entity, a revenue collection or a payment order, with its document and, for a payment, the
// creditor's bank account.

#include "engine/codigos.h"
#include "engine/layout.h"
#include "modules/tesouraria/contas_tesouraria.h"

#include <algorithm>
#include <array>
#include <string>

namespace kavro::tesouraria {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The line's text, else the other's (an empty text counts as none).
std::string ou(const char* a, const char* b) {
    // NULLIF turns a blank text into null so that COALESCE moves on to the second argument. With
    // O.CHEQN holding only spaces, ou("O.CHEQN", "TR.CHEQN") yields TR.CHEQN. Only the first
    // argument is trimmed; the second goes in as written, so it may be a whole SQL expression such
    // as a CAST.
    return std::string("COALESCE(NULLIF(TRIM(") + a + "), ''), " + b + ")";
}

// The entity's bank lines of the month with their movement; balance lines left out.
std::string ramo(const std::string& colunas, const char* juncao, const char* condicao) {
    // Each branch starts with the same five columns, so the UNION lines up as long as the rest
    // comes from colunas(). The inner join to M drops lines that have no numbered movement.
    // DISTINCT folds the equal rows that the extra joins can produce. The condition follows an
    // AND, which is why a branch without one passes "1 = 1".
    return "SELECT DISTINCT M.CODIGO AS SEQ, TRIM(M.TIPOOPER) AS TIPO_OPER, O.CONTA, O.NOME,"
           " O.DTLAN, " +
           colunas +
           " FROM ORDCAI O INNER JOIN DESCON A ON A.CONTA = O.CONTA"
           " INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA"
           " INNER JOIN DESCON_DETALHE T ON T.CONTA = O.CONTA AND T.CONTAD = O.CONTAD"
           // the line's movement through the line's key: "+ 0" keeps the entity's index (every
           // movement of the entity) from being combined with it for every line
           " INNER JOIN PR_MOVIMENTODIARIOBANCO M ON M.ORDCAIREG = O.REG"
           " AND M.IDPESSOA + 0 = :ENTIDADE " +
           juncao +
           " WHERE Z.CODAUDESP = :ENTIDADE AND COALESCE(T.BALCO_KOLV, '') NOT LIKE '3111%'"
           " AND EXTRACT(YEAR FROM O.DTLAN) = :EXERCICIO"
           " AND EXTRACT(MONTH FROM O.DTLAN) = :NUMERO_MES"
           " AND COALESCE(UPPER(O.NOME), '') <> 'SALDO DE BALANCO' AND " +
           condicao;
}

// LANC, CHEQN, TIPODOCFINAN, IDORIGEMDESTINO, CONTATRANSF, CONTABILTRANSF, TIPODOC,
// CNPJCREDOR, SEQ_BANCOCREDOR.
std::string colunas(const std::string& lanc, const std::string& cheqn, const std::string& tipodoc,
                    const char* origemDestino = "NULL", const char* contaTransf = "NULL",
                    const char* contabilTransf = "NULL",
                    const char* credor = "CAST(NULL AS VARCHAR(1)) AS TIPODOC,"
                                         " CAST(NULL AS VARCHAR(18)) AS CNPJCREDOR,"
                                         " CAST(NULL AS INTEGER) AS SEQ_BANCOCREDOR") {
    // UNION matches columns by position, so the order here must be the same for every branch and
    // agree with the list above. The casts give the bare NULL defaults a type and keep lengths
    // equal across branches. The last argument is not wrapped: it must bring its own three casts
    // or expressions, with their aliases.
    return "CAST(" + lanc + " AS INTEGER) AS LANC, CAST(" + cheqn +
           " AS VARCHAR(30)) AS CHEQN, CAST(" + tipodoc + " AS VARCHAR(2)) AS TIPODOCFINAN, CAST(" +
           origemDestino + " AS VARCHAR(7)) AS IDORIGEMDESTINO, CAST(" + contaTransf +
           " AS VARCHAR(20)) AS CONTATRANSF, CAST(" + contabilTransf +
           " AS VARCHAR(20)) AS CONTABILTRANSF, " + credor;
}

// Leads from a bank line to its cheque, the cheque's order and E. Two branches share it and
// E.TRANSFENTIDADE parts them: transfers paid join on it, payment orders require it to be null. An
// order with several SUBORD rows repeats the line, and the repeats fold only where the selected
// columns are equal.
constexpr const char* kCheque = "INNER JOIN CHEQORD CQ ON CQ.CHEQORD = O.CHEQORD"
                                " INNER JOIN SUBORD SO ON SO.ORDPG = CQ.ORDPG"
                                " INNER JOIN DESPES E ON E.PKEMP = SO.PKEMP";

// Five branches cover the origins, and OC.TRANSFENTIDADE separates transfers received from revenue
// just as E.TRANSFENTIDADE separates the paid ones. One movement can still yield several rows: a
// line whose ORDCRE has two RECEIT rows gives two, with the same SEQ and different LANC. A
// collection with PKEMP filled shows 'DESCONTO' as its document. MIN(SEQ_ORDCRO) keeps the
// creditor's account to a single value.
const std::string kSql =
    "SELECT R.* FROM (" +
    // Transfers between own accounts.
    ramo(colunas("TR.NTRANSF", ou("O.CHEQN", "TR.CHEQN"), ou("O.TIPODOCFINAN", "TR.TIPODOCFINAN"),
                 "NULL", "TR.CONTADESTINO",
                 "(SELECT FIRST 1 DD.BALCO_TCE FROM DESCON_DETALHE DD"
                 " WHERE DD.CONTA = TR.CONTADESTINO AND DD.CONTAD = TR.CONTADDESTINO)"),
         "INNER JOIN TRANSFERENCIA TR ON TR.NTRANSF = O.NTRANSF", "1 = 1") +
    // Transfers received from another entity.
    " UNION " +
    ramo(colunas("TE.TRANSFENTIDADE", ou("O.CHEQN", "TE.CHEQUE"),
                 ou("O.TIPODOCFINAN", "TE.TIPODOCFINAN"),
                 "(SELECT FIRST 1 ZO.CODAUDESP FROM TABEMPRESA ZO"
                 " WHERE ZO.EMPRESA = TE.ENTIDADEORIGEM)"),
         "INNER JOIN ORDCRE OC ON OC.ORDCRE = O.ORDCRE"
         " INNER JOIN TRANSFENTIDADE TE ON TE.TRANSFENTIDADE = OC.TRANSFENTIDADE",
         "1 = 1") +
    // Transfers paid to another entity.
    " UNION " +
    ramo(colunas("TE.TRANSFENTIDADE", ou("O.CHEQN", "CQ.CHEQN"),
                 ou("O.TIPODOCFINAN", "CQ.TIPODOCFINAN"),
                 "(SELECT FIRST 1 ZD.CODAUDESP FROM TABEMPRESA ZD"
                 " WHERE ZD.EMPRESA = TE.ENTIDADEDESTINO)"),
         (std::string(kCheque) +
          " INNER JOIN TRANSFENTIDADE TE ON TE.TRANSFENTIDADE = E.TRANSFENTIDADE")
             .c_str(),
         "1 = 1") +
    // Revenue collections, retentions on deposit accounts left to the deposits.
    " UNION " +
    ramo(colunas("RC.NLANC",
                 "CASE WHEN RC.PKEMP IS NOT NULL THEN 'DESCONTO' ELSE " +
                     ou("RC.CHEQUE", "CAST(RC.NLANC AS VARCHAR(30))") + " END",
                 ou("O.TIPODOCFINAN", "RC.TIPODOCFINAN")),
         "INNER JOIN ORDCRE OC ON OC.ORDCRE = O.ORDCRE"
         " INNER JOIN RECEIT RC ON RC.ORDCRE = O.ORDCRE"
         " INNER JOIN RECDIS RD ON RD.FICHA = RC.FICHA",
         "OC.TRANSFENTIDADE IS NULL AND NOT (RC.PKEMP IS NOT NULL"
         " AND COALESCE(RD.BALCO_TCE, '') LIKE '2188%')") +
    // Payment orders; a cheque that only settles retained amounts takes the document type
    // of the order's first other cheque.
    " UNION " +
    ramo(colunas("CQ.ORDPG", ou("O.CHEQN", "CQ.CHEQN"),
                 "CASE WHEN TRIM(COALESCE(O.CHEQN, '')) = 'DESCON' THEN"
                 " (SELECT FIRST 1 Q2.TIPODOCFINAN FROM CHEQORD Q2 WHERE Q2.ORDPG = CQ.ORDPG"
                 " AND COALESCE(Q2.CHEQN, '') NOT LIKE '%DESCON%' ORDER BY Q2.CHEQORD)"
                 " ELSE " +
                     ou("O.TIPODOCFINAN", "CQ.TIPODOCFINAN") + " END",
                 "NULL", "NULL", "NULL",
                 "CAST(CASE TRIM(F.CODTIP) WHEN '1' THEN '3' WHEN '2' THEN '2' END AS VARCHAR(1))"
                 " AS TIPODOC,"
                 " CAST(REPLACE(REPLACE(REPLACE(F.INSMF, '.', ''), '-', ''), '/', '')"
                 " AS VARCHAR(18)) AS CNPJCREDOR,"
                 " (SELECT MIN(FB.SEQ_ORDCRO) FROM DESFOR_BANCO FB WHERE FB.CODIF = E.CODIF"
                 " AND FB.BANCO = CQ.DESFOR_BANCO AND FB.AGENCIA = CQ.DESFOR_AGENCIA"
                 " AND FB.CONTA = CQ.DESFOR_CONTA) AS SEQ_BANCOCREDOR"),
         (std::string(kCheque) + " LEFT JOIN DESFOR F ON F.CODIF = E.CODIF").c_str(),
         "CQ.VALOR > 0 AND E.TRANSFENTIDADE IS NULL") +
    ") R ORDER BY R.SEQ, R.LANC";

// The thirteen financial document types of the court's table.
constexpr std::array<std::string_view, 13> kTiposDocumento = {"1", "2",  "3",  "5",  "6",  "7", "8",
                                                              "9", "10", "11", "13", "14", "15"};

// Wording for the finding's location text only. Types 1 and 2 share one phrase, and whatever is
// not 1, 2, 5 or 7, including an empty type, reads as a payment order.
QString operacao(const std::string& tipo) {
    if (tipo == "1" || tipo == "2") return QStringLiteral(" LANÇAMENTO DE RECEITAS ");
    if (tipo == "5") return QStringLiteral(" TRANSFERÊNCIA ENTRE CONTAS ");
    if (tipo == "7") return QStringLiteral(" TRANSFERÊNCIA/REPASSE ");
    return QStringLiteral(" ORDEM DE PAGAMENTO ");
}

// Runs four independent checks on a row, so one row can collect several findings. An empty
// document type together with an empty number gives two.
void RegularizacaoMovimentoDiarioContaBancaria_MSG(const Registro& r, Achados& achados) {
    const std::string tipoOper = r.aparado("TIPO_OPER");
    const std::string tipoDoc = r.aparado("TIPODOCFINAN");
    const std::optional<db::Date> data = r.data("DTLAN");
    // The text is built only when a check fails. mostraTipo picks which identifier to show, so a
    // finding about a missing type shows the document number and one about a missing number shows
    // the type. A row without a date leaves that part blank.
    auto resolver = [&](bool moduloRepasse, bool mostraTipo) {
        return (moduloRepasse ? QStringLiteral(" MÓDULO CONTAS - TRANSFERÊNCIA/REPASSE ")
                              : QStringLiteral(" MÓDULO CONTAS - CADASTRO DE ")) +
               operacao(tipoOper) + QStringLiteral("\r (LANÇAMENTO Nº: ") + r.mensagem("LANC") +
               (mostraTipo ? QStringLiteral("\r TIPO DOC. Nº: ") + r.mensagem("TIPODOCFINAN")
                           : QStringLiteral("\r DOCUMENTO Nº: ") + r.mensagem("CHEQN")) +
               QStringLiteral("\r CONTA: ") + r.mensagem("CONTA") + QStringLiteral("\r NOME: ") +
               r.mensagem("NOME") + QStringLiteral("\r DATA: ") +
               (data ? QString::fromStdString(data->toText()) : QString()) + QStringLiteral(")");
    };
    if (tipoDoc.empty())
        achados.registrar(QStringLiteral("Tipo de Documento Financeiro não informado."),
                          resolver(false, false));
    if (r.aparado("CHEQN").empty())
        achados.registrar(QStringLiteral("Número de Documento não informado."),
                          resolver(false, true));
    // The guard on an empty type avoids a second finding for what the first check already reports.
    // The comparison is textual: "4" and "12" are not in the table, and "01" would not match "1".
    if (!tipoDoc.empty() &&
        std::find(kTiposDocumento.begin(), kTiposDocumento.end(), tipoDoc) == kTiposDocumento.end())
        achados.registrar(
            QStringLiteral("Tipo de Documento Financeiro inexistente na tabela padrão do TCE."),
            resolver(false, true));
    // Applies only when the entity type is 2. An empty type also differs from "13", so such a row
    // gets this finding as well as the one for the missing type.
    if (tipoOper == "7" && tipoDoc != "13" && r.contexto().tipoEntidade == 2)
        achados.registrar(
            QStringLiteral("Tipo de Documento Financeiro deve ser 13 - Crédito/Depósito Recebido."),
            resolver(true, false));
}

// A value the movement may lack.
FonteCampo seInformado(const char* coluna) {
    // The lambda keeps the pointer, not a copy of the text, so the column name must outlive the
    // registration; the string literals passed below do.
    return [coluna](const Registro& r) -> std::optional<std::string> {
        std::string v = r.aparado(coluna);
        if (v.empty()) return std::nullopt;
        return v;
    };
}

// This initialiser reads kSql, so it must stay below it: objects in one source file are
// initialised in order of definition. Several fields are filled by some branches only: the origin
// or destination entity by transfers between entities, the transfer account by own transfers, the
// creditor fields by payment orders.
const bool registrado = registrarLayout({
    .nome = "RegularizacaoMovimentoDiarioContaBancaria",
    .legenda = QStringLiteral("Regularização Movimento Diário Conta Bancária"),
    .consulta = kSql,
    .campos =
        {
            codigoEntidade(),
            numerado(N("nrRegularizacao", 9, "SEQ"),
                     atualizacao("Movimento Diário Conta Bancária")),
            N("nrAnoRegularizacao", 4, exercicio),
            // The same number: declared once, so that a row without it is reported once.
            N("nrMovimento", 15, "SEQ"),
            N("nrAnoMovimento", 4, exercicio),
            N("tpDocumentoFinanceiro", 2, "TIPODOCFINAN"),
            S("nrDocumento", 20, "CHEQN"),
            DTRACO("dtMovimento", 10, "DTLAN"),
            S("idPessoaOrigemDestino", 7, "IDORIGEMDESTINO"),
            S("nrContaBancariaTransf", 7,
              [](const Registro& r) -> std::optional<std::string> {
                  std::string v = r.aparado("CONTATRANSF");
                  if (v.empty()) return std::nullopt;
                  // The account goes out without punctuation: "12.345-6" becomes "123456".
                  std::erase(v, '-');
                  std::erase(v, '.');
                  return v;
              }),
            camposContaTexto("CONTABILTRANSF"),
            N("nrAnoContaTransf", 4,
              [](const Registro& r) -> std::optional<std::string> {
                  // The year follows the court account, not CONTATRANSF. If the destination
                  // sub-account is not found in DESCON_DETALHE, CONTABILTRANSF is null and the
                  // year is left out even though the row is a transfer.
                  if (r.aparado("CONTABILTRANSF").empty()) return std::nullopt;
                  return r.contexto().exercicioTexto();
              }),
            S("tpDocumentoCredor", 2, seInformado("TIPODOC")),
            S("nrDocumentoCredor", 15, seInformado("CNPJCREDOR")),
            S("nrContaBancariaCredor", 9, seInformado("SEQ_BANCOCREDOR")),
            DTRACO("dtRegularizacao", 10, "DTLAN"),
        },
    .validarLinha = RegularizacaoMovimentoDiarioContaBancaria_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tesouraria
