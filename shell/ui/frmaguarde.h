#pragma once
// "Aguarde....": the progress window of long runs. It is the engine's progress sink, and it
// lets the interface breathe (repaint, the cancel button) at most every 50 ms.

#include "shell/progresssink.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;

namespace kavro::ui {

class TFrmAguarde : public QDialog, public ProgressSink {
    Q_OBJECT
public:
    explicit TFrmAguarde(QWidget* parent = nullptr);

    void criar(const QString& modulo, const QString& titulo) override;
    void total(long long rows) override;
    void inc() override;
    void zerar() override;
    void destruir() override;
    void processEvents() override;

    QString titulo() const;
    QString mensagem() const;
    QProgressBar* barra() const { return barra_; }

private:
    void repintarSeDevido();

    QLabel* titulo_;
    QLabel* mensagem_;
    QProgressBar* barra_;
    long long total_ = 0, posicao_ = 0;
    QElapsedTimer relogio_;
};

} // namespace kavro::ui
