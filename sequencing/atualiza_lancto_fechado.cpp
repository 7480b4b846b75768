#include "sequencing/atualiza_lancto_fechado.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace kavro::seq {

namespace {

// The entity's entries and, of every entity, those of the budget-control accounts. The
// condition is kept as the journal has always been grouped: AND binds before OR, so a
// "61111" entry counts whatever its entity (even one without court code).
constexpr std::string_view kEntradasDoMes =
    " EXISTS (SELECT 1 FROM TABEMPRESA Z WHERE Z.EMPRESA = A.UG AND (Z.CODAUDESP = ? OR "
    "(Z.CODAUDESP <> ? AND A.BALCO LIKE '511%' OR A.BALCO LIKE '61111%'))) "
    "AND EXTRACT(YEAR FROM A.DATAE) = ? AND EXTRACT(MONTH FROM A.DATAE) = ?";

void reservarDiario(db::Transaction& tx, std::string_view ano) {
    try {
        tx.execute("UPDATE OR INSERT INTO PR_ATUALIZA_EXECUCAO (IDPESSOA, ANO, ROTINA, INICIO) "
                   "VALUES (?, ?, 'ATUALIZA_LANCTO_FECHADO', CURRENT_TIMESTAMP) "
                   "MATCHING (IDPESSOA, ANO)",
                   {std::string(kExecucaoDiario), std::string(ano)});
    } catch (const db::DbError&) {
        throw AtualizacaoConcorrente(
            "Outra atualização da sequência de fechamento do Diário Contabilidade estava em "
            "andamento. Nada foi alterado por esta; execute a atualização novamente.");
    }
}

// One wait display: "CRIAR" and "ZERAR" now, "DESTRUIR" however the step ends.
class Aguarde {
public:
    Aguarde(ProgressSink& p, const QString& texto) : p_(p) {
        p_.criar(kTituloLanctoFechado, texto);
        p_.zerar();
    }
    ~Aguarde() { p_.destruir(); }
    Aguarde(const Aguarde&) = delete;
    Aguarde& operator=(const Aguarde&) = delete;

private:
    ProgressSink& p_;
};

// What makes two consecutive entries one group; NULLs compare equal.
using Grupo = std::tuple<std::optional<std::string>, std::optional<db::Date>, std::int64_t>;

} // namespace

ResultadoFechamento ATUALIZA_LANCTO_FECHADO(const ContextoRotina& ctx) {
    const std::int64_t ano = std::stoll(ctx.ano), mes = std::stoll(ctx.mes);
    const db::Params filtro{ctx.idpessoa, ctx.idpessoa, ano, mes};
    ResultadoFechamento res;
    ProgressSink& progresso = ctx.progresso;

    auto tx = ctx.conexao.begin();
    reservarEntidade(tx, ctx.idpessoa, ctx.ano, "ATUALIZA_LANCTO_FECHADO");
    reservarDiario(tx, ctx.ano);

    {
        Aguarde aguarde(progresso, kAguardeLimpandoFechado);
        res.limpas = static_cast<std::int64_t>(tx.execute(
            "UPDATE CONDIA_TCE A SET A.SEQ_SAGRES = NULL WHERE A.SEQ_SAGRES IS NOT NULL AND" +
                std::string(kEntradasDoMes),
            filtro));
    }

    Aguarde aguarde(progresso, kAguardeNumerandoFechado);
    std::int64_t n = 0;
    {
        auto c = tx.query("SELECT COALESCE(MAX(SEQ_SAGRES), 0) FROM CONDIA_TCE");
        n = c.next() ? c.integer(0) : 0;
    }
    struct Linha {
        std::int64_t sequencia;
        Grupo grupo;
    };
    std::vector<Linha> linhas;
    {
        // Only kind 2 is taken; the kind stays in the key as the journal defines a group.
        auto c = tx.query("SELECT A.SEQUENCIA, A.EVENTO, A.DATAE, CASE WHEN A.IE IN (0, 1) "
                          "THEN 1 WHEN A.IE BETWEEN 2 AND 29 THEN 2 WHEN A.IE > 30 THEN 3 END "
                          "AS TIPO FROM CONDIA_TCE A INNER JOIN CONPLA_TCE P ON P.BALCO = A.BALCO "
                          "WHERE A.SEQ_SAGRES IS NULL AND A.IE BETWEEN 2 AND 29 AND" +
                              std::string(kEntradasDoMes) + " ORDER BY 2, 3, 4, 1",
                          filtro);
        while (c.next())
            linhas.push_back(
                {c.integer(0),
                 Grupo{c.isNull(1) ? std::nullopt : std::optional<std::string>(c.text(1)),
                       c.isNull(2) ? std::nullopt : std::optional<db::Date>(c.date(2)),
                       c.integer(3)}});
    }
    progresso.total(static_cast<long long>(linhas.size()));
    auto gravar = tx.prepare("UPDATE CONDIA_TCE SET SEQ_SAGRES = ? WHERE SEQUENCIA = ?");
    const Grupo* anterior = nullptr;
    for (const auto& l : linhas) {
        if (!anterior || l.grupo != *anterior) {
            ++n;
            if (res.grupos++ == 0) res.primeiro = n;
        }
        anterior = &l.grupo;
        gravar.execute({n, l.sequencia});
        progresso.inc();
        progresso.processEvents();
    }
    res.linhas = static_cast<std::int64_t>(linhas.size());
    tx.commit();
    return res;
}

} // namespace kavro::seq
