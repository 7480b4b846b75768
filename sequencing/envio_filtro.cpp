/*
 * Turns the filter fields' texts into conditions and tests column texts against them in memory.
 * CondicaoFiltro::montar drops the fields with nothing typed and prepares a PadraoLike for the
 * pattern kinds, while the two equality kinds compare the trimmed text directly. A pattern is a
 * list of pieces tagged as literal, any one character or any run, so a typed "%" stays an ordinary
 * character.
 */
#include "sequencing/envio_filtro.h"

namespace kavro::seq {

void PadraoLike::literal(const QString& texto) {
    for (QChar c : texto)
        pecas_.push_back({Tipo::Literal, c});
}

PadraoLike PadraoLike::contem(const QString& texto) {
    PadraoLike p;
    p.pecas_.push_back({Tipo::Qualquer, {}});
    p.literal(texto);
    p.pecas_.push_back({Tipo::Qualquer, {}});
    return p;
}

PadraoLike PadraoLike::comecaCom(const QString& texto) {
    PadraoLike p;
    p.literal(texto);
    p.pecas_.push_back({Tipo::Qualquer, {}});
    return p;
}

// With the field showing "3. .  .  .  " the pieces are 3, a point, any one character, a point and
// so on, which accepts "3.1.90.11.00". Each blank must be filled by a character, so a shorter
// value fails.
PadraoLike PadraoLike::mascarado(const QString& exibido, QChar branco) {
    PadraoLike p;
    for (QChar c : exibido)
        p.pecas_.push_back(c == branco ? Peca{Tipo::UmQualquer, {}} : Peca{Tipo::Literal, c});
    p.pecas_.push_back({Tipo::Qualquer, {}});
    return p;
}

bool PadraoLike::casa(const QString& valor) const {
    // Greedy matching with one back-tracking point, the last "%" seen: linear for the
    // patterns built here.
    qsizetype v = 0, p = 0, estrela = -1, marca = 0;
    const auto n = static_cast<qsizetype>(pecas_.size());
    while (v < valor.size()) {
        // Contains "ab" against "aab": the run first takes nothing and "a" matches, but the second
        // "a" is not "b", so matching resumes after the run with the value moved on by one, and
        // "ab" then fits.
        if (p < n && pecas_[p].tipo == Tipo::Qualquer) {
            estrela = p++;
            marca = v;
        } else if (p < n && (pecas_[p].tipo == Tipo::UmQualquer || pecas_[p].c == valor[v])) {
            ++p;
            ++v;
        } else if (estrela >= 0) {
            p = estrela + 1;
            v = ++marca;
        } else {
            return false;
        }
    }
    // The value is used up. Leftover runs can match nothing, but any other piece still waiting is
    // a failure: begins with "123" rejects "12".
    while (p < n && pecas_[p].tipo == Tipo::Qualquer)
        ++p;
    return p == n;
}

namespace {

// The mask's literal characters: what a masked field shows when nothing was typed.
QString separadores(const QString& mascara) {
    QString s;
    const QString corpo = mascara.section(QLatin1Char(';'), 0, 0);
    // Characters with a meaning in a Qt input mask are skipped, so "9.9.99.99.99" gives "....".
    for (QChar c : corpo)
        if (!QStringLiteral("9Aa0NnXx#HhBbDd>!<").contains(c)) s += c;
    return s;
}

} // namespace

std::vector<CondicaoFiltro> CondicaoFiltro::montar(const std::vector<CampoFiltro>& campos,
                                                   const std::vector<QString>& textos) {
    std::vector<CondicaoFiltro> r;
    for (size_t i = 0; i < campos.size() && i < textos.size(); ++i) {
        const CampoFiltro& campo = campos[i];
        const QString& texto = textos[i];
        const QString aparado = texto.trimmed();
        if (aparado.isEmpty()) continue;
        CondicaoFiltro c;
        c.coluna_ = campo.coluna;
        c.tipo_ = campo.tipo;
        c.texto_ = texto;
        switch (campo.tipo) {
        case TipoFiltro::Contem:
            c.padrao_ = PadraoLike::contem(texto);
            break;
        case TipoFiltro::ComecaCom:
            c.padrao_ = PadraoLike::comecaCom(texto);
            break;
        case TipoFiltro::Mascarado: {
            QString semBrancos = aparado;
            semBrancos.remove(QLatin1Char(' '));
            // An untouched masked field still shows its points, which without blanks equal the
            // separators. The pattern is built from the untrimmed text, because a leading blank is
            // a position of the mask.
            if (semBrancos == separadores(campo.mascara)) continue; // nothing typed
            c.padrao_ = PadraoLike::mascarado(texto);
            break;
        }
        case TipoFiltro::IgualNumero:
        case TipoFiltro::IgualTexto:
            c.texto_ = aparado;
            break;
        }
        r.push_back(std::move(c));
    }
    return r;
}

bool CondicaoFiltro::casa(const QString& valor) const {
    switch (tipo_) {
    case TipoFiltro::IgualNumero: {
        // Both sides must parse as numbers, so "007" finds 7 and typed letters find no row.
        bool numero = false, numeroValor = false;
        const qlonglong esperado = texto_.toLongLong(&numero);
        const qlonglong atual = valor.trimmed().toLongLong(&numeroValor);
        return numero && numeroValor && esperado == atual;
    }
    case TipoFiltro::IgualTexto:
        return valor.trimmed() == texto_;
    default:
        return padrao_.casa(valor);
    }
}

} // namespace kavro::seq
