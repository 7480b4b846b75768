/*
 * Forwards the data module's reads and writes to the widgets it was given, keeping plain pointers
 * that must stay valid for as long as it is used.
 */
#include "sequencing/ui/telaatualizacaowidgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace kavro::seq::ui {

TelaAtualizacaoWidgets::TelaAtualizacaoWidgets(std::map<Item, QCheckBox*> caixas, QLabel* trava,
                                               QPlainTextEdit* memo)
    : caixas_(std::move(caixas)), trava_(trava), memo_(memo) {}

// An item without a check box counts as not ticked.
bool TelaAtualizacaoWidgets::marcado(Item item) const {
    const auto it = caixas_.find(item);
    return it != caixas_.end() && it->second->isChecked();
}

void TelaAtualizacaoWidgets::rotuloTrava(const QString& texto) {
    trava_->setText(texto);
}

void TelaAtualizacaoWidgets::limparMemo() {
    memo_->clear();
}

void TelaAtualizacaoWidgets::adicionarMemo(const QString& linha) {
    memo_->appendPlainText(linha);
}

} // namespace kavro::seq::ui
