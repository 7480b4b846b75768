/*
 * Supplies fixed code lists: captions by list name, the nature letter of each indicator type, and
 * the texts that name types and natures. Each list is built on the first call and kept until the
 * program ends, so callers receive references to shared, read-only data and need not copy it. The
 * lists do not depend on the database or on each other's order of use, but the nature letters must
 * agree between the two lists that carry them.
 */
#include "modules/planejamento/tipos_tce.h"

#include <QStringList>

#include <map>

namespace kavro::planejamento {

// The key must match exactly, capitals included: "PUBLICO_ALVO" gives ten entries, and an unknown
// key gives an empty list instead of an error. Codes are not positions: in "UNIDADE_MEDIDA" 999
// follows 13, so search by code rather than by index.
const std::vector<TipoTce>& tiposTce(const QString& chave) {
    // The court's own captions, trailing blanks included.
    static const std::map<QString, std::vector<TipoTce>> listas = {
        {QStringLiteral("UNIDADE_MEDIDA"),
         {{1, QStringLiteral("Pessoas")},
          {2, QStringLiteral("Metros Quadrados ")},
          {3, QStringLiteral("Metros Lineares")},
          {4, QStringLiteral("Metros Cúbicos")},
          {5, QStringLiteral("Hectares")},
          {6, QStringLiteral("Alqueires Paulista")},
          {7, QStringLiteral("Unidade")},
          {8, QStringLiteral("Valores Financeiros")},
          {9, QStringLiteral("Percentual")},
          {10, QStringLiteral("Litros")},
          {11, QStringLiteral("Quilômetros")},
          {12, QStringLiteral("Toneladas")},
          {13, QStringLiteral("Horas")},
          {999, QStringLiteral("Outras Unidades e Medidas")}}},
        {QStringLiteral("OBJETIVO_MILENIO"),
         {{1, QStringLiteral("Acabar com a Fome a e Miséria")},
          {2, QStringLiteral("Educação Básica de Qualidade para Todos")},
          {3, QStringLiteral("Igualdade Entre Sexo e Valorização da Mulher")},
          {4, QStringLiteral("Reduzir a Mortalidade Infantil")},
          {5, QStringLiteral("Melhorar a Saúde das Gestantes")},
          {6, QStringLiteral("Combater a AIDS a Malária e Outras Doenças")},
          {7, QStringLiteral("Qualidade de Vida e Respeito ao Meio Ambiente")},
          {8, QStringLiteral("Todo Mundo Trabalhando pelo Desenvolvimento")}}},
        {QStringLiteral("PUBLICO_ALVO"),
         {{1, QStringLiteral("População em Geral")},
          {2, QStringLiteral("Criança")},
          {3, QStringLiteral("Idoso")},
          {4, QStringLiteral("Menor Infrator")},
          {5, QStringLiteral("Adolescente")},
          {6, QStringLiteral("Mulher")},
          {7, QStringLiteral("Homem")},
          {8, QStringLiteral("Contribuinte")},
          {9, QStringLiteral("Servidor")},
          {10, QStringLiteral("Jovem")}}},
    };
    // Static because the function returns a reference; a local list would be gone by the time the
    // caller read it.
    static const std::vector<TipoTce> nenhum;
    const auto it = listas.find(chave);
    return it == listas.end() ? nenhum : it->second;
}

// Maps an indicator type's code to its nature letter: 1 to 4 give "E", 5 and 6 "S", 7 to 11 "H"
// and 999 "O". The same letters open the texts of nomesNaturezasIndicador, so a new letter needs
// an entry there too.
const std::vector<TipoNaturezaIndicador>& tiposNaturezaIndicador() {
    static const std::vector<TipoNaturezaIndicador> tipos = {
        {1, QStringLiteral("E")},  {2, QStringLiteral("E")},  {3, QStringLiteral("E")},
        {4, QStringLiteral("E")},  {5, QStringLiteral("S")},  {6, QStringLiteral("S")},
        {7, QStringLiteral("H")},  {8, QStringLiteral("H")},  {9, QStringLiteral("H")},
        {10, QStringLiteral("H")}, {11, QStringLiteral("H")}, {999, QStringLiteral("O")},
    };
    return tipos;
}

// Each text starts with the type's code, as in tiposNaturezaIndicador, followed by " - " and the
// name.
const QStringList& nomesTiposIndicador() {
    static const QStringList nomes = {QStringLiteral("1 - Taxa de Evasão Escolar "),
                                      QStringLiteral("11 - Taxa de Natimortalidade "),
                                      QStringLiteral("999 - Outros Indicadores")};
    return nomes;
}

// The letter before " - " is the one tiposNaturezaIndicador gives for a type: type 5 has "S",
// which is the health entry here.
const QStringList& nomesNaturezasIndicador() {
    static const QStringList nomes = {QStringLiteral("E - Educação "), QStringLiteral("S - Saúde "),
                                      QStringLiteral("H - Desenvolvimento Humano "),
                                      QStringLiteral("O - Outros Indicadores")};
    return nomes;
}

} // namespace kavro::planejamento
