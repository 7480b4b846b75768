#pragma once
// The daily-allowance laws, kept in a local file ("LeiDiarias2013.xml") of the suite's
// shared data folder: they have no table in the suite.

#include "shell/db/datetime.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

namespace kavro::cadastros {

inline constexpr const char* kArquivoLeiDiarias = "LeiDiarias2013.xml";

struct LeiDiaria {
    QString Lei;    // up to 10 characters
    QString AnoLei; // 4 digits
    std::optional<db::Date> DataPubLei;
    QString NumeroAto;            // up to 10 characters
    QString AnoAto;               // 4 digits
    std::optional<db::Date> Data; // date of the law
    QString TipoLei;              // "1 - Autorização de Diária" or "2 - Concessão de Diária"
    QString TipoDocumento;        // "1 - Lei Ordinária", "3 - Decreto", ...
    bool operator==(const LeiDiaria&) const = default;
};

class LeiDiariasError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error; // UTF-8 text
};

QString caminhoLeiDiarias(const QString& pastaDados);

// Rows of the file; an absent file has none ('existe' says which). A damaged file raises
// LeiDiariasError.
std::vector<LeiDiaria> lerLeiDiarias(const QString& caminho, bool* existe = nullptr);
// Rewrites the file; the old content is replaced only once the new one is complete.
void gravarLeiDiarias(const QString& caminho, const std::vector<LeiDiaria>& linhas);

// A grant of allowance cannot be made by a law ("2 - ..." with document "1 - ...").
bool concessaoComLei(const LeiDiaria& linha);

} // namespace kavro::cadastros
