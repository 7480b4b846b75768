#pragma once
// The text editor the user prefers for the remittance files: its path, kept in the
// configuration file (section "KAVRO2013", key "BLOCO_NOTAS"). The program stores it only.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kavro {
class IniFile;
}

namespace kavro::ui {

class TFrmBlocoDeNotas : public QDialog {
    Q_OBJECT
public:
    TFrmBlocoDeNotas(IniFile& ini, QWidget* parent = nullptr);

    QLineEdit* caminho() const { return caminho_; }
    QPushButton* botaoSalvar() const { return salvar_; }
    // "&Salvar": stores the path and says so; a file that cannot be written is explained.
    bool salvarParametro();

private:
    void escolher();

    IniFile& ini_;
    QLineEdit* caminho_;
    QPushButton* salvar_;
};

} // namespace kavro::ui
