/*
 * Warns when application codes lack a court source, and refreshes the standard source table when
 * it is behind the exercise. verificarFontesNaAbertura runs the two checks one after the other,
 * and only the second leads to a change in the database.
 */
#include "modules/planejamento/verificacaofontes.h"

#include "modules/planejamento/fontespadrao.h"
#include "shell/messagesink.h"

#include <QString>

#include <string>
#include <vector>

namespace kavro::planejamento {

// NULL, empty and all-space values count alike as unrelated; one such row is enough.
bool haCodigoSemFonte(db::Connection& conexao) {
    auto c = conexao.query("SELECT FIRST 1 A.VINCODIGO FROM VINCODIGO A"
                           " WHERE COALESCE(TRIM(A.VINCODIGO_TCE2), '') = ''");
    return c.next();
}

bool fontesDesatualizadas(db::Connection& conexao, int exercicio) {
    // The lists add up: 2021 needs "003", "1020", "1036" and "1041", while 2023 needs all nine.
    // The first one missing settles the answer.
    std::vector<std::string> fontes{"003", "1020"};
    if (exercicio > 2020) fontes.insert(fontes.end(), {"1036", "1041"});
    if (exercicio > 2022) fontes.insert(fontes.end(), {"1051", "1052", "1057", "1059", "1062"});
    for (const auto& f : fontes) {
        auto c = conexao.query("SELECT 1 FROM PR_FONTEPADRAO WHERE FONTE = ?", {f});
        if (!c.next()) return true;
    }
    if (exercicio > 2022) {
        auto c = conexao.query("SELECT FIRST 1 1 FROM PR_ASSOCIAFONTES WHERE FONTE_STN = '501'");
        if (!c.next()) return true;
    }
    return false;
}

void verificarFontesNaAbertura(db::Connection& conexao, int exercicio) {
    if (haCodigoSemFonte(conexao))
        messages().show(MessageKind::Warning,
                        QStringLiteral("Existe(m) código(s) de aplicação não relacionado com a "
                                       "fonte do TCE"),
                        QStringLiteral("Código de Aplicação X Fonte TCE"));
    // Checked whatever the first result was. The message comes before the update so that the user
    // knows why the program is busy.
    if (fontesDesatualizadas(conexao, exercicio)) {
        messages().show(MessageKind::Warning,
                        QStringLiteral("Fontes do SIM AM desatualizadas!\rO sistema irá executar "
                                       "a atualização das Fontes do SIM AM."),
                        QStringLiteral("Aviso"));
        atualizarFontesPadrao(conexao);
    }
}

} // namespace kavro::planejamento
