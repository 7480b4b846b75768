/*
 * Checks the print preview built by criarPrevia, with a small document drawn through the callback
 * it receives. The preview is shown and pending events are processed before anything is measured,
 * since zoom, size and visibility depend on the laid-out window. One test covers page size and
 * zoom, the other a long title and the close button.
 */
#include "shell/ui/previa.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>

#include <gtest/gtest.h>

TEST(Previa, AbreNaLarguraDaPaginaEmA4) {
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("SIM-AM - Log de Erros"));
    QPrinter impressora(QPrinter::HighResolution);
    auto previa = kavro::ui::criarPrevia(
        impressora, QStringLiteral("Teste"), [&doc](QPrinter* p) { doc.print(p); }, nullptr);
    previa->show();
    QApplication::processEvents();
    auto* pagina = previa->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->zoomMode(), QPrintPreviewWidget::FitToWidth);
    EXPECT_EQ(previa->windowTitle(), QStringLiteral("Teste"));
    EXPECT_EQ(impressora.pageLayout().pageSize().id(), QPageSize::A4);
    previa->close();
}

// A report whose title is a whole sentence (the updater's findings) opens with a short
// caption, within a 1366x768 screen, and with a visible "Fechar".
TEST(Previa, TituloLongoCabeNaTelaEFecharVisivel) {
    QTextDocument doc;
    const QString titulo = QStringLiteral("ERRO: Desconto de rateio de pagamento sem vínculo com "
                                          "ficha de receita. (Módulo Contas)");
    QPrinter impressora(QPrinter::HighResolution);
    auto previa = kavro::ui::criarPrevia(
        impressora, titulo, [&doc](QPrinter* p) { doc.print(p); }, nullptr);
    previa->show();
    QApplication::processEvents();
    // The caption is cut after a whole word and ends in an ellipsis, while the printer's document
    // name below keeps the full sentence.
    EXPECT_EQ(previa->windowTitle(),
              QStringLiteral("ERRO: Desconto de rateio de pagamento sem vínculo com ficha..."));
    EXPECT_EQ(impressora.docName(), titulo);
    EXPECT_LE(previa->width(), 1366);
    // 728 leaves 40 pixels of the 768 free.
    EXPECT_LE(previa->height(), 728);
    QPushButton* fechar = nullptr;
    // The text includes the ampersand that marks the shortcut key, so the comparison needs it too.
    for (auto* b : previa->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&Fechar")) fechar = b;
    ASSERT_NE(fechar, nullptr);
    EXPECT_TRUE(fechar->isVisible());
    fechar->click();
    EXPECT_FALSE(previa->isVisible());
}
