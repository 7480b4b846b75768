// The desktop program: finds "KOLV.INI", opens the base data module and shows the main
// window with the windows of this program registered on its navigation bar.

#include "dbsession/sessaoprincipal.h"
#include "engine/layout.h"
#include "engine/ui/frmgeraarquivos.h"
#include "engine/ui/janelaentidade.h"
#include "engine/ui/janelainconsistencia.h"
#include "engine/ui/previalogerros.h"
#include "engine/visualizadorlog.h"
#include "modules/cadastros/ui/janelasleis.h"
#include "modules/cadastros/ui/janelasorgaos.h"
#include "modules/cadastros/ui/janelaspessoas.h"
#include "modules/contabil/ui/janelascontabil.h"
#include "modules/licitacoes/ui/janelaslicitacoes.h"
#include "modules/patrimonio/ui/janelaspatrimonio.h"
#include "modules/planejamento/ui/janelasfontes.h"
#include "modules/planejamento/ui/janelasppa.h"
#include "modules/planejamento/verificacaofontes.h"
#include "sequencing/registroabertura.h"
#include "sequencing/ui/janelaatualizacao.h"
#include "sequencing/ui/janelassequencia.h"
#include "shell/apperror.h"
#include "shell/configerror.h"
#include "shell/configlocator.h"
#include "shell/cp1252.h"
#include "shell/db/dberror.h"
#include "shell/encerramento.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/traducaoqt.h"
#include "shell/ui/aparencia.h"
#include "shell/ui/frmprincipal.h"
#include "shell/ui/qtmessagesink.h"
#include "shell/ui/tabulacao.h"

#include "app/gui/aplicacao.h"
#include "app/gui/respostasautomaticas.h"
#include "app/gui/screenshots.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QSocketNotifier>

#include <cstdlib>
#include <memory>

using namespace kavro;

namespace {

// Exit code of a program ended by SIGINT or SIGTERM, as the command line's cancel.
constexpr int kCancelado = 130;

} // namespace

int main(int argc, char** argv) {
    // Before any thread exists, so that none ever takes SIGINT or SIGTERM but ours.
    encerramento::instalar();
    gui::Aplicacao app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kavro"));
    QApplication::setApplicationDisplayName(QStringLiteral("KAVRO 2024"));
    QApplication::setApplicationVersion(TFrmPrincipalKAVRO::versao());
    carregarTraducaoQt(app);
    ui::instalarOrdemDeTabulacao(app);
    ui::aplicarAparencia(app);

    QCommandLineParser cl;
    cl.addHelpOption();
    cl.addVersionOption();
    const QCommandLineOption iniOpt(QStringLiteral("ini"),
                                    QStringLiteral("O KOLV.INI (ou a pasta que o contém)."),
                                    QStringLiteral("PATH"));
    const QCommandLineOption fotosOpt(
        QStringLiteral("screenshot"),
        QStringLiteral("Grava imagens das janelas na pasta e termina."), QStringLiteral("DIR"));
    cl.addOption(iniOpt);
    cl.addOption(fotosOpt);
    cl.process(app);

    ui::QtMessageSink caixas;
    gui::RespostasAutomaticas automaticas;
    const bool fotos = cl.isSet(fotosOpt);
    setMessageSink(fotos ? static_cast<MessageSink*>(&automaticas) : &caixas);

    try {
        // A refused layout declaration stops the program before it touches any month.
        engine::layoutsDoPrograma();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kavro: %s\n", e.what());
        return 2;
    }

    // SIGINT and SIGTERM end the program as closing its windows would: a running generation
    // is cancelled as by its button (its window refuses to close until the run stops), every
    // event loop ends, and the connections close with the base data module.
    QSocketNotifier aviso(encerramento::descritorLeitura(), QSocketNotifier::Read);
    QObject::connect(&aviso, &QSocketNotifier::activated, [&aviso] {
        aviso.setEnabled(false);
        // Ending the loops first lets no new message box wait for a click.
        QCoreApplication::exit(kCancelado);
        QApplication::closeAllWindows();
    });

    ConfigLocatorInputs in = ConfigLocatorInputs::fromEnvironment();
    if (cl.isSet(iniOpt)) in.configOverride = cl.value(iniOpt);

    std::unique_ptr<TDM> dm;
    auto recusar = [&](const QString& texto, const QString& titulo) {
        QString t = texto;
        t.replace('\r', '\n');
        if (fotos) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(titulo), qPrintable(t));
        } else {
            QMessageBox::critical(nullptr, titulo, t);
        }
        return 1;
    };
    try {
        dm = dbsession::abrirTDM(locateConfigFile(in));
    } catch (const StartupError& e) {
        return recusar(e.message(), e.caption());
    } catch (const ConfigError& e) {
        return recusar(e.message(), QStringLiteral("Configuração"));
    } catch (const db::DbError& e) {
        return recusar(textoDoErro(e), QStringLiteral("Erro na Base de Dados"));
    }

    if (encerramento::pedido()) return kCancelado;

    TFrmPrincipalKAVRO principal(*dm);
    caixas.setDono(&principal);
    // The error-log viewer, from the main window's menu and from the generator window.
    auto abrirLog = [&dm](QWidget* parent, const engine::EntradaLog& entrada) {
        const auto& cli = dm->CadCli();
        engine::ui::abrirVisualizadorLog(
            dm->config().dataFolder(), entrada,
            {fromCp1252(cli.FCLNT1), fromCp1252(cli.FENDERECO), fromCp1252(cli.FCNPJ)}, parent);
    };
    principal.adicionarBotao(QStringLiteral("Gerador - SIMAM"), QStringLiteral("Gerador  Mensal "),
                             [&dm, abrirLog](QWidget* parent) {
                                 engine::ui::TFrmGeraArquivos janela(*dm, parent);
                                 janela.setAbrirLicitacoes([&dm](QWidget* p) {
                                     licitacoes::ui::abrirLicitacaoEnvioMes(*dm, p);
                                 });
                                 janela.setAbrirLog([abrirLog](QWidget* p, const std::string& log) {
                                     for (const auto& e : engine::entradasLog())
                                         if (e.arquivo.toStdString() == log) abrirLog(p, e);
                                 });
                                 janela.exec();
                             });
    principal.adicionarBotao(QStringLiteral("Gerador - SIMAM"),
                             QStringLiteral(" Log de Erros      "), [abrirLog](QWidget* parent) {
                                 QMenu menu(parent);
                                 for (const auto& e : engine::entradasLog())
                                     menu.addAction(e.legenda, [&, e] { abrirLog(parent, e); });
                                 menu.exec(QCursor::pos());
                             });
    seq::ui::registrarJanelaAtualizacao(principal, *dm, [&dm](QWidget* parent) {
        planejamento::ui::abrirMovimentosPPA(*dm, parent);
    });
    engine::ui::registrarJanelaEntidade(principal, *dm);
    engine::ui::registrarJanelaInconsistencia(principal, *dm);
    seq::ui::registrarJanelasSequencia(principal, *dm);
    cadastros::ui::registrarJanelasPessoas(principal, *dm);
    cadastros::ui::registrarJanelasLeis(principal, *dm);
    cadastros::ui::registrarJanelasOrgaos(principal, *dm);
    planejamento::ui::registrarJanelasFontes(principal, *dm);
    planejamento::ui::registrarJanelasPpa(principal, *dm);
    licitacoes::ui::registrarJanelasLicitacoes(principal, *dm);
    patrimonio::ui::registrarJanelasPatrimonio(principal, *dm);
    contabil::ui::registrarJanelasContabil(principal, *dm);
    if (fotos) return gui::fotografar(principal, *dm, cl.value(fotosOpt));
    // The court's sources: unrelated application codes, and a standard table older than the
    // exercise's remittances (brought up to date at once).
    try {
        planejamento::verificarFontesNaAbertura(*dm->Conexao(),
                                                std::atoi(dm->CadCli().FExercicio.c_str()));
    } catch (...) {
        AppException(std::current_exception());
    }
    if (encerramento::pedido()) return kCancelado;
    // Brings the sequence register up to date once, as the suite's manager does at start-up.
    seq::atualizarRegistroNaAbertura(*dm);
    principal.show();
    return app.exec();
}
