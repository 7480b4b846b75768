#include "db/demo/demo.h"

#include "shell/cp1252.h"

#include <vector>

namespace kavro::demo {
namespace {

using I = std::int64_t;

std::string t(const char* utf8) {
    return utf8ToCp1252(utf8);
}

// The next free code and key of the act registry: the acts of other areas are already there.
struct ProximoAto {
    I codigo;
    I chave;
};

ProximoAto proximoAto(db::Transaction& tx) {
    auto c = tx.query("SELECT COALESCE(MAX(CODIGO), 0) + 1, COALESCE(MIN(PK_PR_LEIATO), 0) - 1"
                      " FROM PR_LEIATO");
    c.next();
    return {c.integer(0), c.integer(1)};
}

} // namespace

// Budget alterations of the city hall: in March a decree under the additional-credit law 2101
// adds 15.000,00 to one appropriation and takes 10.000,00 from another, and a decree under the
// budget law adds 5.000,00 with a justification excluded from the limits; in June a decree adds
// from an excess of collection. Revenue forecasts are re-estimated in April. The budget law's
// authorisations for additional credits are sent in January. Decree numbers start at 101 so
// that they meet no other area's; act codes follow the registry's last.
void preencherAlteracoesOrcamento(const DemoContexto& ctx) {
    const int ano = ctx.ano;
    const std::string exercicio = std::to_string(ano);
    db::Transaction tx = ctx.conexao.begin();

    std::vector<std::pair<I, std::string>> fichas; // appropriation, project
    for (auto c = tx.query("SELECT FIRST 3 FICHA, PROJATIV FROM DESDIS WHERE EMPRESA = 1"
                           " AND EXTRA = 'N' AND VINCODIGO IS NOT NULL ORDER BY FICHA");
         c.next();)
        fichas.emplace_back(c.integer(0), c.text(1));
    if (fichas.size() < 3) throw DemoError("O orçamento de demonstração não tem fichas bastantes.");
    auto projeto = tx.prepare("UPDATE OR INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES (?, ?)"
                              " MATCHING (PROJATIV)");
    for (const auto& f : fichas)
        projeto.execute({f.second, t("AÇÃO DO ORÇAMENTO") + " " + f.second});

    auto decreto = tx.prepare("INSERT INTO CADDECRETO (DECRETO, LEI, DECRETONUM, DECRETOTIPO,"
                              " DTLEI, DATAPUB, DTLAN) VALUES (?, ?, ?, 'D', ?, ?, ?)");
    struct Decreto {
        I numero, lei, mes, dia;
    };
    const Decreto decretos[] = {{101, 2101, 3, 12}, {102, 2087, 3, 20}, {103, 2101, 6, 15}};
    for (const Decreto& d : decretos)
        decreto.execute({d.numero, d.lei, I{30} + d.numero % 100,
                         db::Date{ano, static_cast<int>(d.mes), static_cast<int>(d.dia)},
                         db::Date{ano, static_cast<int>(d.mes), static_cast<int>(d.dia) + 1},
                         db::Date{ano, static_cast<int>(d.mes), static_cast<int>(d.dia)}});

    // The registry as the act refresh leaves it: each decree's act, and the law behind the
    // decrees under a law other than the budget law.
    ProximoAto proximo = proximoAto(tx);
    auto ato = tx.prepare(
        "INSERT INTO PR_LEIATO (CODIGO, PK_PR_LEIATO, DB, KOLV_CODIGO, KOLV_LEIATO, KOLV_CAD, TB,"
        " TIPO, ESCOPO, TIPO_COD, ESCOPO_COD, DTLEI, ANOLEI, ANOINICIAL, EXCLUIDO_SIMAM)"
        " VALUES (?, ?, 0, ?, ?, ?, 'CADDECRETO', ?, ?, ?, 21, ?, ?, ?, 'N')");
    auto registrar = [&](const Decreto& d, bool lei) {
        ato.execute({proximo.codigo++, proximo.chave--, d.numero,
                     lei ? std::to_string(d.lei) : std::to_string(30 + d.numero % 100),
                     t("Suplementação"), t(lei ? "Lei Ordinária" : "Decreto"),
                     t("Créditos Adicionais"), I{lei ? 1 : 3},
                     db::Timestamp{db::Date{ano, static_cast<int>(d.mes), static_cast<int>(d.dia)}},
                     exercicio, exercicio});
    };
    for (const Decreto& d : decretos) {
        registrar(d, false);
        if (d.lei != 2087) registrar(d, true);
    }

    tx.execute(
        "INSERT INTO DESALD_EXCECAO_JUST (CODJUST, EXCLULIM, TIPOEXCLU) VALUES (901, 'S', 1)");
    auto autorizacao = tx.prepare(
        "INSERT INTO AUTORCAM (CODIGO, TIPOLEI, TIPOCREDITO, ARTIGO, AUTPERC, BASE_CALCULO,"
        " JUSTIFICATIVA, TIPOEXCLU) VALUES (?, 'LOA', 1, ?, ?, 1, ?, ?)");
    autorizacao.execute({I{1}, t("Art. 4º"), db::Decimal(2000, 2),
                         t("Abertura de créditos suplementares até 20% da despesa fixada."),
                         db::Param(db::Null{})});
    autorizacao.execute({I{2}, t("Art. 4º, § 2º"), db::Decimal(0, 2),
                         t("Os créditos suplementares à conta de operações de crédito\r\n"
                           "não se computam no limite."),
                         I{1}});

    auto alteracao = tx.prepare("INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, NLANC, DTLAN,"
                                " EXCECAO_JUST) VALUES (?, ?, ?, ?, ?, ?, ?)");
    const db::Param semJustificativa = db::Null{};
    alteracao.execute({fichas[0].first, I{101}, I{1}, db::Decimal(1500000, 2), I{9001},
                       db::Date{ano, 3, 12}, semJustificativa});
    alteracao.execute({fichas[1].first, I{101}, I{1}, db::Decimal(-1000000, 2), I{9002},
                       db::Date{ano, 3, 12}, semJustificativa});
    alteracao.execute({fichas[2].first, I{102}, I{1}, db::Decimal(500000, 2), I{9003},
                       db::Date{ano, 3, 20}, I{901}});
    alteracao.execute({fichas[2].first, I{103}, I{2}, db::Decimal(250000, 2), I{9004},
                       db::Date{ano, 6, 15}, semJustificativa});

    // Re-estimates of April of the revenue allocations the city hall collects on.
    auto reestimativa = tx.prepare(
        "INSERT INTO RECALP (FICHA, TIPO_TCE, VALOR, DTLAN) SELECT FICHA, ?, ?, ? FROM RECDIS"
        " WHERE FICHA = ? AND EMPRESA = 1");
    reestimativa.execute({I{1}, db::Decimal(1200000, 2), db::Date{ano, 4, 10}, I{1}});
    reestimativa.execute({I{2}, db::Decimal(-300000, 2), db::Date{ano, 4, 10}, I{2}});
    tx.commit();
}

} // namespace kavro::demo
