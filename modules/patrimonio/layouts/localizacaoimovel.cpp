// "LocalizacaoImovel": the address of each real-estate asset (accounts 1232) the entity
// acquired in the month of the exercise, with the entity's postal code.

#include "engine/layout.h"
#include "modules/patrimonio/verificacoes_patrimonio.h"

namespace kavro::patrimonio {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The first 'n' characters of a column.
FonteCampo inicio(const char* coluna, std::size_t n) {
    return [coluna = std::string(coluna), n](const Registro& r) {
        return r.texto(coluna).substr(0, n);
    };
}

const bool registrado = registrarLayout({
    .nome = "LocalizacaoImovel",
    .legenda = QStringLiteral("Localização Bens Imóveis"),
    .consulta = "SELECT P.CODIGO_PAT, P.DATAE_PAT, R.NOME AS RUA, P.NUMERO_RUA_PAT,"
                " P.COMP_RUA_PAT, B.DESCRICAO AS BAIRRO,"
                " REPLACE(REPLACE(Z.CEP, '-', ''), '.', '') AS CEP"
                " FROM PT_CADPAT P INNER JOIN TABEMPRESA Z ON Z.EMPRESA = P.EMPRESA_PAT"
                "  AND Z.DB = P.DB"
                " LEFT JOIN CADRUA R ON R.CODIGO = P.FK_CADRUA"
                " LEFT JOIN CADBAIRRO B ON B.CODIGO = P.FK_CADBAIRRO"
                " WHERE P.EMPRESA_PAT = :EMPRESA AND P.CODIGO_CPL_PAT STARTING WITH '1232'"
                " AND P.DATAE_PAT BETWEEN :INICIO_MES AND :FIM_MES ORDER BY P.CODIGO_PAT",
    .campos =
        {
            codigoEntidade(),
            S("cdBem", 10, "CODIGO_PAT"),
            DTRACO("dtAquisicao", 10, "DATAE_PAT"),
            S("dsLogradouro", 100, inicio("RUA", 100)),
            S("nrLogradouro", 9, "NUMERO_RUA_PAT"),
            S("dsComplemento", 20, inicio("COMP_RUA_PAT", 20)),
            S("nmBairro", 50, inicio("BAIRRO", 50)),
            N("nrCEP", 8, "CEP"),
        },
    .validarLinha = LocalizacaoImovel_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::patrimonio
