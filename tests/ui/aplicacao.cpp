// Windows need a QApplication for the whole test program (offscreen platform).
#include "shell/traducaoqt.h"
#include "shell/ui/aparencia.h"
#include "shell/ui/tabulacao.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The screen the windows open on, as the clerk's Windows leaves it to them: 1366x768 unless
// KAVRO_TELA names another ("1024x768"), less a task bar of 40 pixels at the bottom. The
// offscreen platform reads it from a file when the application starts.
void descreverTela(const QTemporaryDir& pasta) {
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !pasta.isValid()) return;
    const QString pedida = qEnvironmentVariable("KAVRO_TELA", QStringLiteral("1366x768"));
    const auto m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(pedida);
    if (!m.hasMatch()) return;
    constexpr int kBarraDeTarefas = 40;
    QFile f(pasta.filePath(QStringLiteral("tela.json")));
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(QStringLiteral("{\"screens\":[{\"name\":\"tela\",\"x\":0,\"y\":0,\"width\":%1,"
                           "\"height\":%2,\"logicalDpi\":96}]}")
                .arg(m.captured(1).toInt())
                .arg(m.captured(2).toInt() - kBarraDeTarefas)
                .toUtf8());
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + f.fileName().toLocal8Bit());
}

class AplicacaoQt : public ::testing::Environment {
public:
    void SetUp() override {
        // The tests never need a display, whatever the runner's environment says.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!QApplication::instance()) {
            descreverTela(pasta_);
            app_ = new QApplication(argc_, argv_);
            // As the program does: Qt's texts in Portuguese, tab order in every window, the
            // program's look.
            kavro::carregarTraducaoQt(*app_);
            kavro::ui::instalarOrdemDeTabulacao(*app_);
            kavro::ui::aplicarAparencia(*app_);
        }
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    int argc_ = 1;
    char nome_[16] = "kavro_ui_tests";
    char* argv_[2] = {nome_, nullptr};
    QApplication* app_ = nullptr;
    QTemporaryDir pasta_;
};

[[maybe_unused]] auto* const registrada = ::testing::AddGlobalTestEnvironment(new AplicacaoQt);

} // namespace
