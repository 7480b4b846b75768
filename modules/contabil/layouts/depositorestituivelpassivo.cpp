// "DepositoRestituivelPassivo": the month's deposits and restitutable amounts of the
// liabilities (consignations withheld and to be paid over), as the updater selected and
// numbered them.

#include "engine/codigos.h"
#include "engine/layout.h"
#include "modules/contabil/numeracao_tesouraria.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Only a deposit of type 1 refers to a commitment; the others leave it empty.
FonteCampo doEmpenho(const char* coluna) {
    return [coluna](const Registro& r) -> std::optional<std::string> {
        if (r.aparado("TIPO_DEPOSRESTITU") != "1") return std::nullopt;
        return r.texto(coluna);
    };
}

// Consignations withheld from a commitment belong to the source of consignations.
void DepositoRestituivelPassivo_MSG(const Registro& r, Achados& achados) {
    if (r.aparado("TIPO_DEPOSRESTITU") != "1" || r.aparado("FONTE") == "094") return;
    achados.registrar(QStringLiteral("A fonte para movimentos 1, 2 ou 3 - INSCRIÇÃO DE "
                                     "CONSIGNAÇÕES não pode ser diferente de 094."),
                      QStringLiteral("MÓDULO CONTAS - MANUTENÇÃO DE FICHAS\r(FICHA Nº ") +
                          r.mensagem("FICHA") + QStringLiteral(") "));
}

const bool registrado = registrarLayout({
    .nome = "DepositoRestituivelPassivo",
    .legenda = QStringLiteral("Deposito Restituível Passivo"),
    .consulta = "SELECT D.CODIGO, D.TIPO_DEPOSRESTITU, D.FONTE, D.BALCO, D.TIPODOCCREDOR,"
                " D.DOCCREDOR, D.DTLAN, D.VALOR, D.NOTAS, D.SEQ_BANCOCAIXA, D.NEMPG, D.ANO_NEMPG,"
                " D.IDPESSOA_NEMPG, R.FICHA FROM PR_DEPOSRESTITU D"
                " LEFT JOIN RECEIT R ON R.NLANC = D.RECEIT"
                " WHERE D.IDPESSOA = :ENTIDADE AND D.DTLAN BETWEEN :INICIO_MES AND :FIM_MES"
                " ORDER BY D.CODIGO",
    .campos =
        {
            codigoEntidade(),
            numerado(N("nrDeposito", 9, "CODIGO"),
                     atualizacao("Depósitos e Valores Restituíveis do Passivo")),
            Bruto("nrAnoDeposito", exercicio),
            S("tpDeposito", 2, "TIPO_DEPOSRESTITU"),
            S("cdFonte", 5, "FONTE"),
            camposConta("BALCO"),
            N("nrAnoConta", 4, exercicio),
            codigoEntidade("idPessoaConta"),
            S("tpDocumentoCredor", 2, "TIPODOCCREDOR"),
            S("nrDocumentoCredor", 15, "DOCCREDOR"),
            DTRACO("dtDeposito", 10, "DTLAN"),
            V("vlDeposito", 16, "VALOR"),
            S("dsNotas", 250, "NOTAS"),
            // A paid-back deposit went through the cash (4) or a bank (5); a retention may have
            // come in with no receipt order of its own.
            numerado(S("nrCaixaBanco", 9, "SEQ_BANCOCAIXA"),
                     origemMovimento("TIPO_DEPOSRESTITU", {"4"}, {"5"})),
            Bruto("nrAnoCaixaBanco", exercicio),
            N("nrEmpenho", 9, doEmpenho("NEMPG")),
            N("nrAnoEmpenho", 4, doEmpenho("ANO_NEMPG")),
            S("idPessoaEmpenho", 7, doEmpenho("IDPESSOA_NEMPG")),
        },
    .validarLinha = DepositoRestituivelPassivo_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
