// The sent-data window's filters: what the clerk types is literal, only the condition's own
// wildcards (and the blank positions of the masked category) match any character.

#include "sequencing/envio_filtro.h"

#include <gtest/gtest.h>

using namespace kavro::seq;

namespace {

TEST(FiltroEnvio, OTextoDigitadoELiteralEOsCuringasSaoSoOsDaCondicao) {
    const std::vector<CampoFiltro> campos{
        {QStringLiteral("Descrição"), QStringLiteral("D"), TipoFiltro::Contem},
        {QStringLiteral("Código"), QStringLiteral("C"), TipoFiltro::ComecaCom},
        {QStringLiteral("Cód. Fornec."), QStringLiteral("N"), TipoFiltro::IgualNumero},
        {QStringLiteral("Conta Red."), QStringLiteral("T"), TipoFiltro::IgualTexto},
        {QStringLiteral("Categoria"), QStringLiteral("M"), TipoFiltro::Mascarado,
         QStringLiteral("9.9.99.99.99")},
    };
    struct Caso {
        int campo;
        const char* digitado;
        const char* valor;
        bool casa;
    };
    const Caso casos[] = {
        {0, "CAIXA", "BANCO E CAIXA GERAL", true},
        {0, "caixa", "CAIXA", false}, // as the database's LIKE: case counts
        {0, "D'ÁGUA", "FORNECEDOR D'ÁGUA", true},
        {0, "'", "CAIXA", false},
        {0, "%", "CAIXA", false}, // a percent sign typed is no wildcard
        {0, "100%", "BANCOS 100%", true},
        {0, "_", "CAIXA", false},
        {0, "' OR ''='", "CAIXA", false},
        {1, "1.1", "1.1.2.1", true},
        {1, "1.1", "2.1.1.1", false},
        {1, "1_1", "101.5", false}, // an underscore typed is no wildcard either
        {1, "1_1", "1_1.9", true},
        {1, "1.1%", "1.1.2.1", false},
        {2, "101", "101", true},
        {2, "0101", "101", true},
        {2, "101' OR '1'='1", "101", false}, // no number: no row
        {2, "10", "101", false},
        {3, "7", "7", true},
        {3, "7", "17", false},
        {3, "7 OR 1=1", "7", false},
        {4, "3.1.  .  .  ", "3.1.90.11.00", true}, // the first levels typed
        {4, "3.1.  .  .  ", "3.3.90.30.00", false},
        {4, "3. .90.  .  ", "3.3.90.30.00", true}, // an untyped position holds anything
        {4, "3. .90.  .  ", "3.1.91.13.00", false},
        {4, "3.1.9 .  .  ", "3.1.91.13.00", true},
        {4, "3.1.9 .  .  ", "3.1.80.13.00", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.digitado) + " ~ " + c.valor);
        std::vector<QString> textos(campos.size());
        textos[static_cast<size_t>(c.campo)] = QString::fromUtf8(c.digitado);
        const auto condicoes = CondicaoFiltro::montar(campos, textos);
        ASSERT_EQ(condicoes.size(), 1u);
        EXPECT_EQ(condicoes[0].coluna(), campos[static_cast<size_t>(c.campo)].coluna);
        EXPECT_EQ(condicoes[0].casa(QString::fromUtf8(c.valor)), c.casa);
    }
}

TEST(FiltroEnvio, CamposVaziosEAMascaraSemDigitosNaoFiltram) {
    const std::vector<CampoFiltro> campos{
        {QStringLiteral("Descrição"), QStringLiteral("D"), TipoFiltro::Contem},
        {QStringLiteral("Categoria"), QStringLiteral("M"), TipoFiltro::Mascarado,
         QStringLiteral("9.9.99.99.99")},
    };
    for (const auto& textos : std::vector<std::vector<QString>>{
             {QString(), QStringLiteral(" . .  .  .  ")},
             {QStringLiteral("   "), QStringLiteral(". .  .  .")},
             {QString(), QString()},
         })
        EXPECT_TRUE(CondicaoFiltro::montar(campos, textos).empty());
    // Both typed: two conditions, in the order of the fields.
    const auto duas =
        CondicaoFiltro::montar(campos, {QStringLiteral("X"), QStringLiteral("3. .  .  .  ")});
    ASSERT_EQ(duas.size(), 2u);
    EXPECT_EQ(duas[0].coluna(), QStringLiteral("D"));
    EXPECT_EQ(duas[1].coluna(), QStringLiteral("M"));
}

} // namespace
