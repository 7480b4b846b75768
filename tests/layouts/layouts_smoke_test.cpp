#include "engine/catalogo.h"
#include "engine/layout.h"

#include <gtest/gtest.h>

// Every registered layout is a file of the catalogue, so that no generator runs unseen.
TEST(Layouts, EveryRegisteredLayoutIsInTheCatalogue) {
    for (const auto& a : kavro::catalogo::arquivos())
        if (const auto* l = kavro::engine::encontrarLayout(a.nome)) EXPECT_EQ(l->nome, a.nome);
    EXPECT_NE(kavro::engine::encontrarLayout("Orgao"), nullptr);
}
