/*
 * Switches a window between browsing and editing in one walk over its child widgets at every
 * depth. The first matching type test decides how a control is treated, and its tag or object name
 * may then turn the rule round. No state is kept between calls: each call sets the enabled state
 * and colours afresh, so a control created later needs another call.
 */
#include "shell/ui/modos.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace kavro::ui {
namespace {

const QColor kCinza(0xE8, 0xE8, 0xE8);
const QColor kBranco(Qt::white);
const QColor kCreme(0xEF, 0xEF, 0xE6);

// A control without the property gives 0, which is the untagged case.
int tag(const QWidget* w) {
    return w->property(kTag).toInt();
}

void pintar(QWidget* w, const QColor& cor) {
    QPalette p = w->palette();
    // Qt picks the colour group from the widget's state, so all three are set to keep the colour
    // when it is disabled or loses focus.
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(grupo, QPalette::Base, cor);
    w->setPalette(p);
}

void pintarFace(QWidget* w) {
    QPalette p = w->palette();
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(grupo, QPalette::Base, p.color(grupo, QPalette::Window));
    w->setPalette(p);
}

// Types without a read-only state, such as a combo box, answer false and so turn white when
// usable.
bool somenteLeitura(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->isReadOnly();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->isReadOnly();
    if (auto* e = qobject_cast<const QTextEdit*>(w)) return e->isReadOnly();
    if (auto* e = qobject_cast<const QAbstractSpinBox*>(w)) return e->isReadOnly();
    return false;
}

// A control locked while browsing still shows the record: its text keeps the colour it has
// while editing.
void textoLegivel(QPalette& p) {
    for (auto papel : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        p.setColor(QPalette::Disabled, papel, p.color(QPalette::Active, papel));
}

// A locked field shows its text on the grey of a field that cannot be typed in. A field that
// is never typed in (read-only) stays grey while editing too.
void campo(QWidget* w, bool usavel) {
    w->setEnabled(usavel);
    QPalette p = w->palette();
    // While editing, a read-only edit is enabled yet grey: 'usavel' is true, but somenteLeitura()
    // is true as well.
    const QColor fundo = usavel && !somenteLeitura(w) ? kBranco : kCinza;
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(grupo, QPalette::Base, fundo);
    textoLegivel(p);
    w->setPalette(p);
}

void aplicar(QWidget& janela, bool edicao) {
    for (QWidget* w : janela.findChildren<QWidget*>()) {
        const int t = tag(w);
        if (auto* grade = qobject_cast<QAbstractItemView*>(w)) {
            if (qobject_cast<QComboBox*>(w->parentWidget())) continue; // a list's drop-down
            // Use and colour are decided apart: while editing, a grid tagged 55 is disabled but
            // cream, and one tagged 2 is enabled and cream.
            const bool usavel = t == 2 ? edicao : !edicao;
            grade->setEnabled(usavel);
            const bool creme = t == 2 ? edicao : (t == 55 ? edicao : !edicao);
            if (creme)
                pintar(grade, kCreme);
            else
                pintarFace(grade);
        } else if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) {
            if (t != 99) campo(w, edicao);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (qobject_cast<QComboBox*>(e->parentWidget()) ||
                qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                continue; // part of a list or a date box, handled with it
            // The search box runs against the other edits, so a search cannot move the record
            // being edited.
            campo(w, t == 55 ? !edicao : edicao);
        } else if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
            campo(w, edicao);
        } else if (qobject_cast<QCheckBox*>(w)) {
            w->setEnabled(edicao);
            QPalette p = w->palette();
            textoLegivel(p);
            w->setPalette(p);
        } else if (qobject_cast<QToolButton*>(w)) {
            w->setEnabled(edicao);
        } else if (qobject_cast<QPushButton*>(w)) {
            const QString nome = w->objectName().toUpper();
            // The name is upper-cased first, so "btnOk" matches too.
            const bool confirma =
                nome == QLatin1String("BTNOK") || nome == QLatin1String("BTNCANCEL");
            const bool usavel = confirma ? edicao : !edicao;
            // An ordinary button tagged 2 while browsing: 'usavel' is true, so it is disabled;
            // while editing it is enabled.
            w->setEnabled(t == 2 ? !usavel : usavel);
        }
    }
}

} // namespace

void Modo_Consulta(QWidget& janela) {
    aplicar(janela, false);
}

void Modo_Edicao(QWidget& janela) {
    aplicar(janela, true);
}

} // namespace kavro::ui
