#pragma once
// `Tela` over the updater window's widgets: the item check boxes, the lock label and the
// SQL memo. The data module reads and writes the window only through it.

#include "sequencing/atualiza.h"

#include <map>

class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace kavro::seq::ui {

class TelaAtualizacaoWidgets : public TelaAtualizacao {
public:
    TelaAtualizacaoWidgets(std::map<Item, QCheckBox*> caixas, QLabel* trava, QPlainTextEdit* memo);

    bool marcado(Item item) const override;
    void rotuloTrava(const QString& texto) override;
    void limparMemo() override;
    void adicionarMemo(const QString& linha) override;

private:
    std::map<Item, QCheckBox*> caixas_;
    QLabel* trava_;
    QPlainTextEdit* memo_;
};

} // namespace kavro::seq::ui
