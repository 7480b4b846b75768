/*
 * Checks how one value becomes one field of a line, given a kind code, the raw value and a width.
 * A table of cases runs through Ret, which returns the formatted text, and the failures run mostly
 * through appendRet, which adds to a line under construction. Values are Windows-1252 bytes, so
 * widths count bytes, while error messages come out in UTF-8. Text may be cut to its width, but
 * numbers and amounts keep every digit even when that makes the field longer.
 */
#include "engine/ret.h"

#include <gtest/gtest.h>

#include <string>

using kavro::engine::appendRet;
using kavro::engine::FormatError;
using kavro::engine::Ret;

namespace {

// One formatting example. The value is a byte string, not UTF-8, and why is printed when the case
// fails.
struct Case {
    const char* tipo;
    std::string valor;
    int tamanho;
    std::string expected;
    const char* why;
};

} // namespace

TEST(Ret, FormatsEveryKindAsTheCourtLayoutExpects) {
    // Order of steps decides many results. Text "  Rua A" at width 4 is cut to "  Ru" and then
    // trimmed to "Ru". An amount is rounded twice: 0,00495 becomes 0.0050 and then 0.01, where
    // rounding once would give 0.00. The sign comes after the zeros: "-12,3" at width 8 is filled
    // to "00012.30", and the minus replaces the first zero, giving "-0012.30".
    const Case cases[] = {
        // Text: cut before trimming, never padded.
        {"S", "  Rua A", 4, "Ru", "leading blanks count against the width"},
        {"S", "", 4, "", "empty text"},
        {"S", "Rua A   ", 10, "Rua A", "trimmed"},
        {"S", "a|b", 5, "a|b", "separator is not escaped"},
        {"S", "ab\r\ncd", 10, "abcd", "CR LF pair removed"},
        {"S", "a\rb\nc", 10, "a\rb\nc", "lone CR and lone LF stay"},
        {"S", "x\r\r\n\ny", 10, "xy", "a pair left by the removal goes too"},
        {"S", "ab\r\ncdef", 4, "abcd", "pair removed before the cut"},
        {"S", "Jo\xE3o Jos\xE9", 3, "Jo\xE3", "one Windows-1252 byte is one character"},
        {"S", "\t x \x01", 9, "x", "control characters are trimmed"},
        {"S", "abc", 0, "", "no width, nothing"},
        // Whole numbers: punctuation removed, zero-filled, never cut.
        {"N", "", 4, "0000", "empty number"},
        {"N", "12345", 4, "12345", "never cut"},
        {"N", "1.234,5", 8, "00012345", "dot and comma removed"},
        {"N", " 12", 4, "0 12", "leading blank counts once the first zero is in"},
        {"N", "  ", 4, "0000  ", "blanks only: fill to the width without them"},
        {"N", "1\r\n", 4, "0001\r\n", "CR LF pairs are not removed for numbers"},
        {"NDIR", "331", 6, "331000", "zeros on the right"},
        {"NDIR", "12 ", 4, "12 0", "trailing blank counts once the first zero is in"},
        {"NDIR", "1.2", 3, "120", "dot removed"},
        {"CPFSemPontos", "123.456.789-09", 11, "12345678909", "CPF"},
        {"CPFSemPontos", "1.234/0001-00", 14, "00001234000100", "CNPJ zero-filled"},
        {"CPFSemPontos", "12,3", 4, "0123", "comma removed"},
        // Amounts: read with decimal comma, written with ".", zero-filled, sign in front.
        {"V", "1234,5", 16, "0000000001234.50", "money"},
        {"V", "-12,3", 8, "-0012.30", "sign takes the first filling zero"},
        {"V", "-12,3", 6, "-12.30", "sign takes the only filling zero"},
        {"V", "0", 4, "0.00", "zero"},
        {"V", "123456,78", 4, "123456.78", "amounts are never cut"},
        {"V", "0,005", 4, "0.01", "half away from zero"},
        {"V", "-0,005", 6, "-00.01", "half away from zero, negative"},
        {"V", "0,00495", 4, "0.01", "rounded to four decimals first, then to two"},
        {"V", "0,00004", 4, "0.00", "below a ten-thousandth"},
        {"V", "-0,001", 5, "00.00", "rounds to zero: no sign"},
        {"V", "12,5\r\n", 5, "12.50", "CR LF removed before reading"},
        {"V", " 12,5 ", 8, "00012.50", "blanks around the number"},
        {"V", "   1,5", 4, "1.50", "leading blanks never cost a digit"},
        {"V", "+7", 4, "7.00", "explicit plus sign"},
        {"V", "0,12345678901234567890123", 4, "0.12", "any number of decimals"},
        {"V", "922337203685476,9999", 1, "922337203685477.00",
         "rounding carries into the whole part"},
        {"V", "9999999999999999,99", 16, "9999999999999999.99", "largest NUMERIC(18,2)"},
        {"V", "-9999999999999999,995", 16, "-10000000000000000.00", "carry past the first digit"},
        {"V", "9223372036854775807", 10, "9223372036854775807.00", "beyond a 64-bit integer"},
        {"Q", "99999999999999,9994", 4, "99999999999999.999", "largest NUMERIC(18,4)"},
        {"Q", "2,5", 10, "000002.500", "quantity"},
        {"Q", "1,23456", 5, "1.235", "quantity rounding"},
        {"Q_1", "2,56", 5, "002.6", "one decimal"},
        {"Q_1", "-0,05", 5, "-00.1", "one decimal, negative half"},
        // Dates.
        {"D", "05/03/2024", 10, "05/03/2024", "day first"},
        {"D", "5/3/2024", 10, "05/03/2024", "short day and month"},
        {"DTRACO", "05/03/2024", 10, "2024-03-05", "ISO order"},
        {"DTRACO", "", 10, "", "empty optional date"},
        {"DTRACO", "   ", 10, "", "blank optional date"},
        {"DSBarra", "05/03/2024", 8, "05032024", "no separators"},
        {"D", "29/02/2024", 10, "29/02/2024", "leap day"},
        // Any other kind: the value without its CR LF pairs, surplus trailing blanks cut.
        {"X", "ab\r\ncd  ", 4, "abcd  ", "trimmed text fills the width: kept whole"},
        {"X", "ab    ", 3, "ab ", "surplus trailing blanks dropped"},
        {"s", "abc", 2, "abc", "kind codes are case-sensitive"},
        {"", "  a", 2, "  a", "the cut never drops a non-blank"},
    };
    for (const Case& c : cases) {
        // The value is quoted in the message so that leading and trailing blanks can be seen.
        EXPECT_EQ(Ret(c.tipo, c.valor, c.tamanho), c.expected)
            << c.tipo << " " << c.tamanho << " \"" << c.valor << "\": " << c.why;
    }
}

// The court's widths leave room for the sign; when a negative amount's digits already fill the
// width, the sign goes in front and the field grows by one rather than losing a digit.
TEST(Ret, NegativeAmountThatFillsTheWidthKeepsEveryDigit) {
    // "12.30" already has five characters, so there is no filling zero to give up and the result
    // has six.
    EXPECT_EQ(Ret("V", "-12,3", 5), "-12.30");
    EXPECT_EQ(Ret("V", "-1234,5", 7), "-1234.50");
    EXPECT_EQ(Ret("Q", "-1,5", 2), "-1.500");
    // The contrast: "1234.50" is filled to "00001234.50", and the minus takes the first zero, so
    // the width of 11 holds.
    EXPECT_EQ(Ret("V", "-1234,5", 11), "-0001234.50");
}

TEST(Ret, UnreadableAmountOrDateIsAFormatError) {
    // Kinds differ in what they accept. "1.234,5" is good for N, which drops punctuation, but not
    // for V, where a dot is not read as a thousands mark. An empty date is refused for D though
    // DTRACO allows it, and DSBarra describes the output: its input still needs the slashes.
    const struct {
        const char* tipo;
        const char* valor;
    } bad[] = {
        {"V", ""},
        {"V", "abc"},
        {"V", "1.234,5"},
        {"V", "1,2,3"},
        {"V", "-"},
        {"V", ","},
        {"V", "1e5"},
        {"Q", " "},
        {"Q_1", "12a"},
        {"D", ""},
        {"D", "31/02/2024"},
        {"D", "2024-03-05"},
        {"D", " 05/03/2024"},
        {"DSBarra", "05032024"},
        {"DSBarra", "05/03/2024 10:00:00"},
        {"DTRACO", "amanhã"},
    };
    for (const auto& c : bad) {
        // Text already on the line, to show that appendRet adds nothing, not even part of a field,
        // before it throws.
        std::string out = "kept|";
        EXPECT_THROW(appendRet(out, c.tipo, c.valor, 10), FormatError) << c.tipo << " " << c.valor;
        EXPECT_EQ(out, "kept|") << "a failed field leaves the line as it was";
    }
    try {
        // The result is dropped on purpose, since the exception and what it carries are what is
        // checked.
        Ret("V", "abc", 16);
        FAIL() << "no error";
    } catch (const FormatError& e) {
        // The message names the kind and quotes the value as received, and both can also be read
        // separately, so a caller need not take the text apart.
        EXPECT_STREQ(e.what(), "Valor inválido para o tipo V: \"abc\"");
        EXPECT_EQ(e.tipo(), "V");
        EXPECT_EQ(e.valor(), "abc");
    }
    try {
        Ret("D", "3\xBA dia", 10); // Windows-1252 value shown in UTF-8 in the message
        FAIL() << "no error";
    } catch (const FormatError& e) {
        // Byte BA is "º" in Windows-1252. The message carries it converted to UTF-8, while valor()
        // still returns the original byte.
        EXPECT_STREQ(e.what(), "Valor inválido para o tipo D: \"3º dia\"");
        EXPECT_EQ(e.valor(), "3\xBA dia");
    }
}
