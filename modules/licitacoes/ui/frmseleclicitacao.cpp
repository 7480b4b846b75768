/*
 * Offers a list of tenders and gives back the one chosen. A double click and the button both go
 * through confirmar, which copies the row's key and process number and closes the window. The rows
 * are read once, in the constructor; if that fails, the error is shown and the list has nothing to
 * choose.
 */
#include "modules/licitacoes/ui/frmseleclicitacao.h"

#include "shell/apperror.h"
#include "shell/tdm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kavro::licitacoes::ui {

TFrmSelecLicitacao::TFrmSelecLicitacao(TDM& dm, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Licitações"));
    resize(980, 560);

    lista_ = new ListaLicitacoes({.limpar = true}, this);
    connect(lista_->grade(), &QTableView::doubleClicked, this, [this](const QModelIndex& vista) {
        lista_->grade()->setCurrentIndex(vista); // the row double-clicked is the one chosen
        confirmar();
    });

    btConfirmar_ = new QPushButton(QStringLiteral("&Confirmar"), this);
    auto* btCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btConfirmar_->setAutoDefault(false);
    btCancelar->setAutoDefault(false);
    connect(btConfirmar_, &QPushButton::clicked, this, &TFrmSelecLicitacao::confirmar);
    connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btConfirmar_);
    botoes->addWidget(btCancelar);

    auto* v = new QVBoxLayout(this);
    v->addWidget(lista_, 1);
    v->addLayout(botoes);

    try {
        lista_->mostrar(lerLicitacoesEnvio(*dm.Conexao(), false));
    } catch (...) {
        AppException(std::current_exception());
    }
}

void TFrmSelecLicitacao::confirmar() {
    const int l = lista_->linhaAtual();
    // A negative row means nothing is selected; the window stays open.
    if (l < 0) return;
    const LicitacaoEnvio& t = lista_->linhas()[std::size_t(l)];
    // The two fields are copied, because the list and its rows go away with the window.
    escolha_ = LicitacaoEscolhida{t.NUMLIC, t.PROCLIC};
    accept();
}

std::optional<LicitacaoEscolhida> escolherLicitacao(TDM& dm, QWidget* parent) {
    TFrmSelecLicitacao janela(dm, parent);
    janela.exec();
    // Returned by value, so the copy is made before the local window is destroyed; it is empty
    // unless confirmar ran to its end.
    return janela.escolha();
}

} // namespace kavro::licitacoes::ui
