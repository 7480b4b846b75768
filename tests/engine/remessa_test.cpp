#include "engine/remessa.h"

#include <gtest/gtest.h>

using namespace kavro::engine;

// The names the result shows ("Orgao.txt") are as good as the layout's; repeats count once.
TEST(ArquivosDoPedido, AcceptsNamesWithOrWithoutTheExtension) {
    struct Caso {
        std::vector<std::string> pedidos;
        std::vector<std::string_view> esperados;
    };
    const std::vector<Caso> casos = {
        {{"Orgao"}, {"Orgao"}},
        {{"Orgao.txt"}, {"Orgao"}},
        {{"Orgao.TXT", "Unidade.txt"}, {"Orgao", "Unidade"}},
        {{"Orgao", "Orgao.txt"}, {"Orgao"}},
    };
    for (const auto& c : casos) {
        PedidoRemessa p;
        p.arquivos = c.pedidos;
        EXPECT_EQ(arquivosDoPedido(p, 1), c.esperados) << c.pedidos.front();
    }
}

// An unknown name is refused with the list of the names that exist.
TEST(ArquivosDoPedido, UnknownNameListsTheValidOnes) {
    for (const char* nome : {"NaoExiste", "Orgao.csv", ".txt", "orgao"}) {
        PedidoRemessa p;
        p.arquivos = std::vector<std::string>{nome};
        try {
            arquivosDoPedido(p, 1);
            ADD_FAILURE() << "accepted " << nome;
        } catch (const RemessaRecusada& e) {
            const QString m = e.mensagem();
            EXPECT_TRUE(m.startsWith(QStringLiteral("Arquivo desconhecido: \"") + nome + "\""))
                << m.toStdString();
            EXPECT_TRUE(m.contains("Orgao, ")) << m.toStdString();
            EXPECT_TRUE(m.contains("LeiAto")) << m.toStdString();
        }
    }
}
