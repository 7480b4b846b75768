#include "shell/util_texto.h"

#include "shell/cp1252.h"

#include <gtest/gtest.h>

#include <QString>

using namespace kavro::util;
using kavro::utf8ToCp1252;

namespace {

// Database text arrives in Windows-1252; the cases are written in UTF-8.
std::string w(std::string_view utf8) {
    return utf8ToCp1252(utf8);
}

TEST(UtilTexto, EscolheTextoServeStdStringEQString) {
    EXPECT_EQ(Escolhe_Texto(true, std::string("S"), std::string("N")), "S");
    EXPECT_EQ(Escolhe_Texto(false, QStringLiteral("Sim"), QStringLiteral("Não")), u"Não");
}

TEST(UtilTexto, LimpezasSimples) {
    EXPECT_EQ(Somente_Digitos("12.345-6/7a 8"), "12345678");
    EXPECT_EQ(Somente_Digitos("abc"), "");
    EXPECT_EQ(Remove_Quebras("a\r\nb\rc\n"), "abc");
    EXPECT_EQ(Brancos_Por_Sublinhado(w("Movimento Diário ")), w("Movimento_Diário_"));
    EXPECT_EQ(Apara("\t\r\n a b \n"), "a b");
}

TEST(UtilTexto, TextoEmBrancoSoComBrancos) {
    EXPECT_TRUE(Texto_Em_Branco(""));
    EXPECT_TRUE(Texto_Em_Branco("   "));
    EXPECT_FALSE(Texto_Em_Branco(" \t")); // only character 32 counts as blank
    EXPECT_FALSE(Texto_Em_Branco(" a "));
}

TEST(UtilTexto, RemoveAcentosDeCadaLetra) {
    EXPECT_EQ(Remove_Acentos(w("áâãàäå ÁÂÃÀÄÅ éêèë ÉÊÈË íîìï ÍÎÌÏ óôõòö ÓÔÕÒÖ")),
              "aaaaaa AAAAAA eeee EEEE iiii IIII ooooo OOOOO");
    EXPECT_EQ(Remove_Acentos(w("úûùü ÚÛÙÜ ç Ç ñ Ñ ýÿ Ý")), "uuuu UUUU c C n N yy Y");
    // Letters outside the list stay as they are.
    EXPECT_EQ(Remove_Acentos(w("ÆæØøßŸ€º")), w("ÆæØøßŸ€º"));
}

TEST(UtilTexto, NormalizaTexto) {
    // The hyphen leaves two blanks, which become one.
    EXPECT_EQ(Normaliza_Texto(w("d'Ávila - São/Paulo")), "DAVILA SAOPAULO");
    // A single pass: three blanks become two, four become two.
    EXPECT_EQ(Normaliza_Texto("a   b    c"), "A  B  C");
    EXPECT_EQ(Normaliza_Texto("rua \"x\\y\"\r"), "RUA XY");
    // LF is not removed inside the text, only trimmed at its ends.
    EXPECT_EQ(Normaliza_Texto("\n a\nb \n"), "A\nB");
    EXPECT_EQ(Normaliza_Texto(w("æøçãº")), w("ÆØCAº"));
}

TEST(UtilTexto, TrocaEspeciais) {
    EXPECT_EQ(Troca_Especiais("*?!@#$%`^~\"'"), std::string(12, ' '));
    EXPECT_EQ(Troca_Especiais(w("´¨")), "  ");
    EXPECT_EQ(Troca_Especiais("P&D"), "PED");
    EXPECT_EQ(Troca_Especiais(w("àâêôûãõáéíóúçü")), "aaeouaoaeioucu");
    EXPECT_EQ(Troca_Especiais(w("ÀÂÊÔÛÃÕÁÉÍÓÚÇÜ")), "AAEOUAOAEIOUCU");
    EXPECT_EQ(Troca_Especiais(w("Nº 5ª °")), "No 5a o");
    // Accented letters outside the court's list are kept.
    EXPECT_EQ(Troca_Especiais(w("èìñöä")), w("èìñöä"));
}

TEST(UtilTexto, ContemLetra) {
    struct Caso {
        std::string texto;
        bool esperado;
    };
    const Caso casos[] = {{"12", false},    {"", false},      {"1.2-3/4", false}, {"1 2", true},
                          {"12#", true},    {"12&", true},    {"12x", true},      {w("12ç"), true},
                          {w("12º"), true}, {w("12è"), false}};
    for (const Caso& c : casos)
        EXPECT_EQ(Contem_Letra(c.texto), c.esperado) << c.texto;
}

} // namespace

TEST(UtilTexto, NamesAndDocumentsAsTheEngineComparesThem) {
    EXPECT_TRUE(kavro::util::Mesmo_Nome("codigo", "CODIGO"));
    EXPECT_FALSE(kavro::util::Mesmo_Nome("CODIGO", "CODIGOS"));
    EXPECT_FALSE(kavro::util::Mesmo_Nome("NOME", "NOMA"));
    EXPECT_EQ(kavro::util::Documento_Sem_Pontuacao("123.456.789-09"), "12345678909");
    EXPECT_EQ(kavro::util::Documento_Sem_Pontuacao("11.222.333/0001-81"), "11222333000181");
    EXPECT_EQ(kavro::util::Documento_Sem_Pontuacao(""), "");
}
