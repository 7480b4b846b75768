/*
 * Covers the date and rounding helpers: recognising text that means "no date", finding the last
 * day of a month, rounding exact decimals and the form of the program version. The date helpers
 * take text as typed or stored, so the cases concentrate on blanks, separators and values just
 * outside the accepted forms.
 */
#include "shell/util_data.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <stdexcept>

using namespace kavro::util;
using kavro::db::Decimal;

namespace {

TEST(UtilData, DataVaziaReconheceAsFormasDeSemData) {
    for (const char* vazia :
         {"", "   ", "/  /", " //", "30.12.1899", "12.30.1899", "30/12/1899 ", "12/30/1899",
          "30121899", "12301899", "00/00/0000", "00.00.0000", "00000000"})
        EXPECT_TRUE(Data_Vazia(vazia)) << '"' << vazia << '"';
    // Near misses: only certain exact forms count as empty, so one or three blanks between the
    // slashes, a time after 30/12/1899 or single zeros make the text a date.
    for (const char* data : {"/ /", "/   /", "01/01/2024", "30/12/1899 00:00", "0/0/0000"})
        EXPECT_FALSE(Data_Vazia(data)) << '"' << data << '"';
}

TEST(UtilData, UltimoDiaDoMes) {
    struct Caso {
        const char* mes;
        const char* ano;
        const char* esperado;
    };
    // 1900 is divisible by 100 but not by 400, so February has 28 days; 2000 is divisible by 400
    // and has 29. A month outside 1 to 12 gives an empty string, whereas text that is not a number
    // throws.
    const Caso casos[] = {{"2", "2024", "29"},  {"02", "1900", "28"}, {"02", "2000", "29"},
                          {"2", "2023", "28"},  {"1", "2023", "31"},  {"04", "2023", "30"},
                          {"7", "2023", "31"},  {"08", "2023", "31"}, {"11", "2023", "30"},
                          {"12", "2023", "31"}, {"13", "2023", ""},   {"0", "2023", ""},
                          {"-1", "2023", ""},   {" 3 ", "2023", "31"}};
    for (const Caso& c : casos)
        EXPECT_EQ(Ultimo_Dia(c.mes, c.ano), c.esperado) << c.mes << '/' << c.ano;
}

TEST(UtilData, UltimoDiaRecusaTextoQueNaoEhNumero) {
    EXPECT_THROW(Ultimo_Dia("fev", "2024"), std::invalid_argument);
    EXPECT_THROW(Ultimo_Dia("", "2024"), std::invalid_argument);
    EXPECT_THROW(Ultimo_Dia("1,5", "2024"), std::invalid_argument);
    EXPECT_THROW(Ultimo_Dia("02", "20x4"), std::invalid_argument);
}

TEST(UtilData, ArredondaOValorExato) {
    // 2.675 and 1.005 have no exact binary form: a double would round them down.
    EXPECT_EQ(Arredonda(Decimal(2675, 3), 2), Decimal(268, 2));
    // Decimal(-2675, 3) is -2.675 and becomes -2.68: halves move away from zero, on both sides.
    // Likewise 2.5 becomes 3, where rounding halves to even would give 2.
    EXPECT_EQ(Arredonda(Decimal(-2675, 3), 2), Decimal(-268, 2));
    EXPECT_EQ(Arredonda(Decimal(1005, 3), 2), Decimal(101, 2));
    EXPECT_EQ(Arredonda(Decimal(25, 1), 0), Decimal(3, 0));
    EXPECT_EQ(Arredonda(Decimal(1234, 2), 2).scale(), 2);
    // More decimals than the value has: unchanged, even at the edge of the range.
    EXPECT_EQ(Arredonda(Decimal(INT64_MAX, 2), 6), Decimal(INT64_MAX, 2));
}

TEST(UtilData, VersaoProgramaTemQuatroNumeros) {
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"))
                    .match(Versao_Programa())
                    .hasMatch())
        << Versao_Programa().toStdString();
}

} // namespace
