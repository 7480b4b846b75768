#pragma once
// Month locks: the date up to which an entity's months are frozen (TABEMPRESA.TRAVADIARIO),
// the check that refuses renumbering a locked month, its label, and moving the lock.

#include "shell/db/connection.h"
#include "shell/messagesink.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace kavro::seq {

inline const QString kMsgMesFechado = QStringLiteral("Mês já fechado ou enviado ao TCE!!!");
inline const QString kMsgTravaInterna =
    QStringLiteral("Mês já fechado ou enviado ao TCE!!! Travado internamente no módulo KAVRO "
                   "para evitar conflito de código sequêncial");

// Month (1..12) of a lock date; 0 for no lock (no date, or the suite's null date 30/12/1899).
int mesDaTrava(const std::optional<db::Date>& travadiario);

// The lock rule without the database: why (entity, month, year) is locked, or nothing.
// 'mesTrava' is the entity's lock month (0 = none); 'mes' two digits ("00" to "13").
std::optional<QString> motivoTrava(std::string_view idpessoa, std::string_view mes,
                                   std::string_view ano, int mesTrava);

// The lock date of the entity with that court code, read now (nothing when none).
std::optional<db::Date> travaDoOrgao(db::Connection& conexao, std::string_view idpessoa);
std::optional<db::Date> travaDaEmpresa(db::Connection& conexao, int empresa);

// True when the month is locked; the warning goes to 'sink'.
bool VERIFICA_TRAVA(db::Connection& conexao, std::string_view idpessoa, std::string_view mes,
                    std::string_view ano, MessageSink& sink = messages());

// The lock label from the date text as the suite renders it ("DD/MM/YYYY", or one of the
// empty-date forms): "Trava não Utilizada." or "Travado até: 03 - Março".
QString rotuloTrava(std::string_view textoData);
// `PREENCHE_TRAVA`: the label of an entity number.
QString PREENCHE_TRAVA(db::Connection& conexao, int empresa);

// The lock window's month choice: "00 - SEM TRAVA", "01 - JANEIRO", ...
QString opcaoMesTrava(int mes);

// New lock date for a chosen month ("00" none): the month's last day in the exercise year.
std::optional<db::Date> novaDataTrava(int mes, int exercicio);

enum class DecisaoTrava {
    NadaAFazer,     // no lock and none chosen
    Confirmar,      // a new or later lock: ask the user
    ExigeLiberacao, // unlocking or moving back (same month counts): release key
};
DecisaoTrava decidirTrava(const std::optional<db::Date>& atual,
                          const std::optional<db::Date>& nova);

// Writes TRAVADIARIO of one entity in its own transaction; throws on failure, leaving the
// row as it was (also when no entity has that number).
void gravarTrava(db::Connection& conexao, int empresa, const std::optional<db::Date>& nova);

// Release key. The daily code combines the challenge and the date; the maker's support tool
// computes the same. The master key is a setting of the installation (empty: none).
inline const QString kMsgChaveInvalida = QStringLiteral("Chave Inválida!!!");
int sortearDesafio(); // 0 .. 999998
QString codigoLiberacaoDiario(int desafio, const db::Date& hoje);
bool chaveLiberaTrava(const QString& digitada, int desafio, const db::Date& hoje,
                      const QString& chaveMestra);

} // namespace kavro::seq
