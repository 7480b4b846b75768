// "MovimentoRealizavel": the month's movements of the realizable accounts (advances and other
// amounts receivable), as the updater selected and numbered them.

#include "engine/codigos.h"
#include "engine/layout.h"
#include "modules/contabil/numeracao_tesouraria.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Only a movement of type 8 refers to a commitment; the others leave its number and year
// empty.
FonteCampo doEmpenho(const char* coluna) {
    return [coluna](const Registro& r) -> std::optional<std::string> {
        if (r.aparado("TIPOMOV") != "8") return std::nullopt;
        return r.texto(coluna);
    };
}

const bool registrado = registrarLayout({
    .nome = "MovimentoRealizavel",
    .legenda = QStringLiteral("Movimento Realizável"),
    .consulta = "SELECT CODIGO, TIPOMOV, FONTE, BALCO, TIPODOCDEV, DOCDEV, DTLAN, VALOR, NOTAS,"
                " SEQ_BANCOCAIXA, NEMPG, ANO_NEMPG FROM PR_MOVIMENTOREALIZAVEL"
                " WHERE IDPESSOA = :ENTIDADE AND DTLAN BETWEEN :INICIO_MES AND :FIM_MES"
                " ORDER BY CODIGO",
    .campos =
        {
            codigoEntidade(),
            numerado(N("nrMovimento", 9, "CODIGO"), atualizacao("Movimento Realizável")),
            Bruto("nrAnoMovimento", exercicio),
            N("tpMovimento", 2, "TIPOMOV"),
            S("cdFonte", 5, "FONTE"),
            camposConta("BALCO"),
            N("nrAnoConta", 4, exercicio),
            codigoEntidade("idPessoaConta"),
            S("tpDocumentoDevedor", 2, "TIPODOCDEV"),
            S("nrDocumentoDevedor", 15, "DOCDEV"),
            DTRACO("dtMovimento", 10, "DTLAN"),
            V("vlMovimento", 16, "VALOR"),
            S("dsNotas", 250, "NOTAS"),
            // Receipts (4, 5) and payments (1, 2) went through the cash or a bank account.
            numerado(S("nrCaixaBanco", 9, "SEQ_BANCOCAIXA"),
                     origemMovimento("TIPOMOV", {"1", "4"}, {"2", "5"})),
            Bruto("nrAnoCaixaBanco", exercicio),
            N("nrEmpenho", 9, doEmpenho("NEMPG")),
            N("nrAnoEmpenho", 4, doEmpenho("ANO_NEMPG")),
            codigoEntidade("idPessoaEmpenho"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
