// "LeiAto": every law and act of the registry not yet sent and not excluded, declared once
// under its court code; the acts written are marked as sent when the file is complete.

#include "engine/layout.h"
#include "shell/cp1252.h"

#include <QDate>

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Administrative acts and the works documents are declared by their number alone, in the
// last number field; laws and the like by number, year and date.
bool documentoSemLei(const Registro& r) {
    // An act without a type counts as a law, so its number goes to nrLei and its year and date are
    // sent.
    if (r.nulo("TIPO_COD")) return false;
    const auto tipo = r.inteiro("TIPO_COD");
    // Both ends of the range belong to it: 104 and 109 are documents, 103 and 110 are laws.
    return tipo == 304 || (tipo >= 104 && tipo <= 109);
}

// The act's number as stored: the formatter cuts and trims it like any other text field.
std::optional<std::string> numeroSeLei(const Registro& r) {
    // This and numeroSeDocumento are complements: KOLV_LEIATO fills nrLei or nrDocumento, and the
    // other one gets empty text. Both must keep asking documentoSemLei, or an act could carry its
    // number twice or nowhere.
    return documentoSemLei(r) ? std::string() : r.texto("KOLV_LEIATO");
}
std::optional<std::string> numeroSeDocumento(const Registro& r) {
    return documentoSemLei(r) ? r.texto("KOLV_LEIATO") : std::string();
}
// The year of a law; documents declared by number alone have no year at all, not even zeros.
std::optional<std::string> anoDaLei(const Registro& r) {
    if (documentoSemLei(r)) return std::nullopt;
    return r.texto("ANOLEI");
}
// A document's date is left out of the file, yet LeiAto_MSG still reads DTLEI itself and reports
// it when empty.
std::optional<std::string> dataDaLei(const Registro& r) {
    return documentoSemLei(r) ? std::string() : r.texto("DTLEI");
}

// The scope is compared as exact text, so the caller must pass it trimmed, and "03" would not
// match "3". A scope outside the list gives an empty prefix, and the finding then shows only the
// code and number of the act.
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

// The checks are independent and none returns early, so one act can collect several findings. They
// only report; the row's values are not changed here.
void LeiAto_MSG(const Registro& r, Achados& achados) {
    const std::string escopo = r.aparado("ESCOPO_COD");
    const std::string numero = r.aparado("KOLV_LEIATO");
    const std::string anoInicial = r.aparado("ANOINICIAL");
    const std::string primeiroAnoPlano = std::to_string(r.contexto().exercicio - 3);
    // The texts are built by lambdas called inside the failing branches, so an act without
    // findings costs no formatting. The number is stored in Windows-1252 and must be converted
    // before it joins a QString.
    auto sufixo = [&] {
        return QStringLiteral("(CÓDIGO Nº ") + r.mensagem("CODIGO") + QStringLiteral(" LEI Nº ") +
               fromCp1252(numero) + ")";
    };
    auto padrao = [&] { return prefixoResolver(escopo) + " " + sufixo(); };

    // Only a date after today is refused, so an act dated today passes. The result depends on the
    // clock of the machine and not on the run month.
    if (const auto d = r.data("DTLEI")) {
        if (QDate(d->year, d->month, d->day) > QDate::currentDate())
            achados.registrar(QStringLiteral("ERRO 691: A data da lei é maior que a data atual."),
                              padrao());
    } else {
        achados.registrar(QStringLiteral("A data da lei não pode ser vazia."), padrao());
    }
    // The length is measured on the trimmed number, before the field cuts it: "12345678" has 8
    // characters and would otherwise lose its last one in the file without notice.
    if (numero.size() > 7)
        achados.registrar(
            QStringLiteral("O número da Lei maior que o permitido pelo layout SIM AM. O limite "
                           "de tamanho é 7."),
            padrao());
    if (numero.empty())
        achados.registrar(QStringLiteral("O número da Lei não pode ser vazio."), padrao());
    // The years are compared as text, so an empty ANOINICIAL also counts as different and is
    // reported.
    if (escopo == "1" && anoInicial != primeiroAnoPlano)
        achados.registrar(QStringLiteral("ERRO 692: Ano inicial de aplicação diferente do primeiro "
                                         "ano do plano para o respectivo quadriênio "),
                          QStringLiteral(" MÓDULO PPA - CADASTRO DE LEIS DO PPA ") + sufixo());
    if ((escopo == "4" || escopo == "5") && anoInicial != primeiroAnoPlano)
        achados.registrar(QStringLiteral("ERRO 694/695: Ano inicial de aplicação diferente do "
                                         "primeiro ano do plano para o respectivo quadriênio "),
                          QStringLiteral(" MÓDULOS KAVRO/PPA - CADASTRO DE LEIS DIVERSAS ") +
                              sufixo());
    // Scope 3 is deliberately absent from this list, as the message says. An act of scope 1, 4 or
    // 5 can get this finding together with the one about its initial year.
    if ((escopo == "1" || escopo == "2" || escopo == "4" || escopo == "5") &&
        r.contexto().tipoEntidade != 1)
        achados.registrar(QStringLiteral("ERRO 1487: O escopo da lei é 1,2,4 ou 5, portanto, "
                                         "aplica-se somente a prefeitura "),
                          padrao());
}

// A null or blank mark counts as 'N' in both filters, but they differ for other values: an act is
// excluded by anything except 'N', and held as sent only by 'S'. In the fields, nrLeiAto is the
// registry's CODIGO, while the number of the law itself goes to nrLei or nrDocumento. CODIGO must
// stay in the SELECT, since it is also the key by which the rows are marked.
const bool registrado = registrarLayout({
    .nome = "LeiAto",
    .legenda = QStringLiteral("Leis e Atos."),
    .consulta = "SELECT L.CODIGO, L.KOLV_LEIATO, L.TIPO_COD, L.ESCOPO_COD, L.ANOLEI,"
                " CAST(L.DTLEI AS DATE) AS DTLEI, L.ANOINICIAL FROM PR_LEIATO L"
                " WHERE COALESCE(NULLIF(TRIM(L.EXCLUIDO_SIMAM), ''), 'N') = 'N'"
                " AND COALESCE(NULLIF(TRIM(L.ENVIADO_TCE), ''), 'N') <> 'S'"
                " ORDER BY L.CODIGO",
    .campos =
        {
            codigoEntidade(),
            S("nrLeiAto", 7, "CODIGO"),
            codigoEntidade("idPessoaLeiAto"),
            S("tpLeiAto", 3, "TIPO_COD"),
            S("cdEscopo", 4, "ESCOPO_COD"),
            S("nrLei", 7, numeroSeLei),
            N("nrAnoLei", 4, anoDaLei),
            DTRACO("dtLei", 10, dataDaLei),
            S("nrDocumento", 7, numeroSeDocumento),
            N("nrAnoAplicacao", 4, "ANOINICIAL"),
        },
    .validarLinha = LeiAto_MSG,
    .marca = {.tabela = "PR_LEIATO", .chaves = {"CODIGO"}},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
