#pragma once
// The filters of the sent-data window: LIKE patterns matched against the rows in memory.
// What the clerk types is always literal ("%", "_" and quotes included); the wildcards
// come only from the kind of the condition and, for the masked category, from the blank
// positions of the mask.

#include <QString>

#include <vector>

namespace kavro::seq {

class PadraoLike {
public:
    // "%" + text + "%".
    static PadraoLike contem(const QString& texto);
    // text + "%".
    static PadraoLike comecaCom(const QString& texto);
    // The text of a masked field as shown: each blank position is any one character
    // ("_"), the rest literal, "%" after it.
    static PadraoLike mascarado(const QString& exibido, QChar branco = QLatin1Char(' '));

    bool casa(const QString& valor) const;

private:
    enum class Tipo { Literal, UmQualquer, Qualquer };
    struct Peca {
        Tipo tipo;
        QChar c;
    };
    void literal(const QString& texto);
    std::vector<Peca> pecas_;
};

enum class TipoFiltro {
    Contem,      // the column contains the text
    ComecaCom,   // the column begins with the text
    IgualNumero, // the column equals the number typed (no number: no row)
    IgualTexto,  // the column's text equals the text typed
    Mascarado,   // the column begins with the masked text; ignored while nothing is typed
};

struct CampoFiltro {
    QString legenda;
    QString coluna;
    TipoFiltro tipo = TipoFiltro::Contem;
    QString mascara = {}; // Qt input mask of a masked field ("9.9.99.99.99")
};

// One condition of a page's filter, ready to test a row's column text. A field whose
// trimmed text is empty (or, masked, holds only the mask's separators) gives none.
class CondicaoFiltro {
public:
    static std::vector<CondicaoFiltro> montar(const std::vector<CampoFiltro>& campos,
                                              const std::vector<QString>& textos);
    const QString& coluna() const { return coluna_; }
    bool casa(const QString& valor) const;

private:
    QString coluna_;
    TipoFiltro tipo_ = TipoFiltro::Contem;
    QString texto_;
    PadraoLike padrao_ = PadraoLike::contem({});
};

} // namespace kavro::seq
