// "ConvenioXFonte": the application code of each federal agreement of the month (in the
// opening, of every agreement signed before the exercise), with its court source checked.

#include "engine/layout.h"
#include "modules/contabil/convenios_comum.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace convenios;

QString resolverFonte(const Registro& r, const QString& atributo, const char* coluna) {
    return QStringLiteral("MÓDULO KAVRO - FONTES \r(CONVÊNIO Nº ") + r.mensagem("CONVENIO") +
           QStringLiteral(", CÓDIGO DE APLICAÇÃO Nº ") + r.mensagem("VINGRUPO") +
           QStringLiteral("-") + r.mensagem("VINCODIGO") + atributo + r.mensagem(coluna) +
           QStringLiteral(")");
}

// Federal money reaches an agreement from a transfer source (origin 03 or 09) and, since
// 2013, with the detail of agreements (02).
void ConvenioXFonte_MSG(const Registro& r, Achados& achados) {
    const std::string origem = r.aparado("ORIGEM");
    if (origem != "03" && origem != "09")
        achados.registrar(QStringLiteral("Origem da Fonte de Recurso vinculado ao Código de "
                                         "Aplicação do Convênio é diferente de 03 ou 09."),
                          resolverFonte(r, QStringLiteral(", Origem Nº "), "ORIGEM"));
    if (!r.nulo("ANO") && r.inteiro("ANO") > 2012 && r.aparado("DETALHAMENTO") != "02")
        achados.registrar(QStringLiteral("Erro 603: Detalhamento da Fonte de Recurso vinculado ao "
                                         "Código de Aplicação do Convênio é diferente de 02."),
                          resolverFonte(r, QStringLiteral(", Detalhamento Nº "), "DETALHAMENTO"));
}

std::string consulta(const ContextoRemessa& ctx) {
    return std::string("SELECT DISTINCT C.CONVENIO, C.ANO, C.VINGRUPO, C.VINCODIGO, A.ORIGEM,"
                       " A.DETALHAMENTO") +
           kConvenios + kFonte + kDaEntidade + kSemNumeroSit + kTiposReportados +
           " AND C.TIPOESFERA = 'F'" +
           (ctx.abertura() ? " AND EXTRACT(YEAR FROM C.DATA) < :EXERCICIO" : kDoMes) +
           " ORDER BY C.CONVENIO";
}

const bool registrado = registrarLayout({
    .nome = "ConvenioXFonte",
    .legenda = QStringLiteral("Convênio X Fonte"),
    .consulta = Consulta(consulta),
    .campos = {codigoEntidade(), S("nrConvenio", 10, "CONVENIO"), N("nrAnoConvenio", 4, "ANO"),
               S("cdFonte", 5, "VINCODIGO")},
    .validarLinha = ConvenioXFonte_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
