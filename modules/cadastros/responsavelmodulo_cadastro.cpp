/*
 * Reads, checks, saves and deletes the rows of PR_RESPONSAVELMODULO, which are identified by
 * IDPESSOA and CODIGO together. A save is meant to be preceded by recusaResponsavel, since
 * gravarResponsavel itself checks nothing; the refusal names the field at fault and may carry a
 * replacement code. Database errors are not caught here and reach the caller.
 */
#include "modules/cadastros/responsavelmodulo_cadastro.h"

#include "modules/cadastros/valores_cadastro.h"

namespace kavro::cadastros {
namespace {

using namespace valores;

// Title shared by the refusals, except the one for a missing CODIF, which passes an empty title.
const QString kAviso = QStringLiteral("Aviso");

} // namespace

// Position carries the meaning: the code is the index plus one, so "Contábil" at index 2 is module
// 3. Do not sort or insert in the middle. The list is built once and returned by reference.
const QStringList& modulosResponsavel() {
    static const QStringList m{
        QStringLiteral("Tabelas Cadastrais"), QStringLiteral("Planejamento e Orçamento"),
        QStringLiteral("Contábil"),           QStringLiteral("Tesouraria"),
        QStringLiteral("Licitação"),          QStringLiteral("Contrato"),
        QStringLiteral("Controle Interno"),   QStringLiteral("Patrimônio"),
        QStringLiteral("Folha de Pagamento"), QStringLiteral("Tributário"),
        QStringLiteral("Obras Públicas")};
    return m;
}

// The LEFT JOIN keeps a responsible whose CODIF matches no DESFOR row; an inner join would hide it
// from the list. The fields are read by position, so the SELECT order and the indexes below go
// together.
std::vector<DadosResponsavelModulo> carregarResponsaveis(db::Connection& conexao) {
    std::vector<DadosResponsavelModulo> r;
    auto c = conexao.query(
        "SELECT A.IDPESSOA, A.CODIGO, A.TIPOMODULO, A.CODIF, B.NOME, A.TIPORESP, A.DATAINI,"
        " A.DTBAIXA, A.MOTIVO FROM PR_RESPONSAVELMODULO A LEFT JOIN DESFOR B ON B.CODIF = A.CODIF"
        " ORDER BY A.TIPOMODULO, A.IDPESSOA, A.CODIGO");
    while (c.next()) {
        DadosResponsavelModulo d;
        d.IDPESSOA = inteiro(c, 0);
        d.CODIGO = inteiro(c, 1);
        d.TIPOMODULO = inteiro(c, 2);
        d.CODIF = inteiro(c, 3);
        d.NOME = fromCp1252(c.text(4)).trimmed();
        d.TIPORESP = inteiro(c, 5);
        d.DATAINI = data(c, 6);
        d.DTBAIXA = data(c, 7);
        d.MOTIVO = fromCp1252(c.text(8)).trimmed();
        r.push_back(std::move(d));
    }
    return r;
}

// COALESCE turns the NULL that MAX gives on an empty table into 0, so the first code is 1. An
// aggregate without GROUP BY returns exactly one row, which is why the result of next() is not
// tested. Nothing is reserved by asking.
int proximoCodigoResponsavel(db::Connection& conexao) {
    auto c = conexao.query("SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM PR_RESPONSAVELMODULO");
    c.next();
    return static_cast<int>(c.integer(0));
}

std::optional<RecusaResponsavel> codigoEmUso(db::Connection& conexao,
                                             const DadosResponsavelModulo& r,
                                             std::optional<int> codigoLido) {
    // An unchanged code is not looked up, because the row would find itself. For a new row
    // codigoLido is empty and so differs from a filled CODIGO, and the query runs.
    if (!r.CODIGO || !r.IDPESSOA || r.CODIGO == codigoLido) return std::nullopt;
    auto c = conexao.query("SELECT 1 FROM PR_RESPONSAVELMODULO WHERE CODIGO = ? AND IDPESSOA = ?",
                           {db::param(*r.CODIGO), db::param(*r.IDPESSOA)});
    if (!c.next()) return std::nullopt;
    // The refusal brings the replacement along: if code 5 is taken and the highest over all
    // entities is 9, novoCodigo is 10.
    return RecusaResponsavel{QStringLiteral("Código já existente!\rO sistema vai atualizar o "
                                            "código para um valor disponível."),
                             kAviso, CampoResponsavel::Codigo, proximoCodigoResponsavel(conexao)};
}

// Stops at the first problem, so the user sees one message at a time. The code lookup comes last
// because it needs both CODIGO and IDPESSOA, and it spares the database a query while a required
// field is still missing.
std::optional<RecusaResponsavel> recusaResponsavel(db::Connection& conexao,
                                                   const DadosResponsavelModulo& r,
                                                   std::optional<int> codigoLido) {
    if (!r.CODIGO)
        return RecusaResponsavel{QStringLiteral("Campo Código não pode ser vazio"), kAviso,
                                 CampoResponsavel::Codigo, std::nullopt};
    if (!r.IDPESSOA)
        return RecusaResponsavel{QStringLiteral("Número da Entidade TCE não pode ser vazio."),
                                 kAviso, CampoResponsavel::Entidade, std::nullopt};
    if (!r.CODIF)
        return RecusaResponsavel{QStringLiteral("Campo do Responsável não pode ser vazio"),
                                 QString(), CampoResponsavel::Responsavel, std::nullopt};
    if (!r.TIPORESP)
        return RecusaResponsavel{QStringLiteral("Selecione o Tipo de Responsável pelo Módulo"),
                                 kAviso, CampoResponsavel::Tipo, std::nullopt};
    if (!r.DATAINI)
        return RecusaResponsavel{QStringLiteral("Data de Início não pode ser vazia."), kAviso,
                                 CampoResponsavel::DataInicio, std::nullopt};
    return codigoEmUso(conexao, r, codigoLido);
}

void gravarResponsavel(db::Connection& conexao, const DadosResponsavelModulo& r,
                       const DadosResponsavelModulo* lido) {
    db::Transaction tx = conexao.begin();
    // Both statements bind these eight values in this order. NOME is left out, as it belongs to
    // DESFOR.
    db::Params p{valor(r.IDPESSOA), valor(r.CODIGO),  valor(r.TIPOMODULO), valor(r.CODIF),
                 valor(r.TIPORESP), valor(r.DATAINI), valor(r.DTBAIXA),    valor(r.MOTIVO)};
    if (!lido) {
        tx.execute("INSERT INTO PR_RESPONSAVELMODULO (IDPESSOA, CODIGO, TIPOMODULO, CODIF,"
                   " TIPORESP, DATAINI, DTBAIXA, MOTIVO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   p);
    } else {
        // The key as it was read goes last, for the WHERE clause, so an edit may change the entity
        // or the code and still find its row.
        p.push_back(valor(lido->IDPESSOA));
        p.push_back(valor(lido->CODIGO));
        tx.execute("UPDATE PR_RESPONSAVELMODULO SET IDPESSOA = ?, CODIGO = ?, TIPOMODULO = ?,"
                   " CODIF = ?, TIPORESP = ?, DATAINI = ?, DTBAIXA = ?, MOTIVO = ?"
                   " WHERE IDPESSOA = ? AND CODIGO = ?",
                   p);
    }
    tx.commit();
}

// If the DELETE throws, commit is not reached and the transaction is rolled back as it goes out of
// scope.
void excluirResponsavel(db::Connection& conexao, const DadosResponsavelModulo& r) {
    db::Transaction tx = conexao.begin();
    tx.execute("DELETE FROM PR_RESPONSAVELMODULO WHERE IDPESSOA = ? AND CODIGO = ?",
               {valor(r.IDPESSOA), valor(r.CODIGO)});
    tx.commit();
}

} // namespace kavro::cadastros
