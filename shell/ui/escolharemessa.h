#pragma once
// The three remittance kinds as radio buttons, "Remessa Mensal" checked: the generator and
// the sequence updater both ask for them the same way.

#include <QString>

class QButtonGroup;
class QGroupBox;
class QObject;
class QRadioButton;
class QVBoxLayout;

namespace kavro::ui {

struct EscolhaRemessa {
    QGroupBox* grupo;
    QVBoxLayout* layout;  // further buttons may follow the three choices
    QButtonGroup* botoes; // ids 0 monthly, 1 opening, 2 closing
    QRadioButton *mensal, *abertura, *encerramento;
};

EscolhaRemessa criarEscolhaRemessa(const QString& titulo, QObject* dono);

} // namespace kavro::ui
