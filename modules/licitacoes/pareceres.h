#pragma once
// The tenders' legal opinions (`PARECERLIC`) as the clerk corrects them before a remittance:
// the opinions of a year's two-month period, and the corrected ones written together.

#include "shell/db/connection.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kavro::licitacoes {

struct ParecerLicitacao {
    int PK_PARECERLIC = 0;
    std::optional<int> CODPARECER;
    QString PARECERRESPDOC;
    QString PARECERRESPTPDOC; // 'O' other, 'C' natural person's or company's document
    QString PARECERRESP;      // the responsible's name
    QString LICIT;
    int ANO = 0;
    QString PROCLIC;
    std::optional<db::Date> DATAE, DTREAL;
};

// "1 - Janeiro - Fevereiro" ... "6 - Novembro - Dezembro".
QStringList bimestres();

// The opinions of the tenders noticed in 'ano' within the two-month period 'bimestre' (1 to 6),
// only those of the process 'processo' when one is given; by the responsible's name, then
// document. Opinions without a key cannot be corrected and are left out.
std::vector<ParecerLicitacao> lerPareceres(db::Connection& conexao, int ano, int bimestre,
                                           const QString& processo);

// The document looks wrong: the type is not 'O' and the document, without punctuation, has
// neither the 11 digits of a CPF nor the 14 of a CNPJ.
bool documentoSuspeito(const ParecerLicitacao& p);

// Writes the corrected opinions in one transaction: all of them, or none when the database
// refuses one (the error goes up).
void salvarPareceres(db::Connection& conexao, const std::vector<ParecerLicitacao>& alterados);

inline const QString kParecerSalvo = QStringLiteral("Alteração Salva Com Sucesso!");

} // namespace kavro::licitacoes
