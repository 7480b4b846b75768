/*
 * Feeds decimals built from an unscaled integer and a scale to valorMensagem and compares the
 * text: Decimal(1005, 3) is 1.005 and must round to 1,01, while Decimal(5, 1) is padded to 0,50.
 */
#include "engine/formatovalor.h"

#include <gtest/gtest.h>

using kavro::db::Decimal;
using kavro::engine::valorMensagem;

TEST(ValorMensagem, GroupsThousandsAndKeepsTwoDecimals) {
    const std::pair<Decimal, const char*> casos[] = {
        {Decimal(0, 0), "0,00"},
        {Decimal(5, 1), "0,50"},
        {Decimal(-5, 1), "-0,50"},
        {Decimal(123456, 2), "1.234,56"},
        {Decimal(100000, 2), "1.000,00"},
        {Decimal(99999, 2), "999,99"},
        {Decimal(-123456780, 2), "-1.234.567,80"},
        {Decimal(1005, 3), "1,01"},
    };
    for (const auto& [valor, esperado] : casos)
        EXPECT_EQ(valorMensagem(valor).toStdString(), esperado) << valor.toText();
}
