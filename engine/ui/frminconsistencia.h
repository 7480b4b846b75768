#pragma once
// "Verificar Inconsistências": the court's cross-checks of an entity and month, run module by
// module without writing any file; each module's findings go to its error log and the list
// says per module whether errors were found.

#include "engine/inconsistencias.h"

#include <QDialog>

#include <map>
#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace kavro {
class TDM;
}

namespace kavro::ui {
class TFrmAguarde;
}

namespace kavro::engine::ui {

class TFrmInconsistencia : public QDialog {
    Q_OBJECT
public:
    explicit TFrmInconsistencia(TDM& dm, QWidget* parent = nullptr);
    // With the routines of a registry of the caller's (tests).
    TFrmInconsistencia(TDM& dm, const RegistroInconsistencias& rotinas, QWidget* parent = nullptr);
    ~TFrmInconsistencia() override;

    // "&Verificar".
    void verificar();
    // "Cancela&r": only asks the running check to stop.
    void cancelar();
    bool executando() const { return executando_; }

    QComboBox* entidade() const { return cbEntidade_; }
    QComboBox* mes() const { return cbMes_; }
    QCheckBox* caixa(ModuloInconsistencia modulo) const { return caixas_.at(modulo); }
    QTableWidget* resultado() const { return resultado_; }
    QPushButton* botaoVerificar() const { return btVerificar_; }
    QPushButton* botaoCancelar() const { return btCancelar_; }
    TDmVerificar& verificador() { return *v_; }

protected:
    void reject() override;

private:
    void mostrarResultados();

    TDM& dm_;
    kavro::ui::TFrmAguarde* aguarde_;
    std::unique_ptr<TDmVerificar> v_;
    bool executando_ = false;
    QComboBox *cbEntidade_, *cbMes_;
    std::map<ModuloInconsistencia, QCheckBox*> caixas_;
    QTableWidget* resultado_;
    QPushButton *btVerificar_, *btCancelar_, *btSair_;
};

} // namespace kavro::engine::ui
