// "BaixaResponsavelContaBancaria": the end of the treasurer's responsibility for each bank
// account, sent with December only (any other month writes the file empty).

#include "engine/layout.h"
#include "modules/tesouraria/responsavel_conta.h"

namespace kavro::tesouraria {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "BaixaResponsavelContaBancaria",
    .legenda = QStringLiteral("Baixa Responsável Conta Bancária"),
    .consulta = sqlResponsaveisConta(" AND :NUMERO_MES = 12"),
    .campos =
        {
            codigoEntidade(),
            S("nrContaBancaria", 10, "IDCONTA"),
            S("nrCPFResponsavel", 15, "CPF"),
            inicioMandato(),
            Bruto("dtFimResponsabilidade",
                  [](const Registro& r) -> std::optional<std::string> {
                      const std::string ano = r.aparado("FIM");
                      if (ano.empty()) return std::nullopt;
                      return ano + "-12-31";
                  }),
            N("tpBaixa", 2, fixo("1")),
            S("dsMotivoBaixa", 250, fixo("")),
        },
    .validarLinha = [](const Registro& r, Achados& a) { ResponsavelContaBancaria_MSG(r, a, true); },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tesouraria
