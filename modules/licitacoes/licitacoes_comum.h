#pragma once
// What the tender files share: the tender's identification (entity, number, year, modality),
// the month's tenders (notice in the month, or marked by the entity for the month), the
// supplier's document fields and the place where a tender's data is corrected.

#include "engine/campo.h"
#include "engine/contexto.h"
#include "engine/registro.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace kavro::licitacoes {

// The columns every tender query selects for the identification and the messages, from the
// tender alias 'a': NUMPRO, ANO, PROCLIC, LICIT and MODALI. 'maiusculas': the modality read
// from the upper-cased text (the partner and commission files).
std::string colunasLicitacao(std::string_view a = "A", bool maiusculas = false);
// A quantity as the database renders it: '1' when the column is missing or 0.
std::string sqlQuantidade(std::string_view coluna);

// The tenders of the run, as a condition on the tender alias 'a': in a re-send, those the entity
// marked for the month; otherwise also those whose notice date lies in the run month and year.
// The condition is one parenthesised term, so the query's other conditions bind both parts.
std::string licitacoesDoMes(const engine::ContextoRemessa& contexto, std::string_view a = "A");
// Only the tenders whose notice date lies in the run month and year (no marked ones).
std::string editalNoMes(std::string_view a = "A");
// The tender belongs to the run's entity.
std::string daEntidade(std::string_view a = "A");
// Only the participants of the tender's last session, for the participant alias 'p'.
std::string ultimaSessao(std::string_view p, std::string_view a = "A");

// The tenders whose items carry a budget allocation (tender alias L): all but the price
// registrations, unless the price registration is for works. The regime is text in the suite
// and compared as text.
inline constexpr const char* kItensComFicha =
    "(COALESCE(L.REGISTROPRECO, '') <> 'S'"
    " OR TRIM(L.EXECUCAO_OBRA) IN ('1', '2', '3', '4', '5', '6', '7'))";

// From the tender A through its items' allocations (C) with a tied resource (V) to the
// entity's agreements of the same resource (F); the caller adds the agreement's condition.
inline constexpr const char* kConvenioDosItens =
    " FROM CADLIC A INNER JOIN CADPROLIC I ON I.NUMLIC = A.NUMLIC"
    " INNER JOIN DESDIS C ON C.FICHA = I.FICHA AND C.EMPRESA = A.EMPRESA"
    " INNER JOIN VINCODIGO V ON V.VINGRUPO = C.VINGRUPO AND V.VINCODIGO = C.VINCODIGO"
    "  AND V.VINCULADO = 'S'"
    " INNER JOIN CADCONV F ON F.VINGRUPO = C.VINGRUPO AND F.VINCODIGO = C.VINCODIGO"
    "  AND F.EMPRESA = A.EMPRESA";

// Entity code S 7 | NUMPRO S 9 | ANO N 4 | MODALI S 2.
std::vector<engine::Campo> identificacao();

// The court's document type of a supplier kind column ("CODTIP": 1 legal, 2 natural person):
// "3", "2" or empty; and the document column without ".", "-" and "/".
engine::FonteCampo tipoDocumento(std::string coluna = "CODTIP");
engine::FonteCampo documento(std::string coluna = "INSMF");

// "(LICITAÇÃO Nº <PROCLIC> MODALIDADE <LICIT>)" of the row.
QString licitacaoDaLinha(const engine::Registro& r);
// "MÓDULO COMPRAS - CADASTRO DE LICITAÇÃO \r (LICITAÇÃO Nº ... )".
QString localCadastroLicitacao(const engine::Registro& r);

} // namespace kavro::licitacoes
