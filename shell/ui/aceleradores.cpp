#include "shell/ui/aceleradores.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>

#include <algorithm>
#include <vector>

namespace kavro::ui {
namespace {

// A caption of the window and what Alt+letter reaches through it.
struct Legenda {
    QWidget* w;
    QWidget* campo = nullptr; // a label's field
    bool exigida;             // fields, options and buttons with words need a letter
    QWidget* escopo;          // the window, or the page of a page control it sits on

    QString texto() const {
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        return static_cast<QAbstractButton*>(w)->text();
    }
    void definir(const QString& t) const {
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(t);
        else
            static_cast<QAbstractButton*>(w)->setText(t);
    }
};

bool paginaDeControle(const QWidget* w) {
    return qobject_cast<const QStackedWidget*>(w->parentWidget()) != nullptr;
}

// Hidden on purpose (not merely a page behind another).
bool oculta(const QWidget* w, const QWidget& janela) {
    for (const QWidget* p = w; p && p != &janela; p = p->parentWidget())
        if (p->isHidden() && !paginaDeControle(p)) return true;
    return false;
}

// Part of a compound control (a list's drop-down, a date box, a grid's cell, a calendar).
bool interna(const QWidget* w, const QWidget& janela) {
    for (const QWidget* p = w->parentWidget(); p && p != &janela; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QCalendarWidget*>(p))
            return true;
    return false;
}

QWidget* escopoDe(QWidget* w, QWidget& janela) {
    for (QWidget* p = w->parentWidget(); p && p != &janela; p = p->parentWidget())
        if (paginaDeControle(p)) return p;
    return &janela;
}

bool juntas(const Legenda& a, const Legenda& b) {
    return a.escopo == b.escopo || a.escopo->isAncestorOf(b.escopo) ||
           b.escopo->isAncestorOf(a.escopo);
}

bool entrada(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

QWidget* primeiroWidget(QLayoutItem* item) {
    if (!item) return nullptr;
    if (item->widget()) return item->widget();
    if (QLayout* l = item->layout())
        for (int i = 0; i < l->count(); ++i)
            if (QWidget* w = primeiroWidget(l->itemAt(i))) return w;
    return nullptr;
}

QLayout* layoutQueContem(QLayout* l, QWidget* w) {
    if (!l) return nullptr;
    if (l->indexOf(w) >= 0) return l;
    for (int i = 0; i < l->count(); ++i)
        if (QLayout* achado = layoutQueContem(l->itemAt(i)->layout(), w)) return achado;
    return nullptr;
}

// The field a label names: its buddy, or the input laid out right after it (beside it in a
// form, beside or under it in a grid, next in a row or column). A value shown in another label is
// no field.
QWidget* campoDoRotulo(QLabel* l) {
    if (l->buddy()) return qobject_cast<QLabel*>(l->buddy()) ? nullptr : l->buddy();
    if (!l->parentWidget()) return nullptr;
    QLayout* layout = layoutQueContem(l->parentWidget()->layout(), l);
    if (!layout) return nullptr;
    QWidget* seguinte = nullptr;
    if (auto* f = qobject_cast<QFormLayout*>(layout)) {
        int linha = -1;
        QFormLayout::ItemRole papel;
        f->getWidgetPosition(l, &linha, &papel);
        if (papel == QFormLayout::LabelRole)
            seguinte = primeiroWidget(f->itemAt(linha, QFormLayout::FieldRole));
    } else if (auto* g = qobject_cast<QGridLayout*>(layout)) {
        int r, c, rs, cs;
        g->getItemPosition(g->indexOf(l), &r, &c, &rs, &cs);
        seguinte = primeiroWidget(g->itemAtPosition(r, c + cs));
        if (!seguinte || !entrada(seguinte)) // a caption over its field
            seguinte = primeiroWidget(g->itemAtPosition(r + rs, c));
    } else {
        seguinte = primeiroWidget(layout->itemAt(layout->indexOf(l) + 1));
    }
    return seguinte && entrada(seguinte) ? seguinte : nullptr;
}

bool temLetras(const QString& t) {
    for (QChar c : t)
        if (c.isLetterOrNumber()) return true;
    return false;
}

// The letter Alt reaches the caption by (upper case), or none.
QChar letra(const QString& t) {
    for (qsizetype i = 0; i + 1 < t.size(); ++i)
        if (t[i] == QLatin1Char('&')) {
            if (t[i + 1] != QLatin1Char('&')) return t[i + 1].toUpper();
            ++i;
        }
    return {};
}

bool simples(QChar c) {
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// The letters a caption could take, a word's first letters first.
QString candidatas(const QString& t) {
    QString r;
    for (bool inicioDePalavra : {true, false})
        for (qsizetype i = 0; i < t.size(); ++i) {
            const bool inicio = i == 0 || !t[i - 1].isLetterOrNumber();
            if (simples(t[i]) && (inicio || !inicioDePalavra) && !r.contains(t[i].toUpper()))
                r += t[i].toUpper();
        }
    return r;
}

// The caption with '&' before the letter (the first such letter, a word's first preferred).
QString comLetra(const QString& t, QChar c) {
    for (bool inicioDePalavra : {true, false})
        for (qsizetype i = 0; i < t.size(); ++i) {
            const bool inicio = i == 0 || !t[i - 1].isLetterOrNumber();
            if (t[i].toUpper() == c && simples(t[i]) && (inicio || !inicioDePalavra))
                return QString(t).insert(i, QLatin1Char('&'));
        }
    return t;
}

std::vector<Legenda> legendas(QWidget& janela) {
    std::vector<Legenda> r;
    for (QWidget* w : janela.findChildren<QWidget*>()) {
        if (w->window() != janela.window() || oculta(w, janela) || interna(w, janela)) continue;
        Legenda l{w, nullptr, false, escopoDe(w, janela)};
        if (auto* rotulo = qobject_cast<QLabel*>(w)) {
            if (rotulo->textFormat() == Qt::RichText || Qt::mightBeRichText(rotulo->text()))
                continue;
            l.campo = campoDoRotulo(rotulo);
            if (!l.campo || !temLetras(rotulo->text())) continue;
            l.exigida = true;
        } else if (qobject_cast<QPushButton*>(w) || qobject_cast<QRadioButton*>(w)) {
            l.exigida = temLetras(static_cast<QAbstractButton*>(w)->text());
        } else if (!qobject_cast<QCheckBox*>(w)) {
            continue; // a check box's letter counts; lists of them need none
        }
        r.push_back(l);
    }
    return r;
}

QString nomeDe(const Legenda& l) {
    return QStringLiteral("\"%1\"").arg(l.texto());
}

} // namespace

namespace {

// Letters for the captions without one, none shared by captions shown together: a search
// that lets the caption with the fewest free letters choose first and takes a choice back when
// it leaves another caption without any. A window with more captions than letters ends the
// search at a bound; the captions then keep the best letters found in order.
class Distribuicao {
public:
    Distribuicao(const std::vector<Legenda>& todas) : todas_(todas), letras_(todas.size()) {
        for (std::size_t i = 0; i < todas.size(); ++i) {
            letras_[i] = letra(todas[i].texto());
            if (todas[i].exigida && letras_[i].isNull()) pendentes_.push_back(i);
        }
    }

    // The letter of each caption, null where none was found.
    const std::vector<QChar>& resolver() {
        if (!buscar()) { // too many captions: each takes the first free letter, fewest first
            std::vector<std::size_t> restantes;
            for (std::size_t i : pendentes_)
                if (letras_[i].isNull()) restantes.push_back(i);
            pendentes_ = restantes;
            while (!pendentes_.empty()) {
                const std::size_t p = maisRestrita();
                const QString c = livres(pendentes_[p]);
                if (!c.isEmpty()) letras_[pendentes_[p]] = c[0];
                pendentes_.erase(pendentes_.begin() + static_cast<std::ptrdiff_t>(p));
            }
        }
        return letras_;
    }

private:
    QString livres(std::size_t i) const {
        QString r = candidatas(todas_[i].texto());
        for (std::size_t j = 0; j < todas_.size(); ++j)
            if (j != i && !letras_[j].isNull() && juntas(todas_[i], todas_[j]))
                r.remove(letras_[j]);
        return r;
    }

    std::size_t maisRestrita() const {
        std::size_t melhor = 0;
        qsizetype minimo = livres(pendentes_[0]).size();
        for (std::size_t p = 1; p < pendentes_.size(); ++p)
            if (const qsizetype n = livres(pendentes_[p]).size(); n < minimo) {
                minimo = n;
                melhor = p;
            }
        return melhor;
    }

    bool buscar() {
        if (pendentes_.empty()) return true;
        if (++passos_ > kPassos) return false;
        const std::size_t p = maisRestrita();
        const std::size_t i = pendentes_[p];
        pendentes_.erase(pendentes_.begin() + static_cast<std::ptrdiff_t>(p));
        for (QChar c : livres(i)) {
            letras_[i] = c;
            if (buscar()) return true;
            if (passos_ > kPassos) break;
        }
        letras_[i] = QChar();
        pendentes_.insert(pendentes_.begin() + static_cast<std::ptrdiff_t>(p), i);
        return false;
    }

    static constexpr int kPassos = 20000;
    const std::vector<Legenda>& todas_;
    std::vector<QChar> letras_;
    std::vector<std::size_t> pendentes_;
    int passos_ = 0;
};

} // namespace

void completarAceleradores(QWidget& janela) {
    std::vector<Legenda> todas = legendas(janela);
    // A window inside another (the main window's inner window) leaves the letters of the
    // captions around it alone.
    if (!janela.isWindow())
        for (Legenda l : legendas(*janela.window()))
            if (!janela.isAncestorOf(l.w)) {
                l.exigida = false;
                l.escopo = &janela;
                todas.push_back(l);
            }
    for (const Legenda& l : todas)
        if (auto* rotulo = qobject_cast<QLabel*>(l.w); rotulo && !rotulo->buddy())
            rotulo->setBuddy(l.campo);
    Distribuicao d(todas);
    const std::vector<QChar>& letras = d.resolver();
    for (std::size_t i = 0; i < todas.size(); ++i)
        if (!letras[i].isNull() && letra(todas[i].texto()).isNull())
            todas[i].definir(comLetra(todas[i].texto(), letras[i]));
}

bool completarAceleradoresNovos(QWidget& janela) {
    // The text of a caption no free letter was found for: looked at again only when it changes.
    static constexpr const char* kSemLetraLivre = "kavroSemLetraLivre";
    const auto semLetra = [](const Legenda& l) {
        return l.exigida && letra(l.texto()).isNull() &&
               l.w->property(kSemLetraLivre).toString() != l.texto();
    };
    const std::vector<Legenda> antes = legendas(janela);
    if (std::none_of(antes.begin(), antes.end(), semLetra)) return false;
    completarAceleradores(janela);
    for (const Legenda& l : legendas(janela))
        if (semLetra(l)) l.w->setProperty(kSemLetraLivre, l.texto());
    return true;
}

QStringList faltasDeAceleradores(QWidget& janela) {
    QStringList r;
    const std::vector<Legenda> todas = legendas(janela);
    for (std::size_t i = 0; i < todas.size(); ++i) {
        const QChar c = letra(todas[i].texto());
        if (c.isNull()) {
            if (todas[i].exigida) r << QStringLiteral("sem atalho: ") + nomeDe(todas[i]);
            continue;
        }
        for (std::size_t j = i + 1; j < todas.size(); ++j)
            if (letra(todas[j].texto()) == c && juntas(todas[i], todas[j]))
                r << QStringLiteral("Alt+%1 repetido: %2 e %3")
                         .arg(c, nomeDe(todas[i]), nomeDe(todas[j]));
    }
    return r;
}

} // namespace kavro::ui
