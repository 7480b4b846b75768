/*
 * Shows the progress of a long run that works on the interface's own thread. A run calls criar,
 * then total, then inc for each step, and destruir hides the window so it can serve again. The
 * calls made during the run also let pending events through, at a pace set by one shared clock.
 */
#include "shell/ui/frmaguarde.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace kavro::ui {
namespace {
// The bar holds an int: totals beyond it are scaled down.
constexpr long long kMaximoBarra = 1'000'000;
constexpr int kIntervaloMs = 50;
} // namespace

TFrmAguarde::TFrmAguarde(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Aguarde...."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    titulo_ = new QLabel(this);
    mensagem_ = new QLabel(this);
    QFont f = titulo_->font();
    f.setBold(true);
    titulo_->setFont(f);
    barra_ = new QProgressBar(this);
    barra_->setTextVisible(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(titulo_);
    l->addWidget(mensagem_);
    l->addWidget(barra_);
    setMinimumWidth(460);
    relogio_.start();
}

QString TFrmAguarde::titulo() const {
    return titulo_->text();
}
QString TFrmAguarde::mensagem() const {
    return mensagem_->text();
}

void TFrmAguarde::criar(const QString& modulo, const QString& titulo) {
    mensagem_->setText(modulo);
    titulo_->setText(titulo);
    if (!isVisible()) show();
    raise();
    repaint();
    // Not held back by the clock, so the window is drawn before the work begins.
    QCoreApplication::processEvents();
    relogio_.restart();
}

void TFrmAguarde::total(long long rows) {
    total_ = rows;
    posicao_ = 0;
    if (rows <= 0) {
        barra_->setRange(0, 0); // nothing to count: a busy bar
    } else {
        barra_->setRange(0, static_cast<int>(std::min(rows, kMaximoBarra)));
        barra_->setValue(0);
    }
    repintarSeDevido();
}

void TFrmAguarde::inc() {
    ++posicao_;
    if (total_ > 0) {
        // With 4,000,000 rows the bar runs to 1,000,000, and step 1,000,000 shows as 250,000.
        // Multiplying before dividing keeps the small steps from rounding to zero.
        const long long v = total_ > kMaximoBarra ? posicao_ * kMaximoBarra / total_ : posicao_;
        barra_->setValue(static_cast<int>(std::min<long long>(v, barra_->maximum())));
    }
    repintarSeDevido();
}

void TFrmAguarde::zerar() {
    posicao_ = 0;
    if (total_ > 0) barra_->setValue(0);
    repintarSeDevido();
}

void TFrmAguarde::destruir() {
    hide();
    total_ = posicao_ = 0;
    // Leaves the busy state that a total of zero or less sets.
    barra_->setRange(0, 100);
    barra_->setValue(0);
}

void TFrmAguarde::processEvents() {
    repintarSeDevido();
}

void TFrmAguarde::repintarSeDevido() {
    if (relogio_.elapsed() < kIntervaloMs) return;
    // Slots may run in here, in the middle of the caller's work. The clock restarts afterwards, so
    // time spent on events does not count towards the next interval.
    QCoreApplication::processEvents();
    relogio_.restart();
}

} // namespace kavro::ui
