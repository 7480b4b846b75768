#include "shell/ui/previa.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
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
