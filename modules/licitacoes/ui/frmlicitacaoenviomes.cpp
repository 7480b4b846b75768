/*
 * Shows tenders in a list whose month cell calls back into definirMes, so a typed month passes
 * through the check, the database write and the list update in that order. The constructor builds
 * the list, then the window around it, and loads the rows last; a failed load is reported and the
 * window still opens.
 */
#include "modules/licitacoes/ui/frmlicitacaoenviomes.h"

#include "shell/apperror.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavro::licitacoes::ui {

TFrmLicitacaoEnvioMes::TFrmLicitacaoEnvioMes(TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setWindowTitle(QStringLiteral("ENVIAR LICITAÇÕES EM MÊS DIFERENTE DA DATA DO EDITAL"));
    resize(1000, 600);

    lista_ = new ListaLicitacoes(
        {.envio = ColunaEnvio::Mes,
         .gravarMes = [this](int l, const QString& m) { return definirMes(l, m); }},
        this);

    montarJanelaDaLista(
        *this, lista_,
        QStringLiteral("Digite no campo \"Mês Envio\" o mês (1 a 12) em que a licitação será "
                       "enviada ao TCE; deixe-o vazio para enviá-la no mês do edital."));

    try {
        lista_->mostrar(lerLicitacoesEnvio(*dm_.Conexao(), false));
    } catch (...) {
        AppException(std::current_exception());
    }
}

TFrmLicitacaoEnvioMes::~TFrmLicitacaoEnvioMes() = default;

bool TFrmLicitacaoEnvioMes::definirMes(int linha, const QString& mes) {
    if (linha < 0 || linha >= static_cast<int>(linhas().size())) return false;
    const int numlic = linhas()[std::size_t(linha)].NUMLIC;
    const auto valido = mesEnvio(mes);
    if (!valido) {
        messages().show(MessageKind::Warning, kMesInvalido, QStringLiteral("Aviso"));
        // Nothing has been written at this point; the list is told, so that the row does not keep
        // the refused text.
        lista_->envioRecusado(linha);
        return false;
    }
    try {
        // The write comes before envioGravado: if it throws, the list is never told of a month
        // that was not stored.
        gravarMesEnvio(*dm_.Conexao(), numlic, *valido);
    } catch (...) {
        AppException(std::current_exception());
        return false;
    }
    lista_->envioGravado(linha, *valido);
    return true;
}

} // namespace kavro::licitacoes::ui
