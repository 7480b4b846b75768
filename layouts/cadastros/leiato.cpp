// "LeiAto": every law and act of the registry not yet sent and not excluded, declared once
// under its court code; each act is marked as sent as its line is written.

#include "engine/layout.h"
#include "engine/ret.h"
#include "engine/tdmgerar.h"
#include "shell/cp1252.h"

#include <QDate>

namespace kavro::layouts {
namespace {

using namespace engine;

// A NULL flag reads as 'N' in both filters, so an act that was never marked counts as neither
// excluded nor sent. The filters treat other values differently: the exclusion flag must come out
// as exactly 'N' for the act to be listed, while the sent flag holds an act back only when it is
// 'S'. The CAST drops any time of day from the law's date.
constexpr const char* kSql =
    "SELECT L.CODIGO, L.KOLV_LEIATO, L.TIPO_COD, L.ESCOPO_COD, L.ANOLEI, CAST(L.DTLEI AS DATE)"
    " AS DTLEI, L.ANOINICIAL FROM PR_LEIATO L"
    " WHERE COALESCE(NULLIF(TRIM(L.EXCLUIDO_SIMAM), ''), 'N') = 'N'"
    " AND COALESCE(NULLIF(TRIM(L.ENVIADO_TCE), ''), 'N') <> 'S'"
    " ORDER BY L.CODIGO";

// Strips spaces only, at both ends; tabs and line breaks stay. "  12 " first becomes "  12", then
// the search finds position 2 and "12" is returned.
std::string aparado(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    // A text of nothing but spaces is already empty here, so the search gives npos, and
    // substr(npos) would throw; hence the separate case.
    const auto b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b);
}

// Administrative acts and the works documents are declared by their number alone, in the
// last number field; laws and the like by number, year and date.
bool documentoSemLei(const Registro& r) {
    // A NULL type is treated as a law, so such a row fills the law number, year and date fields.
    if (r.nulo("TIPO_COD")) return false;
    const auto tipo = r.inteiro("TIPO_COD");
    // Both ends of the range are included: 104 and 109 are documents, 103 and 110 are laws.
    return tipo == 304 || (tipo >= 104 && tipo <= 109);
}

// Complement of seDocumento: for one row at most one of the two returns text. With type 105 and
// number "12", nrLei stays empty and nrDocumento gets "12"; with type 1 it is the reverse. Both
// must rely on documentoSemLei, or a number could appear twice or not at all.
std::string seLei(const Registro& r, const char* coluna) {
    return documentoSemLei(r) ? std::string() : aparado(r.texto(coluna));
}

std::string seDocumento(const Registro& r, const char* coluna) {
    return documentoSemLei(r) ? aparado(r.texto(coluna)) : std::string();
}

// "N" 4 for laws; nothing at all (not even zeros) for the documents declared by number alone.
std::string anoDaLei(const Registro& r, const TDmGerar&) {
    std::string ano;
    if (!documentoSemLei(r)) appendRet(ano, TipoCampo::N, r.texto("ANOLEI"), 4);
    return ano;
}

// Tells the user which module and screen to open to correct an act of this scope. The comparison
// is on exact text, so the caller must trim the code first: "3 " would match nothing. A scope
// outside the list yields an empty prefix and the message then carries only the code and number of
// the act.
QString prefixoResolver(const std::string& escopo) {
    if (escopo == "11" || escopo == "12" || escopo == "13" || escopo == "14" || escopo == "15")
        return QStringLiteral(" MÓDULO COMPRAS - CADASTRO DE COMISSÃO ");
    if (escopo == "62")
        return QStringLiteral(" MÓDULO CONTAS - CADASTRO DE AUTORIZADOR DE DESPESA ");
    if (escopo == "3") return QStringLiteral(" MÓDULO CONTAS - CADASTRO DE LEI DO ORÇAMENTO ");
    if (escopo == "1" || escopo == "2")
        return QStringLiteral(" MÓDULO PPA - CADASTRO DE LEI DO PPA E LDO ");
    if (escopo == "21") return QStringLiteral(" MÓDULO CONTAS - CADASTRO DE SUPLEMENTAÇÃO ");
    if (escopo == "4" || escopo == "5")
        return QStringLiteral(" MÓDULOS KAVRO/PPA - CADASTRO DE LEIS DIVERSAS ");
    return {};
}

// Runs every check on the row without stopping at the first failure, so one act can log several
// errors. Returns true when at least one was logged.
bool LeiAto_MSG(const Registro& r, TDmGerar& g) {
    const QString arquivo = QStringLiteral("LeiAto");
    const std::string escopo = aparado(r.texto("ESCOPO_COD"));
    const QString codigo = fromCp1252(aparado(r.texto("CODIGO")));
    const std::string numero = aparado(r.texto("KOLV_LEIATO"));
    const QString sufixo = QStringLiteral("(CÓDIGO Nº ") + codigo + QStringLiteral(" LEI Nº ") +
                           fromCp1252(numero) + ")";
    const QString padrao = prefixoResolver(escopo) + " " + sufixo;
    const std::string anoInicial = aparado(r.texto("ANOINICIAL"));
    // An exercise of "2025" gives "2022". The result is compared as text with the trimmed
    // ANOINICIAL, so a missing start year also counts as different.
    const std::string primeiroAnoPlano =
        std::to_string(std::atoi(g.sessao().exercicio.c_str()) - 3);

    bool erro = false;
    // Logging and setting the flag are tied together here, so the return value cannot disagree
    // with what was written to the log.
    auto registrar = [&](const QString& descricao, const QString& resolver) {
        g.Gravar_Erro(arquivo, descricao, r.posicao(), resolver);
        erro = true;
    };
    if (!r.nulo("DTLEI")) {
        const db::Date d = r.cursor().date(r.cursor().index("DTLEI"));
        // Strictly greater: a law dated today passes. Dates are compared without a time of day.
        if (QDate(d.year, d.month, d.day) > QDate::currentDate())
            registrar(QStringLiteral("ERRO 691: A data da lei é maior que a data atual."), padrao);
    } else {
        registrar(QStringLiteral("A data da lei não pode ser vazia."), padrao);
    }
    // Counts bytes, which equal characters in Windows-1252, after the padding has been trimmed.
    // The limit of 7 matches the width of nrLei and nrDocumento below: "1234567" passes and
    // "12345678" is logged.
    if (numero.size() > 7)
        registrar(
            QStringLiteral("O número da Lei maior que o permitido pelo layout SIM AM. O limite "
                           "de tamanho é 7."),
            padrao);
    if (numero.empty()) registrar(QStringLiteral("O número da Lei não pode ser vazio."), padrao);
    // Scopes 4 and 5 get the same year test further down with their own error number and screen;
    // scope 2 has no year test.
    if (escopo == "1" && anoInicial != primeiroAnoPlano)
        registrar(QStringLiteral("ERRO 692: Ano inicial de aplicação diferente do primeiro ano do "
                                 "plano para o respectivo quadriênio "),
                  QStringLiteral(" MÓDULO PPA - CADASTRO DE LEIS DO PPA ") + sufixo);
    if ((escopo == "4" || escopo == "5") && anoInicial != primeiroAnoPlano)
        registrar(QStringLiteral("ERRO 694/695: Ano inicial de aplicação diferente do primeiro ano "
                                 "do plano para o respectivo quadriênio "),
                  QStringLiteral(" MÓDULOS KAVRO/PPA - CADASTRO DE LEIS DIVERSAS ") + sufixo);
    // Independent of the year tests, so a row of scope 1 can log both 692 and 1487.
    if ((escopo == "1" || escopo == "2" || escopo == "4" || escopo == "5") &&
        g.TIPO_IDPESSOA != "1")
        registrar(QStringLiteral("ERRO 1487: O escopo da lei é 1,2,4 ou 5, portanto, aplica-se "
                                 "somente a prefeitura "),
                  padrao);
    return erro;
}

// The sent mark goes in as soon as the line is on disk, in its own unit of work.
void marcarEnviado(const Registro& r, TDmGerar& g) {
    // Once set to 'S', the mark keeps the act out of the next run, since kSql skips sent acts. The
    // key is bound as an integer parameter.
    g.conexao().execute("UPDATE PR_LEIATO Z SET Z.ENVIADO_TCE = 'S' WHERE Z.CODIGO = ?",
                        {r.inteiro("CODIGO")});
}

// The registration happens as a side effect of initializing this constant, before anything looks
// the layout up by name. Each field name in the SELECT of kSql must match the column names used
// here and in LeiAto_MSG.
const bool registrado = registrarLayout({
    .nome = "LeiAto",
    .legenda = QStringLiteral("Leis e Atos."),
    .consulta = [](const TDmGerar&) -> Consulta {
        // The query has no placeholders, so the parameter list stays empty.
        return {kSql, {}};
    },
    .campos =
        {
            codigoEntidade(),
            campo("S", "nrLeiAto", 7, "CODIGO"),
            codigoEntidade("idPessoaLeiAto"),
            campo("S", "tpLeiAto", 3, "TIPO_COD"),
            campo("S", "cdEscopo", 4, "ESCOPO_COD"),
            campo("S", "nrLei", 7,
                  [](const Registro& r, const TDmGerar&) { return seLei(r, "KOLV_LEIATO"); }),
            campo("", "nrAnoLei", 0, anoDaLei),
            campo("DTRACO", "dtLei", 10,
                  [](const Registro& r, const TDmGerar&) { return seLei(r, "DTLEI"); }),
            campo("S", "nrDocumento", 7,
                  [](const Registro& r, const TDmGerar&) { return seDocumento(r, "KOLV_LEIATO"); }),
            campo("N", "nrAnoAplicacao", 4, "ANOINICIAL"),
        },
    .validarLinha = LeiAto_MSG,
    .aposLinha = marcarEnviado,
});

} // namespace
} // namespace kavro::layouts
