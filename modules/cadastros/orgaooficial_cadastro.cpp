/*
 * Reads and writes PR_ORGAOOFICIAL, and answers the checks and look-ups that go with editing a
 * body. gravarOrgaoOficial does not run recusaOrgaoOficial itself, so a caller must ask for the
 * refusal first and save only when there is none. A stored body is addressed by code plus entity,
 * and the entity may be NULL, which is why the update and the deletion use a NULL-aware
 * comparison.
 */
#include "modules/cadastros/orgaooficial_cadastro.h"

#include "modules/cadastros/valores_cadastro.h"

namespace kavro::cadastros {
namespace {

using namespace valores;

// Common start of the three law messages; recusaOrgaoOficial appends the name of the missing
// field.
const QString kLeiObrigatoria =
    QStringLiteral("Tipo de Órgão é diferente de \"4 - Veículo de Publicação Não Oficial\", "
                   "portanto, \r é necessário digitar ");

// Accepts a whole number with blanks around it: " 12 " gives 12, while "12a", an empty text or a
// value too large for int gives nothing.
std::optional<int> numero(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

std::vector<DadosOrgaoOficial> carregarOrgaosOficiais(db::Connection& conexao) {
    std::vector<DadosOrgaoOficial> r;
    // The LEFT JOIN keeps bodies whose supplier is absent from DESFOR. Columns are read below by
    // position, so the order here matters.
    auto c = conexao.query(
        "SELECT A.IDPESSOA, A.CODIGO, A.CODIF, B.NOME, A.NUMLIC, A.PROCLIC, A.TIPOORGAO,"
        " CAST(A.DTINI AS DATE), A.LEI, A.DTLEI, A.ANOLEI, A.OBS, A.DTBAIXA, A.MOTIVOBAIXA"
        " FROM PR_ORGAOOFICIAL A LEFT JOIN DESFOR B ON B.CODIF = A.CODIF"
        " ORDER BY A.IDPESSOA, A.CODIGO");
    while (c.next()) {
        DadosOrgaoOficial o;
        o.IDPESSOA = inteiro(c, 0);
        o.CODIGO = static_cast<int>(c.integer(1));
        o.CODIF = inteiro(c, 2);
        o.NOME = texto(c, 3);
        o.NUMLIC = inteiro(c, 4);
        o.PROCLIC = texto(c, 5);
        o.TIPOORGAO = inteiro(c, 6);
        o.DTINI = data(c, 7);
        o.LEI = texto(c, 8);
        o.DTLEI = data(c, 9);
        o.ANOLEI = texto(c, 10);
        o.OBS = texto(c, 11);
        o.DTBAIXA = data(c, 12);
        o.MOTIVOBAIXA = texto(c, 13);
        r.push_back(std::move(o));
    }
    return r;
}

std::optional<RecusaOrgaoOficial> recusaOrgaoOficial(db::Connection& conexao,
                                                     const DadosOrgaoOficial& o, bool inserindo) {
    if (inserindo) {
        // Without a supplier there is nothing to compare: refused before any query.
        if (!o.CODIF)
            return RecusaOrgaoOficial{QStringLiteral("Informe o Fornecedor do Órgão Oficial."),
                                      CampoOrgaoOficial::Fornecedor};
        // Only bodies without a DTBAIXA block the supplier, so one whose body was closed can be
        // registered again. The CODIGO test keeps a body from clashing with itself.
        auto c = conexao.query("SELECT 1 FROM PR_ORGAOOFICIAL WHERE DTBAIXA IS NULL"
                               " AND CODIF = ? AND CODIGO <> ?",
                               {db::param(*o.CODIF), db::param(o.CODIGO)});
        if (c.next())
            return RecusaOrgaoOficial{
                QStringLiteral("Já existe registro de Órgão Oficial para este Fornecedor."),
                CampoOrgaoOficial::Fornecedor};
    }
    // An empty TIPOORGAO also differs from 4, so a body with no type needs its law as well. These
    // checks run for new and edited bodies alike.
    if (o.TIPOORGAO != 4) {
        if (o.LEI.trimmed().isEmpty())
            return RecusaOrgaoOficial{kLeiObrigatoria + QStringLiteral("o Número da Lei"),
                                      CampoOrgaoOficial::NumeroLei};
        if (o.ANOLEI.trimmed().isEmpty())
            return RecusaOrgaoOficial{kLeiObrigatoria + QStringLiteral("o Ano da Lei"),
                                      CampoOrgaoOficial::AnoLei};
        if (!o.DTLEI)
            return RecusaOrgaoOficial{kLeiObrigatoria + QStringLiteral("a Data da Lei"),
                                      CampoOrgaoOficial::DataLei};
    }
    return std::nullopt;
}

int gravarOrgaoOficial(db::Connection& conexao, const DadosOrgaoOficial& o, bool inserindo,
                       std::optional<int> entidadeLida) {
    db::Transaction tx = conexao.begin();
    int codigo = o.CODIGO;
    // Eleven values in the column order common to both statements; each branch adds its own keys
    // around them.
    const db::Params dados{valor(o.CODIF),     valor(o.NUMLIC),     valor(o.PROCLIC),
                           valor(o.TIPOORGAO), valor(o.DTINI),      valor(o.LEI),
                           valor(o.DTLEI),     valor(o.ANOLEI),     valor(o.OBS),
                           valor(o.DTBAIXA),   valor(o.MOTIVOBAIXA)};
    if (inserindo) {
        {
            // COALESCE makes an empty table yield 1, and the aggregate returns exactly one row.
            // The inner block ends the cursor before the INSERT runs.
            auto c = tx.query("SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM PR_ORGAOOFICIAL");
            c.next();
            codigo = static_cast<int>(c.integer(0));
        }
        db::Params p{valor(o.IDPESSOA), db::param(codigo)};
        p.insert(p.end(), dados.begin(), dados.end());
        tx.execute("INSERT INTO PR_ORGAOOFICIAL (IDPESSOA, CODIGO, CODIF, NUMLIC, PROCLIC,"
                   " TIPOORGAO, DTINI, LEI, DTLEI, ANOLEI, OBS, DTBAIXA, MOTIVOBAIXA)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   p);
    } else {
        db::Params p = dados;
        // The order follows the placeholders: new entity for SET, then code and old entity for
        // WHERE. Moving a body from entity 2 to 5 sets 5 where the entity is still 2.
        p.push_back(valor(o.IDPESSOA));
        p.push_back(db::param(codigo));
        p.push_back(valor(entidadeLida));
        tx.execute("UPDATE PR_ORGAOOFICIAL SET CODIF = ?, NUMLIC = ?, PROCLIC = ?, TIPOORGAO = ?,"
                   " DTINI = ?, LEI = ?, DTLEI = ?, ANOLEI = ?, OBS = ?, DTBAIXA = ?,"
                   " MOTIVOBAIXA = ?, IDPESSOA = ? WHERE CODIGO = ?"
                   " AND IDPESSOA IS NOT DISTINCT FROM ?",
                   p);
    }
    tx.commit();
    return codigo;
}

void excluirOrgaoOficial(db::Connection& conexao, const DadosOrgaoOficial& o) {
    db::Transaction tx = conexao.begin();
    // With a plain "=", a body without an entity would match no row, since NULL = NULL is not true
    // in SQL.
    tx.execute("DELETE FROM PR_ORGAOOFICIAL WHERE CODIGO = ? AND IDPESSOA IS NOT DISTINCT FROM ?",
               {db::param(o.CODIGO), valor(o.IDPESSOA)});
    tx.commit();
}

std::optional<QString> nomeFornecedor(db::Connection& conexao, const QString& codigo) {
    const auto n = numero(codigo);
    if (!n) return std::nullopt;
    auto c = conexao.query("SELECT NOME FROM DESFOR WHERE CODIF = ?", {db::param(*n)});
    if (!c.next()) return std::nullopt;
    return texto(c, 0);
}

std::optional<int> situacaoLicitacao(db::Connection& conexao, const QString& processo) {
    const QString p = processo.trimmed();
    // A lone "/" counts as no process number, so no query is made for it.
    if (p.isEmpty() || p == QLatin1String("/")) return std::nullopt;
    auto c = conexao.query("SELECT COMP FROM CADLIC WHERE PROCLIC = ?", {valor(p)});
    if (!c.next()) return std::nullopt;
    // A tender found with a NULL COMP answers 0, which keeps an empty result for "no such tender".
    return inteiro(c, 0).value_or(0);
}

} // namespace kavro::cadastros
