/*
 * Checks the validation of CPF and CNPJ numbers with one test body run over a table of cases. Each
 * case names the kind of document, which selects the validator, and says whether the text must be
 * accepted. Punctuation and surrounding blanks are allowed, but the number of digits must be
 * exact, so neither validator accepts the other's numbers.
 */
#include "shell/util_documento.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

enum class Documento { CPF, CNPJ };

// One table row. descricao does not take part in the check; it only tells the reader of a failure
// which rule was being tried.
struct CasoDocumento {
    const char* descricao;
    Documento documento;
    const char* texto;
    bool valido;
};

// Google Test uses this to print the parameter when a case fails; without it the output would be
// raw bytes. It must stay in the same namespace as CasoDocumento to be found.
std::ostream& operator<<(std::ostream& os, const CasoDocumento& c) {
    return os << (c.documento == Documento::CPF ? "CPF " : "CNPJ ") << '"' << c.texto << "\" ("
              << c.descricao << ")";
}

class DigitosVerificadores : public ::testing::TestWithParam<CasoDocumento> {};

TEST_P(DigitosVerificadores, ConfereOsDoisDigitos) {
    const CasoDocumento& c = GetParam();
    const bool valido = c.documento == Documento::CPF ? kavro::util::Valida_CPF(c.texto)
                                                      : kavro::util::Valida_CNPJ(c.texto);
    EXPECT_EQ(valido, c.valido);
}

// For 529982247 the weights 10 down to 2 give 295, remainder 9 modulo 11, so the first check digit
// is 11 - 9 = 2. Remainders 0 and 1 give digit 0: the CNPJ base 100000000009 sums to 23, remainder
// 1, and 11 - 1 = 10 would not fit in one digit. A CPF of eleven equal digits satisfies this
// arithmetic, as does a CNPJ of zeros, so those need a rule of their own to be refused.
INSTANTIATE_TEST_SUITE_P(
    CpfECnpj, DigitosVerificadores,
    ::testing::Values(
        // CPF
        CasoDocumento{"valid", Documento::CPF, "52998224725", true},
        CasoDocumento{"valid, punctuated", Documento::CPF, "529.982.247-25", true},
        CasoDocumento{"valid, blanks around", Documento::CPF, "  111.444.777-35 ", true},
        CasoDocumento{"both check digits 0", Documento::CPF, "10000003700", true},
        CasoDocumento{"leading zeros", Documento::CPF, "000.000.001-91", true},
        CasoDocumento{"first check digit wrong", Documento::CPF, "52998224735", false},
        CasoDocumento{"second check digit wrong", Documento::CPF, "52998224726", false},
        CasoDocumento{"base digits swapped", Documento::CPF, "25998224725", false},
        CasoDocumento{"ten digits", Documento::CPF, "5299822472", false},
        CasoDocumento{"twelve digits, first eleven valid", Documento::CPF, "529982247250", false},
        CasoDocumento{"empty", Documento::CPF, "", false},
        CasoDocumento{"all zeros", Documento::CPF, "000.000.000-00", false},
        CasoDocumento{"all ones", Documento::CPF, "11111111111", false},
        CasoDocumento{"all nines", Documento::CPF, "99999999999", false},
        CasoDocumento{"a valid CNPJ", Documento::CPF, "11222333000181", false},
        // CNPJ
        CasoDocumento{"valid", Documento::CNPJ, "11222333000181", true},
        CasoDocumento{"valid, punctuated", Documento::CNPJ, "11.222.333/0001-81", true},
        CasoDocumento{"valid, leading zero", Documento::CNPJ, " 04.252.011/0001-10 ", true},
        CasoDocumento{"first check digit from remainder 1", Documento::CNPJ, "10000000000900",
                      true},
        CasoDocumento{"first check digit wrong", Documento::CNPJ, "11222333000191", false},
        CasoDocumento{"second check digit wrong", Documento::CNPJ, "11222333000182", false},
        CasoDocumento{"thirteen digits", Documento::CNPJ, "1122233300018", false},
        CasoDocumento{"fifteen digits, first fourteen valid", Documento::CNPJ, "112223330001810",
                      false},
        CasoDocumento{"empty", Documento::CNPJ, "", false},
        CasoDocumento{"all zeros", Documento::CNPJ, "00.000.000/0000-00", false},
        CasoDocumento{"all ones", Documento::CNPJ, "11111111111111", false},
        CasoDocumento{"a valid CPF", Documento::CNPJ, "52998224725", false}));

} // namespace
