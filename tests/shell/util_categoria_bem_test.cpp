/*
 * Pins the lookup from a 19-digit account code and a detail number to a category number held as
 * text. For the two accounts tested with both 634 and 636, the detail number decides the category.
 * A code outside the table gives an empty string, not an error.
 */
#include "shell/util_categoria_bem.h"

#include <gtest/gtest.h>

using kavro::util::Categoria_Bem;

namespace {

TEST(UtilCategoriaBem, CategoriaDaConta) {
    EXPECT_EQ(Categoria_Bem("1231105050000000000", 0), "1");
    EXPECT_EQ(Categoria_Bem("1231101170000000000", 0), "38");
    EXPECT_EQ(Categoria_Bem("1232104990000000000", 0), "50");
    // Several accounts share a category.
    EXPECT_EQ(Categoria_Bem("1231104010000000000", 0), "39");
    EXPECT_EQ(Categoria_Bem("1231101220000000000", 0), "39");
    EXPECT_EQ(Categoria_Bem("1231104990000000000", 0), "39");
    EXPECT_EQ(Categoria_Bem("1242199000000000000", 0), "43");
    // Padded CHAR text from the database.
    EXPECT_EQ(Categoria_Bem("1241100000000000000   ", 0), "42");
}

TEST(UtilCategoriaBem, DetalhamentoMudaACategoriaDeDuasContas) {
    EXPECT_EQ(Categoria_Bem("1231199990000000000", 636), "39");
    EXPECT_EQ(Categoria_Bem("1231199990000000000", 634), "29");
    // The same detail number does not mean the same category everywhere: 634 gave 29 for the
    // account above and gives 37 here.
    EXPECT_EQ(Categoria_Bem("1231101190000000000", 634), "37");
    EXPECT_EQ(Categoria_Bem("1231101190000000000", 636), "11");
}

TEST(UtilCategoriaBem, ContaForaDaTabelaNaoTemCategoria) {
    EXPECT_EQ(Categoria_Bem("1231100000000000000", 0), "");
    // These are the first nine digits of an account found above, so a prefix must not match.
    EXPECT_EQ(Categoria_Bem("123110505", 0), "");
    EXPECT_EQ(Categoria_Bem("", 636), "");
}

} // namespace
