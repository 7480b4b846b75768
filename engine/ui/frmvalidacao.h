#pragma once
// The findings of the pre-upload check of a remittance folder, one per line, for the clerk to
// read (or copy) before sending the files to the court.

#include "engine/validacaoarquivos.h"

#include <QDialog>

class QLabel;
class QListWidget;

namespace kavro::engine::ui {

class TFrmValidacao : public QDialog {
    Q_OBJECT
public:
    TFrmValidacao(const QString& pasta, const ResultadoValidacao& resultado,
                  QWidget* parent = nullptr);

    QListWidget* lista() const { return lista_; }
    QLabel* resumo() const { return resumo_; }

private:
    QListWidget* lista_;
    QLabel* resumo_;
};

// The text that closes the check: how many files, how many findings.
QString conclusaoValidacao(const ResultadoValidacao& resultado);

} // namespace kavro::engine::ui
