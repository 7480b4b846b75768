#pragma once
// What the budget alteration files share: the court's codes derived from an alteration row
// (aliases B for `DESALD`, C for `DESDIS`), the acts the files look up in the act registry as
// the run sees it, and the check of the resource and credit types.

#include "engine/achados.h"
#include "engine/registro.h"

#include <string>

namespace kavro::planejamento {

// `TIPORECURSO`: the alteration's resource indicator, any value above 5 written as 1.
std::string tipoRecurso();
// `TIPOCREDITO`: 3 for a resource above 5 whose value meets 'condicaoValor' (on
// "COALESCE(B.VALOR, 0)"), else 2 for a special and 6 for an extraordinary credit opened on an
// appropriation without budget, else 1 (supplementary).
std::string tipoCredito(const char* condicaoValor);
// `TipoOperacaoCreditoAdicional`: 3 for a reopened credit of resource up to 5, 2 for one of a
// resource above 5, else 1.
std::string tipoOperacao();

// Sub-selects of one act code of the registry (NULL when none), not excluded and applied in
// the exercise; 'decreto' and 'lei' are columns of the outer query.
// The budget law's act.
std::string atoLeiOrcamento();
// The budget law's number in the suite, as the registry holds it (text).
std::string numeroLeiOrcamento();
// The decree's own act (type 3, or 6 for one issued as an ordinance).
std::string atoDecreto(const char* decreto);
// The additional-credit law (type 1, scope 21) whose number is 'lei'.
std::string atoLeiPorNumero(const char* lei);
// The law registered for the decree (type 1).
std::string atoLeiDoDecreto(const char* decreto);

// The numbers of the three findings of the credit types, which differ from file to file.
struct ErrosCredito {
    const char* recursoInexistente; // resource type outside 1 to 5 and 9
    const char* recursoDoCredito;   // credit type 3, 4 or 5 with a resource other than 1
    const char* creditoInexistente; // credit type outside 1 to 6
};
inline constexpr ErrosCredito kErrosAtoAlteracao{"ERRO 249: ", "ERRO 1469: ", "ERRO 248: "};
inline constexpr ErrosCredito kErrosLeiCredito{"ERRO 244: ", "ERRO 1468: ", "ERRO 243: "};

// Checks the row's `TIPORECURSO` and `TIPOCREDITO` against the court's tables; the resolver
// names the row's `DECRETO`.
void verificarTiposCredito(const engine::Registro& r, engine::Achados& achados,
                           const ErrosCredito& erros);

} // namespace kavro::planejamento
