#include "app/gui/screenshots.h"

#include "engine/ui/frmgeraarquivos.h"
#include "shell/tdm.h"
#include "shell/ui/frmprincipal.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QStackedWidget>
#include <QWidget>

#include <cstdio>

namespace kavro::gui {
namespace {

bool gravar(QWidget& w, const QString& arquivo) {
    QApplication::processEvents();
    const bool ok = w.grab().save(arquivo);
    std::printf("%s %s\n", ok ? "gravado" : "FALHOU", qPrintable(arquivo));
    return ok;
}

} // namespace

int fotografar(TFrmPrincipalKAVRO& principal, TDM& dm, const QString& pasta) {
    QDir().mkpath(pasta);
    const QDir d(pasta);
    principal.resize(1366, 740);
    principal.show();
    bool ok = gravar(principal, d.filePath("principal.png"));

    engine::ui::TFrmGeraArquivos janela(dm, &principal);
    janela.resize(1280, 700);
    janela.show();
    ok = gravar(janela, d.filePath("gerador-antes.png")) && ok;
    janela.paginas()->setCurrentIndex(1);
    ok = gravar(janela, d.filePath("gerador-selecao.png")) && ok;
    janela.paginas()->setCurrentIndex(0);
    janela.gerarArquivos();
    ok = gravar(janela, d.filePath("gerador-depois.png")) && ok;
    janela.close();
    return ok ? 0 : 1;
}

} // namespace kavro::gui
