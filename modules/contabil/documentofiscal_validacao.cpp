/*
 * Runs two checks on one settlement document and records a finding for each that fails, with a
 * text from ondeCorrigir that locates the document. The caller learns the outcome only through
 * achados.
 */
#include "modules/contabil/documentofiscal_validacao.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kavro::contabil {
namespace {

// The court's table "TipoSerieFiscal".
constexpr std::array<std::string_view, 12> kTiposSerie = {"1", "2", "3", "4",  "5",  "6",
                                                          "7", "8", "9", "10", "11", "99"};

QString ondeCorrigir(const engine::Registro& r) {
    return QStringLiteral("MÓDULO CONTAS/KAVRO - CADASTRO DE ") +
           r.mensagem("TABELA").remove(QLatin1Char('\'')) + QStringLiteral("\r (DOCUMENTO: ") +
           r.mensagem("NUMDOC") + QStringLiteral("\r EMPENHO Nº: ") + r.mensagem("NEMPG") +
           QStringLiteral("\r LIQUIDAÇÃO Nº ") + r.mensagem("NUMSUB") + ")";
}

} // namespace

void DocumentoFiscalLiquidacao_MSG(const engine::Registro& r, engine::Achados& achados) {
    const std::string tipo = r.aparado("TIPOSERIE");
    // The payroll exemption covers this check only; the table check below runs for every document.
    if (r.aparado("EMPENHO_FOLHA") != "S" && tipo == "99" && r.aparado("SERIE") == "NINF")
        achados.registrar(
            QStringLiteral("Tipo da Série é 99, portanto, a série da nota deve ser informada."),
            ondeCorrigir(r));
    // The comparison is on text, so "1" passes while an empty type or "01" is reported. As "99" is
    // in the table, no document gets both findings.
    if (std::find(kTiposSerie.begin(), kTiposSerie.end(), tipo) == kTiposSerie.end())
        achados.registrar(
            QStringLiteral("Tipo da Série não existe na tabela padrão TipoSerieFiscal do TCE."),
            ondeCorrigir(r));
}

} // namespace kavro::contabil
