/*
 * Helpers for rules: one reads a single sum, one formats an amount, and ProgressoRegra ties the
 * progress window to a scope.
 */
#include "engine/regra.h"

namespace kavro::engine {

db::Decimal somaDaConsulta(Execucao& execucao, const Consulta& consulta) {
    const SqlPosicional sql = consulta.para(execucao.contexto());
    auto c = execucao.leitura().query(sql.texto, sql.valores(execucao.contexto()));
    // A query that returns no row also counts as zero.
    if (!c.next()) return db::Decimal();
    return c.decimal(0);
}

QString formatoMoeda(db::Decimal valor) {
    const std::string fixo = valor.rescaled(2).toFixed(2, ',');
    // The sign is taken off before grouping; left in, "-123" would become "-.123".
    const bool negativo = !fixo.empty() && fixo.front() == '-';
    const std::string semSinal = negativo ? fixo.substr(1) : fixo;
    const std::size_t virgula = semSinal.find(',');
    const std::string inteiros = semSinal.substr(0, virgula);
    std::string agrupado;
    for (std::size_t i = 0; i < inteiros.size(); ++i) {
        // A dot goes in wherever the digits left are a multiple of three: 1234567 gets one at i =
        // 1 and i = 4, giving 1.234.567.
        if (i > 0 && (inteiros.size() - i) % 3 == 0) agrupado.push_back('.');
        agrupado.push_back(inteiros[i]);
    }
    return QString::fromLatin1((negativo ? "-" : "") + agrupado + semSinal.substr(virgula));
}

ProgressoRegra::ProgressoRegra(Execucao& execucao, const QString& titulo, long long passos)
    : execucao_(execucao) {
    execucao_.progresso().criar(titulo, QStringLiteral("Aguarde: Verificando Inconsistências."));
    execucao_.progresso().total(passos);
}

// Closes the window even when the rule leaves by an exception.
ProgressoRegra::~ProgressoRegra() {
    execucao_.progresso().destruir();
}

void ProgressoRegra::total(long long passos) {
    execucao_.progresso().total(passos);
}

void ProgressoRegra::inc() {
    execucao_.progresso().inc();
    execucao_.progresso().processEvents();
}

} // namespace kavro::engine
