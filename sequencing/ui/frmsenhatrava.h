#pragma once
// `TFrmSenhaTrava`: asks for the release key before a lock is moved back or taken away.
// The user reads the challenge number to the support, who answers with the day's code.

#include "shell/db/datetime.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kavro::seq::ui {

class TFrmSenhaTrava : public QDialog {
    Q_OBJECT
public:
    // 'chaveMestra' is the installation's master key (empty: none).
    TFrmSenhaTrava(int desafio, const db::Date& hoje, const QString& chaveMestra,
                   QWidget* parent = nullptr);

    // "Liberar": accepts with a valid key; otherwise says "Chave Inválida!!!" and refuses.
    void liberar();

    QLabel* rotuloDesafio() const { return lbDesafio_; }
    QLabel* rotuloData() const { return lbData_; }
    QLineEdit* chave() const { return edChave_; }
    QPushButton* botaoLiberar() const { return btLiberar_; }
    QPushButton* botaoCancelar() const { return btCancelar_; }

private:
    int desafio_;
    db::Date hoje_;
    QString chaveMestra_;
    QLabel *lbDesafio_, *lbData_;
    QLineEdit* edChave_;
    QPushButton *btLiberar_, *btCancelar_;
};

} // namespace kavro::seq::ui
