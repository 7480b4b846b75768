/*
 * Turns the raw columns of a work into the codes its lines carry. The layouts pass rows selected
 * with kColunasObra, and the readings of typed texts fall back to an empty or default code instead
 * of failing.
 */
#include "modules/obras/obras_comum.h"

#include "modules/cadastros/campos_cadastros.h"
#include "shell/util_texto.h"

namespace kavro::obras {

using namespace engine;

std::vector<Campo> identificacaoObra(bool comEntidade) {
    std::vector<Campo> campos;
    if (comEntidade) campos.push_back(codigoEntidade());
    campos.push_back(
        numerado(N("nrIntervencao", 4, "SEQ_ORDCRO"), atualizacao("Intervenção", "MES_OBRA")));
    campos.push_back(N("nrAnoIntervencao", 4, "ANO"));
    return campos;
}

std::string codigoInicial(std::string_view texto) {
    std::string codigo;
    // Stops at the first character that is not a digit, so " 2" and "" both give an empty code.
    for (char c : texto.substr(0, 2)) {
        if (c < '0' || c > '9') break;
        codigo += c;
    }
    return codigo;
}

std::string tipoIntervencao(std::string_view categoria) {
    const std::string codigo = codigoInicial(categoria);
    // The numbering is crossed: "2 - CONSTRUÇÃO" reads as "2" and leaves as "1". An empty or
    // unlisted code ends as "4".
    if (codigo == "1") return "2";
    if (codigo == "2") return "1";
    if (codigo == "4") return "3";
    return "4";
}

std::string tipoObra(std::string_view tipo) {
    return util::Aparado(tipo.substr(0, 2));
}

std::string classeObra(std::string_view tipo) {
    const auto barra = tipo.find('|');
    if (barra == std::string_view::npos) return {};
    // The class follows the bar and one blank.
    const std::string_view resto = tipo.substr(barra + 1);
    // For "1| 03" the rest is " 03" and the class "03". With nothing after the bar, substr(1, 2)
    // would throw, hence the size test.
    return resto.size() > 1 ? std::string(resto.substr(1, 2)) : std::string();
}

std::string cpfFiscal(const Registro& r) {
    return util::Documento_Sem_Pontuacao(r.aparado("CPF"));
}

std::string codigoAto(const Registro& r, const char* coluna, std::string_view tb) {
    if (r.nulo(coluna)) return {};
    return cadastros::registroLeiAto(r.execucao())
        .textoCodigoAto(r.inteiro(coluna), tb, r.contexto().exercicioTexto());
}

QString localObra(const Registro& r, const QString& prefixo) {
    return prefixo + QStringLiteral("\r (OBRA Nº ") + r.mensagem("NUMERO") + ")";
}

} // namespace kavro::obras
