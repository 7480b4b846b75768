#include "app/gui/screenshots.h"

#include "engine/ui/frmgeraarquivos.h"
#include "modules/cadastros/ui/frmleiato.h"
#include "modules/cadastros/ui/frmleidiarias.h"
#include "modules/cadastros/ui/frmleisdiversas.h"
#include "modules/cadastros/ui/frmlocpessoaam.h"
#include "modules/cadastros/ui/frmpessoaam.h"
#include "modules/contabil/ui/frmchequeop.h"
#include "modules/contabil/ui/frmportaltransparencia.h"
#include "modules/contabil/ui/frmreceitas.h"
#include "modules/contabil/ui/frmtransferencia.h"
#include "modules/contabil/ui/paginatipodoc.h"
#include "modules/licitacoes/ui/frmempenhosweb.h"
#include "modules/licitacoes/ui/frmlicitacaoenviomes.h"
#include "modules/patrimonio/ui/frmalterapat.h"
#include "modules/patrimonio/ui/frmrelacionartipobens.h"
#include "modules/planejamento/ui/frmacao.h"
#include "modules/planejamento/ui/frmacaoapura.h"
#include "modules/planejamento/ui/frmindicadorexercicioanterior.h"
#include "modules/planejamento/ui/frmmovimentosppa.h"
#include "modules/planejamento/ui/frmpr_fontesassociadas.h"
#include "modules/planejamento/ui/frmrelacionarfonte.h"
#include "modules/planejamento/ui/frmrelacmedida.h"
#include "modules/planejamento/ui/frmtiponaturindicador.h"
#include "modules/planejamento/ui/frmtipotodos.h"
#include "sequencing/ui/frmatualizaviewliq.h"
#include "sequencing/ui/frmenvio.h"
#include "sequencing/ui/frmsenhatrava.h"
#include "sequencing/ui/frmseqgerencia.h"
#include "sequencing/ui/frmtrava.h"
#include "shell/tdm.h"
#include "shell/ui/frmaguarde.h"
#include "shell/ui/frmprincipal.h"
#include "shell/ui/qtmessagesink.h"
#include "shell/ui/retrato.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace kavro::gui {
namespace {

bool gravar(QWidget& w, const QDir& pasta, const QString& nome) {
    const QString arquivo = pasta.filePath(nome + QStringLiteral(".png"));
    const bool ok = ui::retrato(w).save(arquivo);
    std::printf("%s %s\n", ok ? "gravado" : "FALHOU", qPrintable(arquivo));
    return ok;
}

// Shows a modal window as the program would and pictures it once it is up.
bool gravarModal(QDialog& janela, const QDir& pasta, const QString& nome) {
    bool ok = false;
    QTimer::singleShot(0, &janela, [&] {
        ok = gravar(janela, pasta, nome);
        janela.reject();
    });
    janela.exec();
    return ok;
}

// A window that opens a modal one of its own when shown (the updater's report): that one is
// pictured as "<nome>-aviso" and closed, so the run goes on.
class ModalAoAbrir {
public:
    ModalAoAbrir(const QDir& pasta, const QString& nome) {
        timer_.setInterval(100);
        QObject::connect(&timer_, &QTimer::timeout, [this, pasta, nome] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!modal || modal->property("kavroFotografada").toBool()) return;
            modal->setProperty("kavroFotografada", true);
            gravar(*modal, pasta, nome + QStringLiteral("-aviso"));
            modal->reject();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

template <typename Janela> bool fotoDe(Janela& j, const QDir& pasta, const QString& nome) {
    j.setProperty("kavroFotografada", true);
    const ModalAoAbrir aviso(pasta, nome);
    j.show();
    const bool ok = gravar(j, pasta, nome);
    j.close();
    return ok;
}

} // namespace

int fotografar(TFrmPrincipalKAVRO& principal, TDM& dm, const QString& pastaSaida) {
    QDir().mkpath(pastaSaida);
    const QDir d(pastaSaida);
    principal.resize(1366, 740);
    principal.show();
    bool ok = gravar(principal, d, QStringLiteral("principal"));
    // The navigation stays centred on wide screens and fits the smallest one.
    for (int largura : {1024, 1920}) {
        principal.resize(largura, largura == 1024 ? 740 : 1000);
        ok = gravar(principal, d, QStringLiteral("principal-") + QString::number(largura)) && ok;
    }
    principal.resize(1366, 740);
    {
        patrimonio::ui::TFrmRelacionarTipoBens tipos(dm.Conexao(), dm.config().dataFolder(),
                                                     &principal);
        ok = fotoDe(tipos, d, QStringLiteral("tipos-de-bem")) && ok;
    }
    {
        // On the smallest screen the program is used on.
        patrimonio::ui::TFrmAlteraPat bens(dm.Conexao(), dm.config().dataFolder(), &principal);
        bens.resize(1366, 768);
        ok = fotoDe(bens, d, QStringLiteral("alteracao-de-bens")) && ok;
    }

    {
        engine::ui::TFrmGeraArquivos janela(dm, &principal);
        janela.resize(1280, 700);
        janela.show();
        ok = gravar(janela, d, QStringLiteral("gerador-antes")) && ok;
        janela.paginas()->setCurrentIndex(1);
        ok = gravar(janela, d, QStringLiteral("gerador-selecao")) && ok;
        janela.paginas()->setCurrentIndex(0);
        janela.gerarArquivos();
        ok = gravar(janela, d, QStringLiteral("gerador-depois")) && ok;

        // A message box opened while the generator is up, owned as the program's boxes are.
        ui::QtMessageSink caixas(&principal);
        bool fotografada = false;
        QTimer procura;
        procura.setInterval(50);
        QObject::connect(&procura, &QTimer::timeout, [&] {
            if (QMessageBox* caixa = ui::caixaVisivel()) {
                procura.stop();
                fotografada = gravar(*caixa, d, QStringLiteral("gerador-mensagem"));
                caixa->button(QMessageBox::Ok)->click();
            }
        });
        procura.start();
        caixas.show(MessageKind::Information, QStringLiteral("Arquivos gerados com sucesso."),
                    QStringLiteral("Atenção"));
        ok = fotografada && ok;
        janela.close();
    }

    {
        ui::TFrmAguarde aguarde(&principal);
        aguarde.criar(QStringLiteral("Tabelas Cadastrais"),
                      QStringLiteral("Aguarde a conclusão da geração dos arquivos!"));
        aguarde.total(200);
        for (int i = 0; i < 80; ++i)
            aguarde.inc();
        ok = gravar(aguarde, d, QStringLiteral("aguarde")) && ok;
        aguarde.destruir();
    }
    {
        seq::ui::TFrmTrava trava(dm, &principal);
        ok = fotoDe(trava, d, QStringLiteral("trava")) && ok;
        seq::ui::TFrmSenhaTrava senha(4321, db::Date{2024, 5, 10}, QString(), &principal);
        ok = gravarModal(senha, d, QStringLiteral("trava-chave")) && ok;
    }
    {
        // One window at a time, each freed before the next, as the program opens them.
        seq::ui::TFrmSeqGerencia gerencia(dm, &principal);
        ok = fotoDe(gerencia, d, QStringLiteral("sequencias")) && ok;
    }
    {
        seq::ui::TFrmAtualizaViewliq atualiza(dm, &principal);
        ok = fotoDe(atualiza, d, QStringLiteral("atualizar-sequencias")) && ok;
    }
    {
        auto* pessoas = new cadastros::ui::TFrmPessoaAM(dm);
        principal.abrirJanelaInterna(pessoas);
        ok = gravar(principal, d, QStringLiteral("pessoas")) && ok;
        cadastros::ui::TFrmLocPessoaAM localizar(*dm.Conexao(), &principal);
        ok = fotoDe(localizar, d, QStringLiteral("pessoas-localizar")) && ok;
        principal.sair(); // closes the inner window
    }
    {
        auto* envio = new seq::ui::TFrmEnvio(dm);
        principal.abrirJanelaInterna(envio);
        ok = gravar(principal, d, QStringLiteral("dados-enviados")) && ok;
        envio->abas()->setCurrentIndex(4); // the suppliers' accounts
        ok = gravar(principal, d, QStringLiteral("dados-enviados-fornecedores")) && ok;
        principal.sair();
    }
    {
        cadastros::ui::TFrmLeiAto leis(dm, &principal);
        ok = fotoDe(leis, d, QStringLiteral("leis-atos")) && ok;
        cadastros::ui::TFrmLeiDiarias diarias(dm.config().dataFolder(), &principal);
        diarias.show();
        diarias.incluir();
        ok = gravar(diarias, d, QStringLiteral("lei-diarias")) && ok;
        diarias.hide();
        cadastros::ui::TFrmLeisDiversas diversas(dm, &principal);
        ok = fotoDe(diversas, d, QStringLiteral("leis-diversas")) && ok;
    }
    {
        namespace pui = planejamento::ui;
        pui::TFrmRelacionarFonte relacionar(dm, &principal);
        ok = fotoDe(relacionar, d, QStringLiteral("fontes-relacionar")) && ok;
        pui::TFrmPR_FontesAssociadas associadas(dm, &principal);
        ok = fotoDe(associadas, d, QStringLiteral("fontes-associadas")) && ok;
        pui::TFrmRelacMedida medidas(dm, &principal);
        ok = fotoDe(medidas, d, QStringLiteral("unidades-medida")) && ok;
        pui::TFrmAcao acoes(dm, &principal);
        ok = fotoDe(acoes, d, QStringLiteral("alteracao-acoes")) && ok;
        pui::TFrmAcaoApura apura(dm, &principal);
        ok = fotoDe(apura, d, QStringLiteral("metas-realizadas")) && ok;
        pui::TFrmMovimentosPPA movimentos(dm, &principal);
        ok = fotoDe(movimentos, d, QStringLiteral("movimentos-ppa")) && ok;
        pui::TFrmIndicadorExercicioAnterior indicadores(dm.config().dataFolder(), &principal);
        ok = fotoDe(indicadores, d, QStringLiteral("indicadores-exercicio-anterior")) && ok;
        pui::TFrmTipoTodos tipos(QStringLiteral("UNIDADE_MEDIDA"), &principal);
        ok = fotoDe(tipos, d, QStringLiteral("escolha-unidade-medida")) && ok;
        pui::TFrmTipoNaturIndicador natureza(&principal);
        ok = fotoDe(natureza, d, QStringLiteral("escolha-tipo-indicador")) && ok;
    }
    {
        namespace lui = licitacoes::ui;
        lui::TFrmLicitacaoEnvioMes envioMes(dm, &principal);
        ok = fotoDe(envioMes, d, QStringLiteral("licitacoes-envio-mes")) && ok;
        lui::TFrmEmpenhosWeb diario(dm, &principal);
        ok = fotoDe(diario, d, QStringLiteral("gerador-diario")) && ok;
        diario.paginas()->setCurrentIndex(1);
        ok = fotoDe(diario, d, QStringLiteral("gerador-diario-selecao")) && ok;
        namespace cui = contabil::ui;
        cui::TFrmTransferencia transferencias(dm, &principal);
        ok = fotoDe(transferencias, d, QStringLiteral("contabil-transferencias")) && ok;
        cui::TFrmChequeOP cheques(dm, &principal);
        cheques.pagina().mostrarTipos();
        ok = fotoDe(cheques, d, QStringLiteral("contabil-cheques-op")) && ok;
        cui::TFrmReceitas receitas(dm, &principal);
        ok = fotoDe(receitas, d, QStringLiteral("contabil-receitas")) && ok;
        cui::TFrmPortalTransparencia portal(dm, &principal);
        ok = fotoDe(portal, d, QStringLiteral("contabil-portal-transparencia")) && ok;
    }
    return ok ? 0 : 1;
}

} // namespace kavro::gui
