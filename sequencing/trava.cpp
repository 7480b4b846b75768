/*
 * Decides whether an entity's month is locked, words the lock for the screen and moves the lock
 * date in TABEMPRESA. A stored date is first reduced to a month by mesDaTrava, with 0 for no lock,
 * and motivoTrava compares that month without touching the database. VERIFICA_TRAVA joins the two
 * and reports the reason to the sink. For a change, novaDataTrava builds the date, decidirTrava
 * says whether a confirmation or a release key is needed, and gravarTrava writes without asking
 * again, so callers must decide first.
 */
#include "sequencing/trava.h"

#include <QRandomGenerator>

#include <array>
#include <charconv>

namespace kavro::seq {

namespace {

int paraInteiro(std::string_view texto) {
    int v = -1;
    auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    // The whole text must be digits that fit: "03" gives 3, while "3a" and an empty text give -1.
    return (r.ec == std::errc() && r.ptr == texto.data() + texto.size()) ? v : -1;
}

std::string_view aparado(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The register keeps the court code as a number ("0009101" comes back as "9101"), so codes
// are compared without their leading zeros.
std::string semZerosAEsquerda(std::string_view codigo) {
    codigo = aparado(codigo);
    // Only all-digit codes lose their zeros: "0009101" becomes "9101", "000" becomes "0", and
    // "0A1" stays as it is.
    const bool numerico =
        !codigo.empty() && codigo.find_first_not_of("0123456789") == std::string_view::npos;
    if (!numerico) return std::string(codigo);
    const auto p = codigo.find_first_not_of('0');
    return p == std::string_view::npos ? std::string("0") : std::string(codigo.substr(p));
}

std::optional<db::Date> primeiraData(db::Cursor c) {
    // No row and a null column both mean no date.
    if (!c.next() || c.isNull(0)) return std::nullopt;
    return c.date(0);
}

} // namespace

int mesDaTrava(const std::optional<db::Date>& travadiario) {
    if (!travadiario) return 0;
    // The suite writes 30/12/1899 for "no date"; the label calls it unused, so the check
    // must not read it as a December lock.
    if (*travadiario == db::Date{1899, 12, 30}) return 0;
    return travadiario->month;
}

std::optional<QString> motivoTrava(std::string_view idpessoa, std::string_view mes,
                                   std::string_view ano, int mesTrava) {
    // This fixed rule comes before the test for no lock, so it holds even when the entity has no
    // lock date. Comparing months as text works because they have two digits: "00" to "05" are
    // caught, "06" is not.
    if (semZerosAEsquerda(idpessoa) == "9875" && ano == "2013" && mes <= std::string_view("05"))
        return kMsgTravaInterna;
    if (mesTrava == 0) return std::nullopt;
    const int m = paraInteiro(aparado(mes));
    // A month that is not a number cannot be shown to be free.
    if (m < 0 || mesTrava >= m) return kMsgMesFechado;
    return std::nullopt;
}

std::optional<db::Date> travaDoOrgao(db::Connection& conexao, std::string_view idpessoa) {
    // Codes are matched here rather than in the WHERE clause because both sides must lose their
    // leading zeros first. The first match in EMPRESA order decides, even when its date is null.
    const std::string procurado = semZerosAEsquerda(idpessoa);
    auto c = conexao.query("SELECT CODAUDESP, TRAVADIARIO FROM TABEMPRESA ORDER BY EMPRESA");
    while (c.next()) {
        if (semZerosAEsquerda(c.text(0)) != procurado) continue;
        if (c.isNull(1)) return std::nullopt;
        return c.date(1);
    }
    return std::nullopt;
}

std::optional<db::Date> travaDaEmpresa(db::Connection& conexao, int empresa) {
    return primeiraData(conexao.query("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = ?",
                                      {db::param(empresa)}));
}

bool VERIFICA_TRAVA(db::Connection& conexao, std::string_view idpessoa, std::string_view mes,
                    std::string_view ano, MessageSink& sink) {
    // Lock month 0 leaves only the fixed rule to be tested, so the database is read only when that
    // rule does not already answer.
    auto motivo = motivoTrava(idpessoa, mes, ano, 0);
    if (!motivo)
        motivo = motivoTrava(idpessoa, mes, ano, mesDaTrava(travaDoOrgao(conexao, idpessoa)));
    if (!motivo) return false;
    sink.show(MessageKind::Warning, *motivo);
    return true;
}

QString rotuloTrava(std::string_view textoData) {
    static constexpr std::array<std::string_view, 12> vazias{
        "/  /",       "//",         "00/00/0000", "00.00.0000", "00000000", "30.12.1899",
        "12.30.1899", "30/12/1899", "12/30/1899", "30121899",   "12301899", ""};
    // Trimming lets a blank date mask such as "  /  /    " match the "/  /" form below.
    const auto t = aparado(textoData);
    for (auto v : vazias)
        if (t == v) return QStringLiteral("Trava não Utilizada.");
    static const std::array<const char*, 12> meses{
        "01 - Janeiro",  "02 - Fevereiro", "03 - Março",    "04 - Abril",
        "05 - Maio",     "06 - Junho",     "07 - Julho",    "08 - Agosto",
        "09 - Setembro", "10 - Outubro",   "11 - Novembro", "12 - Dezembro"};
    QString rotulo = QStringLiteral("Travado até: ");
    // The month sits at positions 3 and 4: "31/03/2024" gives 3 and so meses[2]. The length test
    // also keeps substr from throwing on a shorter text; an unreadable month leaves the label
    // without one.
    if (t.size() >= 5) {
        const int m = paraInteiro(t.substr(3, 2));
        if (m >= 1 && m <= 12) rotulo += QString::fromUtf8(meses[m - 1]);
    }
    return rotulo;
}

QString PREENCHE_TRAVA(db::Connection& conexao, int empresa) {
    const auto d = travaDaEmpresa(conexao, empresa);
    return rotuloTrava(d ? d->toText() : std::string());
}

QString opcaoMesTrava(int mes) {
    static const std::array<const char*, 13> opcoes{
        "00 - SEM TRAVA", "01 - JANEIRO",  "02 - FEVEREIRO", "03 - MARÇO",  "04 - ABRIL",
        "05 - MAIO",      "06 - JUNHO",    "07 - JULHO",     "08 - AGOSTO", "09 - SETEMBRO",
        "10 - OUTUBRO",   "11 - NOVEMBRO", "12 - DEZEMBRO"};
    return (mes >= 0 && mes <= 12) ? QString::fromUtf8(opcoes[mes]) : QString();
}

std::optional<db::Date> novaDataTrava(int mes, int exercicio) {
    // Month 0, the choice of no lock, yields no date; month 2 of 2024 yields 29/02/2024.
    if (mes < 1 || mes > 12) return std::nullopt;
    return db::Date{exercicio, mes, db::Date::daysInMonth(exercicio, mes)};
}

DecisaoTrava decidirTrava(const std::optional<db::Date>& atual,
                          const std::optional<db::Date>& nova) {
    const bool temTrava = mesDaTrava(atual) != 0;
    if (!temTrava) return nova ? DecisaoTrava::Confirmar : DecisaoTrava::NadaAFazer;
    // Whole dates are compared, so 31/01/2025 counts as later than 31/12/2024. From a lock at
    // 31/03/2024, April only needs confirming, while March again, February or no date needs the
    // release key. Reading *atual is valid because temTrava implies a date.
    if (nova && *nova > *atual) return DecisaoTrava::Confirmar;
    return DecisaoTrava::ExigeLiberacao;
}

void gravarTrava(db::Connection& conexao, int empresa, const std::optional<db::Date>& nova) {
    auto tx = conexao.begin();
    const db::Param data = nova ? db::Param(*nova) : db::Param(db::Null{});
    const auto n = tx.execute("UPDATE TABEMPRESA SET TRAVADIARIO = ? WHERE EMPRESA = ?",
                              {data, db::param(empresa)});
    // Throwing before the commit means that an unknown entity number never passes for a saved
    // lock.
    if (n != 1) throw db::DbError("Entidade " + std::to_string(empresa) + " não encontrada", 0, {});
    tx.commit();
}

int sortearDesafio() {
    return static_cast<int>(QRandomGenerator::global()->bounded(999999));
}

QString codigoLiberacaoDiario(int desafio, const db::Date& hoje) {
    // The date becomes one number, 31/03/2024 giving 20240331. The LL factors keep the products in
    // 64 bits, as 20240331 * 104729 is far beyond a 32-bit int.
    const std::int64_t dia = hoje.year * 10000LL + hoje.month * 100 + hoje.day;
    const std::int64_t codigo = (desafio * 7919LL + dia * 104729LL + 1301) % 999983;
    return QString::number(codigo);
}

bool chaveLiberaTrava(const QString& digitada, int desafio, const db::Date& hoje,
                      const QString& chaveMestra) {
    const QString chave = digitada.trimmed().toUpper();
    // An empty entry is refused before any comparison, and the master key counts only when one is
    // set. The daily code has no leading zeros, so it must be typed without them.
    if (chave.isEmpty()) return false;
    if (!chaveMestra.isEmpty() && chave == chaveMestra.trimmed().toUpper()) return true;
    return chave == codigoLiberacaoDiario(desafio, hoje);
}

} // namespace kavro::seq
