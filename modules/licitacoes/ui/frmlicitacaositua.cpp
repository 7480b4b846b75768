/*
 * Lists tenders with a send box that is switched by a click. The click is handled here rather than
 * by a cell editor: the view's index is turned into a list row, the opposite mark is worked out
 * from the row's present one, written to the database and then passed to the list.
 */
#include "modules/licitacoes/ui/frmlicitacaositua.h"

#include "shell/apperror.h"
#include "shell/tdm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kavro::licitacoes::ui {

TFrmLicitacaoSitua::TFrmLicitacaoSitua(TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setWindowTitle(
        QStringLiteral("LICITAÇÕES DE EXERCÍCIOS ANTERIORES PARA \"ABERTURA DE EXERCÍCIO\""));
    resize(1000, 600);

    lista_ = new ListaLicitacoes({.envio = ColunaEnvio::Abertura, .filtroAno = true}, this);
    connect(lista_->grade(), &QTableView::clicked, this, [this](const QModelIndex& vista) {
        // Only the send column reacts. linhaDe translates the view's index into a row of linhas(),
        // which is what alternarEnvio expects.
        if (vista.column() == ListaLicitacoes::Envio) alternarEnvio(lista_->linhaDe(vista));
    });

    montarJanelaDaLista(*this, lista_,
                        QStringLiteral("Marque no campo \"Enviar\" as licitações ainda em "
                                       "andamento que serão enviadas na abertura do "
                                       "exercício."));

    try {
        lista_->mostrar(lerLicitacoesEnvio(*dm_.Conexao(), true));
    } catch (...) {
        AppException(std::current_exception());
    }
}

bool TFrmLicitacaoSitua::alternarEnvio(int linha) {
    if (linha < 0 || linha >= static_cast<int>(lista_->linhas().size())) return false;
    const LicitacaoEnvio& l = lista_->linhas()[std::size_t(linha)];
    // The new mark comes from the row in memory, so the list must be updated after each write, or
    // the next click would work out the same mark again.
    const QString nova = marcaAberturaAlternada(l.ENVIOTCE);
    try {
        gravarMesEnvio(*dm_.Conexao(), l.NUMLIC, nova);
    } catch (...) {
        AppException(std::current_exception());
        return false;
    }
    lista_->envioGravado(linha, nova);
    return true;
}

} // namespace kavro::licitacoes::ui
