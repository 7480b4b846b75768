// Windows need a QApplication for the whole test program (offscreen platform).
#include "shell/traducaoqt.h"
#include "shell/ui/aparencia.h"
#include "shell/ui/tabulacao.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

class AplicacaoQt : public ::testing::Environment {
public:
    void SetUp() override {
        // The tests never need a display, whatever the runner's environment says.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!QApplication::instance()) {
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
};

[[maybe_unused]] auto* const registrada = ::testing::AddGlobalTestEnvironment(new AplicacaoQt);

} // namespace
