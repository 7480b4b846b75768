/*
 * Loads and saves what a user edits about registered acts, and supplies the search that narrows
 * the list of acts. Edits are gathered in an AlteracoesLeiAto and applied together by
 * gravarLeiAto, which checks the publications first and then writes marks, deletions and
 * publications in that order. Publications refer to an act by its CODIGO, while the marks are
 * written by PK_PR_LEIATO, so the two keys must not be mixed. Database text is Windows-1252 and is
 * converted where it becomes a QString; the filter compares it unconverted.
 */
#include "modules/cadastros/leiato_edicao.h"
#include "shell/util_texto.h"

#include "modules/cadastros/valores_cadastro.h"
#include "shell/cp1252.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace kavro::cadastros {

using namespace valores;

namespace {

// Pads but never cuts: 3 with three digits gives "003", and 1234 stays "1234".
QString codigoComZeros(int codigo, int digitos) {
    return QString::number(codigo).rightJustified(digitos, QLatin1Char('0'));
}

} // namespace

std::vector<PublicacaoLeiAto> carregarPublicacoes(db::Connection& conexao, int codLeiAto) {
    std::vector<PublicacaoLeiAto> r;
    // The left joins keep a publication whose body or supplier no longer exists; it is listed with
    // its code and no usable name.
    auto c = conexao.query(
        "SELECT P.PK_PR_PUBLICACAO_ORGAO_OFICIAL, P.CODIGO, P.IDPESSOA, P.COD_LEIATO, P.DT_PUBL,"
        " P.COD_ORGAO, F.NOME FROM PR_PUBLICACAO_ORGAO_OFICIAL P"
        " LEFT JOIN PR_ORGAOOFICIAL O ON O.CODIGO = P.COD_ORGAO"
        " LEFT JOIN DESFOR F ON F.CODIF = O.CODIF"
        " WHERE P.COD_LEIATO = ? ORDER BY P.PK_PR_PUBLICACAO_ORGAO_OFICIAL",
        {db::param(codLeiAto)});
    while (c.next()) {
        PublicacaoLeiAto p;
        p.PK_PR_PUBLICACAO_ORGAO_OFICIAL = c.integer(0);
        p.CODIGO = static_cast<int>(c.integer(1));
        p.IDPESSOA = inteiro(c, 2);
        p.COD_LEIATO = static_cast<int>(c.integer(3));
        if (!c.isNull(4)) p.DT_PUBL = c.date(4);
        p.COD_ORGAO = inteiro(c, 5);
        p.NOME = fromCp1252(util::Aparado(c.text(6)));
        r.push_back(std::move(p));
    }
    return r;
}

std::optional<OrgaoOficial> localizarOrgaoOficial(db::Connection& conexao, int codigo) {
    auto c = conexao.query("SELECT O.CODIGO, O.IDPESSOA, F.NOME FROM PR_ORGAOOFICIAL O"
                           " LEFT JOIN DESFOR F ON F.CODIF = O.CODIF WHERE O.CODIGO = ?",
                           {db::param(codigo)});
    if (!c.next()) return std::nullopt;
    OrgaoOficial o;
    o.CODIGO = static_cast<int>(c.integer(0));
    o.IDPESSOA = inteiro(c, 1);
    o.NOME = fromCp1252(util::Aparado(c.text(2)));
    return o;
}

// Only the presence of the body and a valid date are checked. Whether the body exists is not, so a
// caller that needs this asks localizarOrgaoOficial first.
std::optional<QString> recusaPublicacao(const PublicacaoLeiAto& p) {
    if (!p.COD_ORGAO)
        return QStringLiteral("Informe o código do Órgão Oficial!\rO Cadastro fica em KAVRO >> "
                              "Módulo Cadastros >> Órgão Oficial");
    if (!p.DT_PUBL || !p.DT_PUBL->isValid())
        return QStringLiteral("Informe a Data de Publicação!\rO Cadastro fica em KAVRO >> "
                              "Módulo Cadastros >> Órgão Oficial");
    return std::nullopt;
}

void gravarLeiAto(db::Connection& conexao, int db, const AlteracoesLeiAto& alteracoes) {
    for (const auto& p : alteracoes.publicacoes)
        if (const auto recusa = recusaPublicacao(p))
            throw std::invalid_argument(recusa->toStdString());

    db::Transaction tx = conexao.begin();
    if (!alteracoes.atos.empty()) {
        auto marcar = tx.prepare(
            "UPDATE PR_LEIATO SET ENVIADO_TCE = ?, EXCLUIDO_SIMAM = ? WHERE PK_PR_LEIATO = ?");
        for (const auto& a : alteracoes.atos)
            marcar.execute({valor(a.ENVIADO_TCE), valor(a.EXCLUIDO_SIMAM), a.PK_PR_LEIATO});
    }
    // Deletions run before the inserts and updates. A key found in both lists is therefore
    // deleted, and its update then matches no row.
    if (!alteracoes.publicacoesExcluidas.empty()) {
        auto excluir = tx.prepare(
            "DELETE FROM PR_PUBLICACAO_ORGAO_OFICIAL WHERE PK_PR_PUBLICACAO_ORGAO_OFICIAL = ?");
        for (const auto pk : alteracoes.publicacoesExcluidas)
            excluir.execute({pk});
    }
    if (!alteracoes.publicacoes.empty()) {
        // Provisional keys go below every key the table holds, so that two new rows, or a new
        // row and one left by a refresh, never meet.
        std::int64_t proxima = -1;
        {
            // Read inside the transaction and after the deletions. A lowest key of -4 gives min(0,
            // -4) - 1 = -5, a lowest key of 20 gives -1, and an empty table keeps -1. The result
            // is always negative, so it cannot be 0, which marks a new row.
            auto c = tx.query("SELECT MIN(PK_PR_PUBLICACAO_ORGAO_OFICIAL) FROM "
                              "PR_PUBLICACAO_ORGAO_OFICIAL");
            if (c.next() && !c.isNull(0)) proxima = std::min<std::int64_t>(0, c.integer(0)) - 1;
        }
        auto inserir = tx.prepare(
            "INSERT INTO PR_PUBLICACAO_ORGAO_OFICIAL (CODIGO, PK_PR_PUBLICACAO_ORGAO_OFICIAL, DB,"
            " IDPESSOA, COD_LEIATO, DT_PUBL, COD_ORGAO) VALUES (0, ?, ?, ?, ?, ?, ?)");
        // The body's court code follows the body: a publication moved to another body must
        // not keep the code of the first one.
        auto atualizar = tx.prepare(
            "UPDATE PR_PUBLICACAO_ORGAO_OFICIAL SET CODIGO = ?, COD_LEIATO = ?, DT_PUBL = ?,"
            " COD_ORGAO = ?, IDPESSOA = ? WHERE PK_PR_PUBLICACAO_ORGAO_OFICIAL = ?");
        for (const auto& p : alteracoes.publicacoes) {
            // Key 0 means the row is not in the table yet. The decrement gives each further new
            // row its own key, such as -5 and then -6. The caller's list is const and does not
            // receive these keys, so it must load the publications again before editing them, or a
            // second save would insert them twice.
            if (p.PK_PR_PUBLICACAO_ORGAO_OFICIAL == 0) {
                inserir.execute({proxima--, db::param(db), valor(p.IDPESSOA),
                                 db::param(p.COD_LEIATO), valor(p.DT_PUBL), valor(p.COD_ORGAO)});
            } else {
                atualizar.execute({db::param(p.CODIGO), db::param(p.COD_LEIATO), valor(p.DT_PUBL),
                                   valor(p.COD_ORGAO), valor(p.IDPESSOA),
                                   p.PK_PR_PUBLICACAO_ORGAO_OFICIAL});
            }
        }
    }
    tx.commit();
}

// The parameter is the act's CODIGO, the value publications hold in COD_LEIATO, and not its
// PK_PR_LEIATO.
void excluirLeiAto(db::Connection& conexao, int codigo) {
    db::Transaction tx = conexao.begin();
    tx.execute("DELETE FROM PR_PUBLICACAO_ORGAO_OFICIAL WHERE COD_LEIATO = ?", {db::param(codigo)});
    tx.execute("DELETE FROM PR_LEIATO WHERE CODIGO = ?", {db::param(codigo)});
    tx.commit();
}

bool FiltroLeiAto::aceita(const AtoLei& a) const {
    // A criterion that is set also rejects an act without that code, since an empty optional
    // differs from any value.
    if (TIPO_COD && a.TIPO_COD != TIPO_COD) return false;
    if (ESCOPO_COD && a.ESCOPO_COD != ESCOPO_COD) return false;
    // Only the criterion is trimmed here; the act's own text is compared as it stands. A blank
    // criterion accepts every act.
    if (!util::Aparado(TB).empty() && a.TB != util::Aparado(TB)) return false;
    // The code is compared as text, so "7" finds code 7 but "007" does not.
    if (!util::Aparado(KOLV_CODIGO).empty() &&
        (!a.KOLV_CODIGO || std::to_string(*a.KOLV_CODIGO) != util::Aparado(KOLV_CODIGO)))
        return false;
    if (!util::Aparado(KOLV_LEIATO).empty() && a.KOLV_LEIATO != util::Aparado(KOLV_LEIATO))
        return false;
    return true;
}

OpcoesFiltroLeiAto ATUALIZA_COMBOS(const RegistroLeiAto& registro) {
    const QString todos = QStringLiteral("Todos");
    // The maps remove duplicates and sort by code. emplace keeps the first entry, so when two acts
    // give different texts for one code, the text of the earlier act is shown.
    std::map<int, std::string> tipos, escopos;
    std::map<std::string, std::string> cadastros; // by tag
    for (const auto& a : registro.atos()) {
        if (a.TIPO_COD) tipos.emplace(*a.TIPO_COD, a.TIPO);
        if (a.ESCOPO_COD) escopos.emplace(*a.ESCOPO_COD, a.ESCOPO);
        if (!a.TB.empty()) cadastros.emplace(a.TB, a.KOLV_CAD);
    }
    OpcoesFiltroLeiAto r;
    r.tipos << todos;
    for (const auto& [codigo, texto] : tipos)
        r.tipos << codigoComZeros(codigo, 3) + QStringLiteral(" - ") + fromCp1252(texto);
    r.escopos << todos;
    for (const auto& [codigo, texto] : escopos)
        r.escopos << codigoComZeros(codigo, 2) + QStringLiteral(" - ") + fromCp1252(texto);
    // The tag "T" is no wildcard for FiltroLeiAto::aceita, where only a blank TB means no
    // criterion; the caller has to translate it.
    r.cadastros.emplace_back(todos, QStringLiteral("T"));
    for (const auto& [tb, rotulo] : cadastros)
        r.cadastros.emplace_back(fromCp1252(rotulo), fromCp1252(tb));
    return r;
}

std::optional<int> codigoDaOpcao(const QString& opcao, int digitos) {
    bool ok = false;
    const int v = opcao.left(digitos).trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace kavro::cadastros
