/*
 * Reads the assets through the window's filters, judges the classification of each one and changes
 * the type of a single asset in the database. Reading fills the raw columns first and then derives
 * the classification, on which the situation, the range and the notice all depend. After a change
 * is written, the asset in memory still holds the old type until aplicarTipo is called with the
 * detailing the change returned.
 */
#include "modules/patrimonio/alteracao_bem.h"

#include "shell/apperror.h"
#include "shell/cp1252.h"

namespace kavro::patrimonio {
namespace {

std::optional<int> inteiro(db::Cursor& c, int i) {
    if (c.isNull(i)) return std::nullopt;
    return static_cast<int>(c.integer(i));
}

// A missing code becomes "", not "0", so the classification can tell it from a real zero.
std::string textoDetalhamento(const std::optional<int>& d) {
    return d ? std::to_string(*d) : std::string();
}

// Needs origin, account and detailing already filled in; call it again whenever one of them
// changes, since the result is stored.
void classificar(BemCadastro& b) {
    b.classificacao = classificarBem(b.origem.toStdString(), b.conta.toStdString(),
                                     textoDetalhamento(b.detalhamento));
}

} // namespace

std::vector<BemCadastro> lerBensCadastro(db::Connection& conexao, const FiltroBem& filtro) {
    // The account must be one of the court's chart; the type may be missing (left join), so
    // that an asset without one can still be given one here.
    std::string sql =
        "SELECT P.CODIGO_PAT, P.CODIGO_TIP_PAT, T.CODIGO_TCE_TIP, P.CODIGO_CPL_PAT,"
        " P.CODIGO_GRU_PAT, P.CHAPA_PAT, P.DATAE_PAT, P.SEQ_TCE, P.DISCR_PAT, P.ORIG_PAT"
        " FROM PT_CADPAT P JOIN CONPLA_TCE C ON C.BALCO = P.CODIGO_CPL_PAT"
        " LEFT JOIN PT_CADTIP T ON T.CODIGO_TIP = P.CODIGO_TIP_PAT WHERE 1 = 1";
    // Each condition appends its question mark and its parameter together; keep the pairs in step,
    // because binding goes by position.
    db::Params p;
    if (!filtro.descricao.trimmed().isEmpty()) {
        // CONTAINING takes "%" and "_" as ordinary characters, unlike the LIKE on the account
        // below.
        sql += " AND UPPER(P.DISCR_PAT COLLATE WIN_PTBR) CONTAINING"
               " UPPER(CAST(? AS VARCHAR(500) CHARACTER SET WIN1252) COLLATE WIN_PTBR)";
        p.emplace_back(toCp1252(filtro.descricao.trimmed()));
    }
    if (!filtro.conta.trimmed().isEmpty()) {
        sql += " AND P.CODIGO_CPL_PAT LIKE CAST(? AS VARCHAR(40))";
        // "1231" becomes "1231%"; a typed "1231%" becomes "1231%%", which matches the same
        // accounts.
        p.emplace_back(toCp1252(filtro.conta.trimmed()) + "%");
    }
    if (filtro.ano != 0) {
        // An asset without an acquisition date gives NULL here and drops out once a year or month
        // is chosen.
        sql += " AND EXTRACT(YEAR FROM P.DATAE_PAT) = ?";
        p.emplace_back(std::int64_t{filtro.ano});
    }
    if (filtro.mes != 0) {
        sql += " AND EXTRACT(MONTH FROM P.DATAE_PAT) = ?";
        p.emplace_back(std::int64_t{filtro.mes});
    }
    // Tested for presence and not against 0, so group 0 is a real filter, unlike year and month.
    if (filtro.grupo) {
        sql += " AND P.CODIGO_GRU_PAT = ?";
        p.emplace_back(std::int64_t{*filtro.grupo});
    }
    if (!filtro.chapa.trimmed().isEmpty()) {
        sql += " AND TRIM(P.CHAPA_PAT) = CAST(? AS VARCHAR(20))";
        p.emplace_back(toCp1252(filtro.chapa.trimmed()));
    }
    sql += " ORDER BY P.CODIGO_PAT";
    const std::string categoria = filtro.categoria.trimmed().toStdString();
    std::vector<BemCadastro> r;
    for (auto c = conexao.query(sql, p); c.next();) {
        BemCadastro b;
        b.codigo = static_cast<int>(c.integer(0));
        b.tipo = inteiro(c, 1);
        b.detalhamento = inteiro(c, 2);
        b.conta = fromCp1252(c.text(3)).trimmed();
        b.grupo = inteiro(c, 4);
        b.chapa = fromCp1252(c.text(5)).trimmed();
        if (!c.isNull(6)) b.aquisicao = c.date(6);
        b.seqTce = inteiro(c, 7);
        b.descricao = fromCp1252(c.text(8)).trimmed();
        b.origem = fromCp1252(c.text(9)).trimmed();
        classificar(b);
        // The category is worked out here, not kept by the suite.
        if (!categoria.empty() && b.classificacao.categoria != categoria) continue;
        r.push_back(std::move(b));
    }
    return r;
}

std::vector<int> anosDeAquisicao(db::Connection& conexao) {
    std::vector<int> anos;
    for (auto c = conexao.query("SELECT DISTINCT EXTRACT(YEAR FROM DATAE_PAT) FROM PT_CADPAT"
                                " WHERE DATAE_PAT IS NOT NULL ORDER BY 1 DESC");
         c.next();)
        anos.push_back(static_cast<int>(c.integer(0)));
    return anos;
}

SituacaoBem situacaoBem(const BemCadastro& bem, const TabelaAgrupamentoBem& agrupamento) {
    const ClassificacaoBem& k = bem.classificacao;
    if (k.categoria.empty()) return SituacaoBem::SemCategoria;
    // Reached only with a category. If the table is not loaded, the test is skipped and the asset
    // counts as valid.
    if (agrupamento.carregada() &&
        !agrupamento.contem(k.natureza, k.categoria, k.detalhamento, k.utilizacao))
        return SituacaoBem::AgrupamentoInvalido;
    return SituacaoBem::Valida;
}

std::optional<std::pair<int, int>> faixaDoBem(const BemCadastro& bem,
                                              const TabelaAgrupamentoBem& agrupamento) {
    return agrupamento.faixaDetalhamento(bem.classificacao.natureza, bem.classificacao.categoria);
}

AvisoBem avisoDoBem(const BemCadastro& bem, const TabelaAgrupamentoBem& agrupamento) {
    if (bem.classificacao.categoria.empty())
        return {QStringLiteral("AVISO: A Conta Contábil do Bem não existe no quadro "
                               "ContaContabilXTipoCategoriaBem de relacionamento do TCE."),
                true};
    const auto faixa = faixaDoBem(bem, agrupamento);
    if (!faixa) return {};
    // Both ends are accepted: with a range of 10 to 19, the codes 9 and 20 and a missing code are
    // red, 10 and 19 are not. The text is returned either way; only the colour changes.
    const bool fora =
        !bem.detalhamento || *bem.detalhamento < faixa->first || *bem.detalhamento > faixa->second;
    return {QStringLiteral("AVISO: O Tipo de Detalhamento relacionado ao Tipo de Bem KOLV deve "
                           "ser de ") +
                QString::number(faixa->first) + QStringLiteral(" até ") +
                QString::number(faixa->second),
            fora};
}

// The result starts as Gravada, so each path that writes nothing has to set another one. Database
// errors do not leave this method as exceptions: they come back as Recusada with their text.
AlteracaoTipo alterarTipoBem(db::Connection& conexao, int codigoBem, int tipo) {
    AlteracaoTipo r;
    try {
        db::Transaction tx = conexao.begin();
        auto c = tx.query("SELECT CODIGO_TCE_TIP FROM PT_CADTIP WHERE CODIGO_TIP = ?",
                          {std::int64_t{tipo}});
        if (!c.next()) {
            r.resultado = AlteracaoTipo::Resultado::TipoInexistente;
            return r; // rolled back
        }
        // Copied out before the cursor is closed, to be handed back to the caller with the result.
        r.detalhamento = inteiro(c, 0);
        c.close();
        tx.execute("UPDATE PT_CADPAT SET CODIGO_TIP_PAT = ? WHERE CODIGO_PAT = ?",
                   {std::int64_t{tipo}, std::int64_t{codigoBem}});
        tx.commit();
    } catch (const std::exception& e) {
        r.resultado = AlteracaoTipo::Resultado::Recusada;
        // The detailing may have been read before the UPDATE or the commit failed; it is cleared
        // because the asset keeps its old type.
        r.detalhamento.reset();
        r.erro = textoDoErro(e);
    }
    return r;
}

// Changes only the object in memory. Without the new classification, situacaoBem and avisoDoBem
// would still judge the old detailing.
void aplicarTipo(BemCadastro& bem, int tipo, std::optional<int> detalhamento) {
    bem.tipo = tipo;
    bem.detalhamento = detalhamento;
    classificar(bem);
}

} // namespace kavro::patrimonio
