/*
 * Lays the ground rows of the demo: the script version, the client's parameters and its three
 * entities in an exercise database, and three budget events in the chart database. The two fillers
 * share only the text conversion, and each commits a transaction of its own on the connection it
 * is given.
 */
#include "db/demo/demo.h"

#include "shell/cp1252.h"

namespace kavro::demo {
namespace {

// Accented literals must pass through here, since the source is UTF-8 and the rows hold CP1252;
// plain ASCII codes go in directly.
std::string t(const char* utf8) {
    return utf8ToCp1252(utf8);
}

} // namespace

// Client parameters and the three entities of Vila Esperança do Sul.
void preencherExercicio(const DemoContexto& ctx) {
    auto& c = ctx.conexao;
    db::Transaction tx = c.begin();
    tx.execute("INSERT INTO VERSAO (NROSCRIPT) VALUES (16120)");
    tx.execute("INSERT INTO CADCLI (DB, CLNT1, ENDERE, CGC, EST, CID, CIDADE_IBGE, MEXER, "
               "EMPRESA, CICLO_PPA, PCASP, SEMXML, CARREGA_XML, CONTROLE_RESERVA, ORDCRE) "
               "VALUES (0, ?, ?, ?, 'PR', ?, '4128999', ?, 1, 2022, 'S', 'N', 'N', 'N', 'N')",
               {t("MUNICÍPIO DE VILA ESPERANÇA DO SUL"), t("PRAÇA DA MATRIZ, 100 - CENTRO"),
                std::string("76.543.210/0001-91"), t("VILA ESPERANÇA DO SUL"),
                std::to_string(ctx.ano)});
    // Entity 1, the city hall, is the one that other fillers select by number: preencherContratos
    // updates its row to name the accountant, which would change nothing if this row were not
    // there yet.
    auto entidade = tx.prepare("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, CODAUDESP, TIPO, "
                               "PODER, CGC) VALUES (?, 0, ?, ?, ?, ?, ?)");
    entidade.execute({std::int64_t{1}, t("PREFEITURA MUNICIPAL DE VILA ESPERANÇA DO SUL"),
                      std::string("0009101"), std::int64_t{1}, std::string("1"),
                      std::string("76.543.210/0001-91")});
    entidade.execute({std::int64_t{2}, t("CÂMARA MUNICIPAL DE VILA ESPERANÇA DO SUL"),
                      std::string("0009102"), std::int64_t{2}, std::string("2"),
                      std::string("01.234.567/0001-95")});
    entidade.execute({std::int64_t{3}, t("FUNDO MUNICIPAL DE SAÚDE"), std::string("0009103"),
                      std::int64_t{3}, std::string("1"), std::string("11.222.333/0001-81")});
    tx.commit();
}

void preencherPcasp(db::Connection& c, const DemoOptions&) {
    db::Transaction tx = c.begin();
    // The events 100, 200 and 300 are the ones preencherDiario gives in turn to its monthly
    // journal entries, so a change of code here has to be made there too.
    auto ev = tx.prepare("INSERT INTO EVENTO (UF, ANO, EVENTO, EVENTO_TCE, CODIGOAUDESP, "
                         "DESCRICAO) VALUES ('PR', ?, ?, ?, ?, ?)");
    ev.execute({std::int64_t{2024}, std::string("100"), std::string("1001"), std::string("1001000"),
                t("Empenho da despesa orçamentária")});
    ev.execute({std::int64_t{2024}, std::string("200"), std::string("2001"), std::string("2001000"),
                t("Liquidação da despesa")});
    ev.execute({std::int64_t{2024}, std::string("300"), std::string("3001"), std::string("3001000"),
                t("Pagamento da despesa")});
    tx.commit();
}

} // namespace kavro::demo
