/*
 * Supplies the month captions and fills a combo with the entities. Signals are blocked during the
 * filling, so the caller's slots do not hear of the first choice and the caller must read it
 * afterwards.
 */
#include "engine/ui/escolhaentidademes.h"

#include "shell/cp1252.h"
#include "shell/entidades.h"
#include "shell/messagesink.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace kavro::engine::ui {

const QStringList& nomesDosMeses() {
    static const QStringList meses = {
        QStringLiteral("01 - Janeiro "),  QStringLiteral("02 - Fevereiro"),
        QStringLiteral("03 - Março "),    QStringLiteral("04 - Abril"),
        QStringLiteral("05 - Maio "),     QStringLiteral("06 - Junho"),
        QStringLiteral("07 - Julho "),    QStringLiteral("08 -  Agosto"),
        QStringLiteral("09 - Setembro "), QStringLiteral("10 - Outubro "),
        QStringLiteral("11 - Novembro "), QStringLiteral("12 - Dezembro")};
    // Position is month minus one: index 0 is January.
    return meses;
}

namespace {

// The whole names show: the list is never narrower than its longest entry (the window
// widens for it rather than cut it).
void mostrarInteiras(QComboBox* combo) {
    // The policy must come before sizeHint, which then follows the widest entry; call this after
    // the items are in.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setMinimumWidth(combo->sizeHint().width());
}

} // namespace

bool preencherEntidades(QComboBox* combo, const Entidades& entidades) {
    const QSignalBlocker b(combo);
    combo->clear();
    for (const Entidade& e : entidades.todas()) {
        // True for an empty code as well as for one made of spaces.
        if (e.codaudesp.find_first_not_of(' ') == std::string::npos) {
            messages().show(MessageKind::Warning,
                            QStringLiteral("A entidade ") + fromCp1252(e.nome) +
                                QStringLiteral(" não possui código do TCE informado em seu "
                                               "cadastro. \r Verifique em Parâmetros, Config. "
                                               "da Entidade!"),
                            QStringLiteral("Atenção"));
            mostrarInteiras(combo);
            // The entities added before this one stay in the combo, so the answer is what tells a
            // partial list.
            return false;
        }
        combo->addItem(QString::fromStdString(e.numero()) + " - " + fromCp1252(e.nome).toUpper(),
                       e.empresa);
    }
    mostrarInteiras(combo);
    return true;
}

} // namespace kavro::engine::ui
