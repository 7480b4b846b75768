// The winners' lot check outside a run: exactly the rows the file would write, a lot that is
// not a number is a finding, never a failed conversion.

#include "engine/achados.h"
#include "modules/licitacoes/vencedorlicitacao_incon.h"
#include "shell/cp1252.h"
#include "tests/support/arquivos.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kavro;
using namespace kavro::licitacoes;

namespace {

TEST(VencedorLicitacao, LoteNumerico) {
    for (const char* lote : {"1", "12", "007"})
        EXPECT_TRUE(loteNumerico(lote)) << lote;
    for (const char* lote : {"", "12A", "a", " 3", "3 ", "1.2", "-1"})
        EXPECT_FALSE(loteNumerico(lote)) << lote;
}

TEST(VencedorLicitacao, OsLotesDasLinhasDoArquivoSemGerarNada) {
    test::TestDatabase database;
    auto c = database.connection();
    const auto golden = std::filesystem::path(KAVRO_SOURCE_DIR) / "tests" / "golden";
    db::runScript(*c, utf8ToCp1252(test::bytesOf(golden / "base.sql")));
    db::runScript(*c, utf8ToCp1252(test::bytesOf(golden / "comum" / "licitacoes.sql")));
    engine::ContextoRemessa contexto{"0001234", 1, 3};
    contexto.exercicio = 2024;

    auto verificar = [&](engine::LogErros& log) {
        db::Transaction tx = c->begin(db::TxMode::ReadCommitted);
        engine::AchadosArquivo achados(log, "VencedorLicitacao", nullptr);
        return VencedorLicitacao_INCON(tx, contexto, achados);
    };
    // 505's lot "B" is not among the month's rows: nothing to say.
    engine::LogErros log;
    EXPECT_FALSE(verificar(log));
    EXPECT_TRUE(log.vazio());

    // The second item of 501 is won and placed second: both of its rows are told.
    c->execute("UPDATE CADPROLIC SET LOTELIC = ' 3' WHERE NUMLIC = 501 AND ITEM = 2");
    EXPECT_TRUE(verificar(log));
    ASSERT_EQ(log.linhas().size(), 2u);
    EXPECT_EQ(log.linhas()[0].LINHA, 4);
    EXPECT_EQ(log.linhas()[1].LINHA, 5);
    EXPECT_EQ(log.linhas()[0].DESCRICAO,
              QStringLiteral("CAMPO \"NÚMERO DO LOTE\" NÃO PODE SER DIFERENTE DE NÚMERO"));
    EXPECT_EQ(log.linhas()[0].RESOLVER,
              QStringLiteral("MÓDULO COMPRAS - CADASTRO DE LICITAÇÕES \r(LICITAÇÃO Nº 000005/24"
                             "\r MODALIDADE PREGÃO PRESENCIAL)"));
}

} // namespace
