// The boxes the generator opens are drawn: under a real display server the test reads back
// the pixels the server holds for the box (a window never painted comes back black); on the
// offscreen platform it reads the box's own drawing.

#include "engine/ui/frmgeraarquivos.h"
#include "shell/ui/qtmessagesink.h"
#include "shell/ui/retrato.h"
#include "tests/ui/sessaoteste.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kavro;

namespace {

void municipioComPrefeitura(db::Connection& c) {
    c.execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'MUNIC\xCDPIO TESTE', '2024')");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
              "(1, 'Prefeitura', '0001234', 1)");
}

// The share of the picture that is not black.
double parteDesenhada(const QImage& imagem) {
    if (imagem.isNull()) return 0;
    qint64 acesos = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            acesos += qGray(imagem.pixel(x, y)) > 16 ? 1 : 0;
    return double(acesos) / (double(imagem.width()) * imagem.height());
}

} // namespace

TEST(CaixaDoGerador, MensagemDoFimDaGeracaoEPintada) {
    test::SessaoTeste sessao{municipioComPrefeitura};
    QWidget principal;
    principal.resize(800, 600);
    principal.show();
    ui::QtMessageSink caixas(&principal); // the program's own boxes, owned by the main window
    setMessageSink(&caixas);
    engine::ui::TFrmGeraArquivos gerador(sessao.dm(), &principal);

    QString texto;
    double desenhada = -1;
    QTimer procura;
    procura.setInterval(50);
    QObject::connect(&procura, &QTimer::timeout, [&] {
        if (QMessageBox* caixa = ui::caixaVisivel()) {
            procura.stop();
            texto = caixa->text();
            desenhada = parteDesenhada(ui::retrato(*caixa).toImage());
            caixa->button(QMessageBox::Ok)->click();
        }
    });
    procura.start();
    // Opened as the main window opens it (modal), the run ends with its message box.
    QTimer::singleShot(0, &gerador, [&] {
        gerador.gerarArquivos();
        gerador.close();
    });
    gerador.exec();
    setMessageSink(nullptr);

    EXPECT_FALSE(texto.isEmpty());
    EXPECT_GT(desenhada, 0.5) << "the box was left black: " << texto.toStdString();
}
