#pragma once
// The tenders' send marks (`CADLIC.ENVIOTCE`): the month in which a tender is sent to the
// court when it is not the month of its notice, and the open tenders of earlier exercises
// marked "00" for the opening remittance.

#include "shell/db/connection.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kavro::licitacoes {

struct LicitacaoEnvio {
    int NUMLIC = 0;
    QString PROCLIC;
    int NUMPRO = 0;
    int ANO = 0;
    QString MODALIDADE; // the modality's name from `MODLIC`
    QString ENVIOTCE;
    std::optional<db::Date> DATAE;
    int EMPRESA = 0;
    QString SITUACAO; // "Homologada" or "Em Andamento"
    QString DISCR;
};

// The modality's name of the suite's code ('PP01' "PREGÃO PRESENCIAL" ...); empty when unknown.
QString nomeModalidade(const QString& modlic);

// The open tenders (status 0 to 3): noticed up to the exercise, or, for the opening
// remittance's list, only before it; sorted by modality, number and year.
std::vector<LicitacaoEnvio> lerLicitacoesEnvio(db::Connection& conexao, bool soAnteriores);

// The list's search: process number (prefix), year, modality name and number; an empty
// field does not filter.
struct FiltroLicitacao {
    QString processo;
    QString ano;
    QString modalidade;
    QString numero;
};
bool atendeFiltro(const LicitacaoEnvio& l, const FiltroLicitacao& f);
// The modality names present in 'linhas', in order, for the search's pick list.
QStringList modalidadesPresentes(const std::vector<LicitacaoEnvio>& linhas);

// The send month as typed: empty stays empty, 1 to 12 becomes "01" to "12"; anything else is
// refused (nullopt).
std::optional<QString> mesEnvio(const QString& digitado);
inline const QString kMesInvalido = QStringLiteral("O Mês deve ser entre 1 e 12");

// The opening remittance's mark ("00") toggled: set when absent, taken away when set.
QString marcaAberturaAlternada(const QString& atual);
inline const QString kMarcaAbertura = QStringLiteral("00");

// Writes the tender's send month at once (empty: no month).
void gravarMesEnvio(db::Connection& conexao, int numlic, const QString& mes);

} // namespace kavro::licitacoes
