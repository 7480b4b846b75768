/*
 * Walks through the program's windows one after another, saves each view as a PNG in the output
 * folder and answers 0 when the pictures counted in the result were written, 1 otherwise. gravar
 * does the saving; the other helpers decide when it runs. Windows shown without blocking go
 * through fotoDe, while those that hold the caller in their own event loop are caught by timers
 * that fire inside that loop, save the picture and then close the window. The order matters: the
 * generator must run before its result and validation are pictured, and an inner window is closed
 * before the next one is opened.
 */
#include "app/gui/screenshots.h"

#include "engine/ui/frmentidade.h"
#include "engine/ui/frmgeraarquivos.h"
#include "engine/ui/frminconsistencia.h"
#include "engine/ui/frmvalidacao.h"
#include "engine/ui/previalogerros.h"
#include "engine/visualizadorlog.h"
#include "modules/cadastros/ui/frmleiato.h"
#include "modules/cadastros/ui/frmleidiarias.h"
#include "modules/cadastros/ui/frmleisdiversas.h"
#include "modules/cadastros/ui/frmlocpessoaam.h"
#include "modules/cadastros/ui/frmorgaooficial.h"
#include "modules/cadastros/ui/frmpesquisa.h"
#include "modules/cadastros/ui/frmpessoaam.h"
#include "modules/cadastros/ui/frmrespmodulo.h"
#include "modules/contabil/ui/frmchequeop.h"
#include "modules/contabil/ui/frmliqrp.h"
#include "modules/contabil/ui/frmportaltransparencia.h"
#include "modules/contabil/ui/frmreceitas.h"
#include "modules/contabil/ui/frmtransferencia.h"
#include "modules/contabil/ui/paginatipodoc.h"
#include "modules/licitacoes/ui/frmcorrigirparecerlicitacao.h"
#include "modules/licitacoes/ui/frmempenhosweb.h"
#include "modules/licitacoes/ui/frmlicitacaoenviomes.h"
#include "modules/licitacoes/ui/frmlicitacaoitemficha.h"
#include "modules/licitacoes/ui/frmlicitacaositua.h"
#include "modules/licitacoes/ui/frmlocalizaficha.h"
#include "modules/licitacoes/ui/frmseleclicitacao.h"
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
#include "shell/cp1252.h"
#include "shell/tdm.h"
#include "shell/ui/frmaguarde.h"
#include "shell/ui/frmprincipal.h"
#include "shell/ui/legenda.h"
#include "shell/ui/qtmessagesink.h"
#include "shell/ui/retrato.h"
#include "shell/ui/tamanhonatela.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace kavro::gui {
namespace {

// Renders the widget as it stands now and writes "<pasta>/<nome>.png", so "principal" becomes
// principal.png. Page, size and contents must be set before the call. An existing picture of the
// same name is replaced, which the message-box loop of the generator relies on.
bool gravar(QWidget& w, const QDir& pasta, const QString& nome) {
    const QString arquivo = pasta.filePath(nome + QStringLiteral(".png"));
    const bool ok = ui::retrato(w).save(arquivo);
    // One line per picture on standard output tells which one failed, since the exit code only
    // says that something did.
    std::printf("%s %s\n", ok ? "gravado" : "FALHOU", qPrintable(arquivo));
    return ok;
}

// Shows a modal window as the program would and pictures it once it is up.
bool gravarModal(QDialog& janela, const QDir& pasta, const QString& nome) {
    bool ok = false;
    // Queued before exec() because exec() does not return until the dialog ends; the zero timer
    // fires on the first turns of the dialog's own loop. The captures by reference hold because
    // this function stays blocked in exec() meanwhile.
    QTimer::singleShot(0, &janela, [&] {
        ok = gravar(janela, pasta, nome);
        // Without this exec() would never return and the run would stop here. It comes after the
        // picture because it hides the dialog.
        janela.reject();
    });
    janela.exec();
    return ok;
}

// Whatever 'abrir' opens modally (a picker, a print preview) or as a popup (a menu), pictured
// as 'nome' once it is up and closed, so the run goes on.
bool fotoDoQueAbre(const std::function<void()>& abrir, const QDir& pasta, const QString& nome) {
    // Stays false when nothing opened before 'abrir' returned, so a picker that fails to appear
    // counts as a failed picture.
    bool ok = false;
    QTimer procura;
    procura.setInterval(100);
    // 'abrir' blocks in the nested loop of what it opens, and the timer ticks inside that loop.
    // That is why the timer must be started before the call.
    QObject::connect(&procura, &QTimer::timeout, [&] {
        // The popup is looked for first: a menu open above a modal window is the one on top and
        // the one wanted.
        QWidget* aberta = QApplication::activePopupWidget();
        if (!aberta) aberta = QApplication::activeModalWidget();
        // Nothing is up yet; the timer keeps running and looks again 100 ms later.
        if (!aberta) return;
        // Stopped before the picture and the closing, so that a later tick cannot picture a second
        // window under the same name.
        procura.stop();
        ok = gravar(*aberta, pasta, nome);
        // A dialog is rejected, so the caller gets the answer of a cancelled choice; anything
        // else, such as a menu, is just closed.
        if (auto* d = qobject_cast<QDialog*>(aberta))
            d->reject();
        else
            aberta->close();
    });
    procura.start();
    abrir();
    return ok;
}

// A window that opens a modal one of its own when shown (the updater's report): that one is
// pictured as "<nome>-aviso" and closed, so the run goes on.
class ModalAoAbrir {
public:
    // Keeps its own copies of the folder and the name for the timer's use. The watch lasts as long
    // as the object: the timer is a member and stops with it.
    ModalAoAbrir(const QDir& pasta, const QString& nome) {
        timer_.setInterval(100);
        QObject::connect(&timer_, &QTimer::timeout, [this, pasta, nome] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The mark keeps a window from being pictured twice while it is still the active modal
            // one. fotoDe sets it on its own window too, so a main subject that happens to be
            // modal is not mistaken for its notice and rejected.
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

// Pictures a window that is shown without blocking. The mark and the watcher come before show(),
// because show() may itself open a modal window and not return until that one is closed. The
// caller keeps the window, and may pass it again for another picture.
template <typename Janela> bool fotoDe(Janela& j, const QDir& pasta, const QString& nome) {
    j.setProperty("kavroFotografada", true);
    const ModalAoAbrir aviso(pasta, nome);
    j.show();
    const bool ok = gravar(j, pasta, nome);
    j.close();
    return ok;
}

} // namespace

// 'dm' must already hold a connection, since several windows receive it dereferenced. The blocks
// limit lifetimes: windows built on the stack are destroyed at the end of their block, before the
// next block starts.
int fotografar(TFrmPrincipalKAVRO& principal, TDM& dm, const QString& pastaSaida) {
    QDir().mkpath(pastaSaida);
    const QDir d(pastaSaida);
    principal.resize(1366, 740);
    principal.show();
    // From here on each new result stands to the left of "&& ok". Written the other way round, the
    // first failure would short-circuit the call and leave the remaining pictures untaken.
    bool ok = gravar(principal, d, QStringLiteral("principal"));
    // The navigation stays centred on wide screens and fits the smallest one.
    for (int largura : {1024, 1920}) {
        // Gives 1024 x 740 and 1920 x 1000, saved as principal-1024 and principal-1920.
        principal.resize(largura, largura == 1024 ? 740 : 1000);
        ok = gravar(principal, d, QStringLiteral("principal-") + QString::number(largura)) && ok;
    }
    // Back to the usual size, because the inner windows further down are pictured through the main
    // window and take their room from it.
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
        ui::redimensionarNaTela(janela, {1280, 700}); // the screen's room on a smaller one
        janela.show();
        ok = gravar(janela, d, QStringLiteral("gerador-antes")) && ok;
        janela.paginas()->setCurrentIndex(1);
        ok = gravar(janela, d, QStringLiteral("gerador-selecao")) && ok;
        // Each sheet of the selection page.
        if (auto* abas = janela.paginas()->widget(1)->findChild<QTabWidget*>()) {
            // Starts at 1 because sheet 0 is already in "gerador-selecao". File names count from
            // one: i = 1 gives gerador-selecao-2, and three sheets end at gerador-selecao-3.
            for (int i = 1; i < abas->count(); ++i) {
                abas->setCurrentIndex(i);
                ok = gravar(janela, d, QStringLiteral("gerador-selecao-%1").arg(i + 1)) && ok;
            }
            abas->setCurrentIndex(0);
        }
        // Back to the first page, so that the pictures during and after the run match the one
        // before it.
        janela.paginas()->setCurrentIndex(0);
        {
            // The run's own end message, as the clerk sees it: the program's message boxes for
            // the length of the run, each pictured and answered with its default; the last one
            // pictured is the end message.
            MessageSink* mensagensAnteriores = &messages();
            ui::QtMessageSink caixas(&principal);
            setMessageSink(&caixas);
            bool fotografada = false;
            QTimer procura;
            procura.setInterval(50);
            QObject::connect(&procura, &QTimer::timeout, [&] {
                // gerarArquivos() waits inside each box it shows, and this timer ticks meanwhile.
                // Every box is saved under the same name, so three boxes leave only the third on
                // disk.
                if (QMessageBox* caixa = ui::caixaVisivel()) {
                    // Assigned, not combined with the earlier value: the result is that of the
                    // last box, and it stays false when no box appeared at all.
                    fotografada = gravar(*caixa, d, QStringLiteral("gerador-mensagem"));
                    // A box without a default button has nothing to click and is rejected instead;
                    // left open, it would hold the run.
                    if (QAbstractButton* b = caixa->defaultButton())
                        b->click();
                    else
                        caixa->reject();
                }
            });
            procura.start();
            janela.gerarArquivos();
            procura.stop();
            // Must happen before the block ends: 'caixas' is destroyed there, and the program
            // would be left with a pointer to a dead sink.
            setMessageSink(mensagensAnteriores);
            ok = fotografada && ok;
        }
        ok = gravar(janela, d, QStringLiteral("gerador-depois")) && ok;
        {
            // What "&Validar" shows about the folder the run wrote.
            engine::ui::TFrmValidacao validacao(
                janela.gerador().pasta(), engine::validarPasta(janela.gerador().pasta()), &janela);
            ok = fotoDe(validacao, d, QStringLiteral("gerador-validacao")) && ok;
        }

        janela.close();
    }

    {
        // The inconsistency checker after a check of the demo's January, every module ticked.
        engine::ui::TFrmInconsistencia inconsistencias(dm, &principal);
        inconsistencias.show();
        inconsistencias.mes()->setCurrentIndex(1);
        inconsistencias.verificar();
        ok = gravar(inconsistencias, d, QStringLiteral("inconsistencias")) && ok;
        inconsistencias.close();
    }

    {
        ui::TFrmAguarde aguarde(&principal);
        aguarde.criar(QStringLiteral("Tabelas Cadastrais"),
                      QStringLiteral("Aguarde a conclusão da geração dos arquivos!"));
        aguarde.total(200);
        // 80 steps against a total of 200, so the window is pictured with the work partly done.
        for (int i = 0; i < 80; ++i)
            aguarde.inc();
        ok = gravar(aguarde, d, QStringLiteral("aguarde")) && ok;
        aguarde.destruir();
    }
    {
        seq::ui::TFrmTrava trava(dm, &principal);
        ok = fotoDe(trava, d, QStringLiteral("trava")) && ok;
        seq::ui::TFrmSenhaTrava senha(4321, db::Date{2024, 5, 10}, QString(), &principal);
        // This one runs through exec(), as a question that blocks its caller, hence gravarModal
        // instead of fotoDe.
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
        // Created with new and handed to the main window; nothing here deletes it. The pointer is
        // used only until sair() closes the window.
        auto* pessoas = new cadastros::ui::TFrmPessoaAM(dm);
        principal.abrirJanelaInterna(pessoas);
        // The main window is pictured, not the form, so the picture shows the form in its place
        // inside it.
        ok = gravar(principal, d, QStringLiteral("pessoas")) && ok;
        pessoas->abas()->setCurrentIndex(1);
        ok = gravar(principal, d, QStringLiteral("pessoas-importacao")) && ok;
        pessoas->abas()->setCurrentIndex(0);
        cadastros::ui::TFrmLocPessoaAM localizar(*dm.Conexao(), &principal);
        ok = fotoDe(localizar, d, QStringLiteral("pessoas-localizar")) && ok;
        principal.sair(); // closes the inner window
    }
    {
        principal.abrirJanelaInterna(new engine::ui::TFrmEntidade(dm));
        ok = gravar(principal, d, QStringLiteral("entidades")) && ok;
        principal.sair();
        principal.abrirJanelaInterna(new cadastros::ui::TFrmOrgaoOficial(dm));
        ok = gravar(principal, d, QStringLiteral("orgao-oficial")) && ok;
        principal.sair();
        cadastros::ui::TFrmRespModulo responsaveis(dm, &principal);
        ok = fotoDe(responsaveis, d, QStringLiteral("responsaveis-modulos")) && ok;
        // The pickers of the official-body registry.
        ok = fotoDoQueAbre([&] { cadastros::ui::escolherFornecedor(dm, &principal); }, d,
                           QStringLiteral("pesquisa-fornecedor")) &&
             ok;
        ok = fotoDoQueAbre([&] { cadastros::ui::escolherLicitacao(dm, &principal); }, d,
                           QStringLiteral("pesquisa-licitacao")) &&
             ok;
    }
    {
        // The error-log menu of the main window and the report of a module with findings.
        for (auto* b : principal.findChildren<QToolButton*>())
            if (ui::legendaDe(*b) == QStringLiteral(" Log de Erros      "))
                ok = fotoDoQueAbre([b] { b->click(); }, d, QStringLiteral("log-menu")) && ok;
        // Looks for the first module whose log has findings. When none has, no report is pictured
        // and the result is unchanged.
        for (const auto& entrada : engine::entradasLog()) {
            engine::LogErros log;
            if (engine::carregarLog(dm.config().dataFolder(), entrada, log) !=
                engine::EstadoLog::ComErros)
                continue;
            const auto& cli = dm.CadCli();
            ok = fotoDoQueAbre(
                     [&] {
                         engine::ui::abrirVisualizadorLog(dm.config().dataFolder(), entrada,
                                                          {fromCp1252(cli.FCLNT1),
                                                           fromCp1252(cli.FENDERECO),
                                                           fromCp1252(cli.FCNPJ)},
                                                          &principal);
                     },
                     d, QStringLiteral("log-relatorio")) &&
                 ok;
            // One report is enough; another would overwrite log-relatorio.
            break;
        }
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
        // Shown by hand because incluir() has to run between show() and the picture, and fotoDe
        // leaves no room for a step there.
        diarias.show();
        diarias.incluir();
        ok = gravar(diarias, d, QStringLiteral("lei-diarias")) && ok;
        // hide() takes the window away without the close event that close() would send to a form
        // with an entry just begun.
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
        lui::TFrmLicitacaoSitua situa(dm, &principal);
        ok = fotoDe(situa, d, QStringLiteral("licitacoes-abertura")) && ok;
        lui::TFrmLicitacaoItemFicha itemFicha(dm, &principal);
        ok = fotoDe(itemFicha, d, QStringLiteral("licitacoes-item-ficha")) && ok;
        lui::TFrmLocalizaFicha localizaFicha(licitacoes::lerFichasDespesa(*dm.Conexao(), 1),
                                             &principal);
        ok = fotoDe(localizaFicha, d, QStringLiteral("licitacoes-localiza-ficha")) && ok;
        lui::TFrmCorrigirParecerLicitacao parecer(dm, &principal);
        ok = fotoDe(parecer, d, QStringLiteral("licitacoes-parecer")) && ok;
        lui::TFrmSelecLicitacao selecao(dm, &principal);
        ok = fotoDe(selecao, d, QStringLiteral("licitacoes-selecao")) && ok;
        lui::TFrmEmpenhosWeb diario(dm, &principal);
        ok = fotoDe(diario, d, QStringLiteral("gerador-diario")) && ok;
        // The first fotoDe closed the window but did not destroy it, so the page can be changed
        // while it is hidden and the second call shows it again on page 1.
        diario.paginas()->setCurrentIndex(1);
        ok = fotoDe(diario, d, QStringLiteral("gerador-diario-selecao")) && ok;
        namespace cui = contabil::ui;
        cui::TFrmLiqRP liquidacoesRP(dm, &principal);
        ok = fotoDe(liquidacoesRP, d, QStringLiteral("contabil-liquidacoes-rap")) && ok;
        cui::TFrmTransferencia transferencias(dm, &principal);
        ok = fotoDe(transferencias, d, QStringLiteral("contabil-transferencias")) && ok;
        cui::TFrmChequeOP cheques(dm, &principal);
        // Done before fotoDe, which pictures the window as soon as it is shown.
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
