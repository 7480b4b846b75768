// "DescarteLicitacao": the tenders of the month that were discarded.

#include "engine/layout.h"
#include "modules/cadastros/campos_cadastros.h"
#include "modules/licitacoes/licitacoes_comum.h"

namespace kavro::licitacoes {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The act of the discards among the miscellaneous laws of the exercise.
std::string atoDoDescarte(const Registro& r) {
    const auto codigo =
        cadastros::registroLeiAto(r.execucao())
            .localizar("TB;ESCOPO_COD;EXCLUIDO_SIMAM;ANOINICIAL",
                       {"CAD_LEISDIVERSAS", "57", "N", r.contexto().exercicioTexto()});
    return codigo ? std::to_string(*codigo) : std::string();
}

const bool registrado = registrarLayout({
    .nome = "DescarteLicitacao",
    .legenda = QStringLiteral("Descarte Licitação"),
    // The status code is text in the suite: "-1" compared as text.
    .consulta = "SELECT " + colunasLicitacao() + ", A.NUMLIC, A.MOTIVO FROM CADLIC A WHERE " +
                daEntidade() + " AND TRIM(A.COMP) = '-1' AND " + editalNoMes() +
                " ORDER BY A.ANO, A.NUMPRO, A.NUMLIC",
    .campos = {identificacao(), ate(2024, S("cdAtoDescarte", 7, atoDoDescarte)),
               S("dsMotivo", 250, "MOTIVO")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::licitacoes
