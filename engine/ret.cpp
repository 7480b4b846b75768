#include "engine/ret.h"

#include "shell/cp1252.h"
#include "shell/db/datetime.h"
#include "shell/db/decimal.h"

#include <cstdint>
#include <optional>

namespace kavro::engine {
namespace {

using db::Date;
using db::Decimal;

// Trimming follows the suite's rule: every character up to the blank, control characters
// included, is trimmed; Windows-1252 letters above 0x7F are not.
bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::size_t widthOf(int tamanho) {
    return tamanho > 0 ? static_cast<std::size_t>(tamanho) : 0;
}

// Removes every CR LF pair. Pairs formed by the removal itself ("\r\r\n\n") go too: a CR LF
// left inside a field would split the record across two lines of the court's file.
// 'scratch' is used only when the value holds a pair, which data rarely does.
std::string_view withoutLineBreaks(std::string_view valor, std::string& scratch) {
    if (valor.find("\r\n") == std::string_view::npos) return valor;
    scratch.clear();
    scratch.reserve(valor.size());
    for (char c : valor) {
        if (c == '\n' && !scratch.empty() && scratch.back() == '\r')
            scratch.pop_back();
        else
            scratch.push_back(c);
    }
    return scratch;
}

// When the trimmed text is shorter than the width, the text is cut to the width to drop its
// surplus trailing blanks. A text with leading blanks could lose real characters that way
// ("   1,5" at width 4 would be read as 1), so the cut never goes past the last non-blank.
std::string_view firstCut(std::string_view t, int tamanho) {
    const std::size_t w = widthOf(tamanho);
    const std::string_view core = trimmed(t);
    if (tamanho < 0 || core.size() >= w || t.size() <= w) return t;
    const std::size_t lastNonBlank = core.empty() ? 0 : (core.data() - t.data()) + core.size();
    return t.substr(0, std::max(w, lastNonBlank));
}

// The zero-filling loop of the court's layout measures the trimmed text but grows the untrimmed
// one: once the first zero is in, the blanks on the side of the zeros are inner blanks and count.
// Returns how many zeros that loop adds.
std::size_t zerosToFill(std::string_view text, int tamanho, bool inFront) {
    const std::size_t w = widthOf(tamanho);
    const std::string_view core = trimmed(text);
    if (core.size() >= w) return 0;
    std::size_t afterFirstZero = 1;
    if (!core.empty()) {
        afterFirstZero += inFront ? (core.data() - text.data()) + core.size()
                                  : (text.data() + text.size()) - core.data();
    }
    return 1 + (afterFirstZero < w ? w - afterFirstZero : 0);
}

// "N", "NDIR", "CPFSemPontos": punctuation removed, then zero-filled; never cut.
void appendNumber(std::string& out, std::string_view valor, int tamanho, std::string_view dropped,
                  bool zerosInFront) {
    const std::size_t start = out.size();
    out.reserve(start + valor.size() + widthOf(tamanho));
    for (char c : valor)
        if (dropped.find(c) == std::string_view::npos) out.push_back(c);
    const std::size_t zeros =
        zerosToFill(std::string_view(out).substr(start), tamanho, zerosInFront);
    if (zerosInFront)
        out.insert(start, zeros, '0');
    else
        out.append(zeros, '0');
}

// An amount as digits, never as a machine number: NUMERIC(18,2) holds values that a 64-bit
// integer of ten-thousandths cannot ("9999999999999999,99").
struct Montante {
    bool negativo = false;
    std::string inteiros; // no leading zeros; "0" for zero
    std::string fracao;   // exactly 4 digits
};

// Adds one to the last digit of 'digitos', carrying; answers whether the carry went past the
// first digit.
bool somarUm(std::string& digitos) {
    for (std::size_t i = digitos.size(); i-- > 0;) {
        if (digitos[i] != '9') {
            ++digitos[i];
            return false;
        }
        digitos[i] = '0';
    }
    return true;
}

// Reads a locale amount ("-1234,5") as a fixed-point value with four decimals, rounded to the
// nearest ten-thousandth (half away from zero). Any number of decimals is accepted: only the
// fifth decides the rounding.
std::optional<Montante> readAmount(std::string_view text) {
    text = trimmed(text);
    Montante m;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        m.negativo = text.front() == '-';
        text.remove_prefix(1);
    }
    bool roundUp = false, seenComma = false, seenDigit = false;
    int fractionDigits = 0;
    for (char c : text) {
        if (c == ',' && !seenComma) {
            seenComma = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        seenDigit = true;
        if (!seenComma) {
            if (!(m.inteiros.empty() && c == '0')) m.inteiros.push_back(c);
        } else if (fractionDigits < 4) {
            m.fracao.push_back(c);
            ++fractionDigits;
        } else if (fractionDigits == 4) {
            roundUp = c >= '5';
            ++fractionDigits;
        }
    }
    if (!seenDigit) return std::nullopt;
    m.fracao.append(4 - m.fracao.size(), '0');
    if (m.inteiros.empty()) m.inteiros = "0";
    if (roundUp && somarUm(m.fracao)) {
        if (somarUm(m.inteiros)) m.inteiros.insert(0, 1, '1');
    }
    return m;
}

// The amount with 'decimals' decimals (half away from zero) and "." as separator; the sign
// only when the rounded amount is not zero.
std::string toFixed(Montante m, int decimals) {
    std::string fracao = m.fracao.substr(0, static_cast<std::size_t>(decimals));
    if (m.fracao[static_cast<std::size_t>(decimals)] >= '5') {
        if (decimals == 0 || somarUm(fracao)) {
            if (somarUm(m.inteiros)) m.inteiros.insert(0, 1, '1');
        }
    }
    const bool zero = m.inteiros == "0" && fracao.find_first_not_of('0') == std::string::npos;
    std::string r = (m.negativo && !zero) ? "-" : "";
    r += m.inteiros;
    if (decimals > 0) r += "." + fracao;
    return r;
}

// "V", "Q", "Q_1": the amount with the kind's decimals and "." as separator, zero-filled on the
// left to the width; a negative amount carries its "-" where the first filling zero would be.
// When the digits already fill the width there is no zero to give up: the "-" is then written
// in front and the field is one character wider than the width. Overwriting a digit with the
// sign would send the court a different amount.
void appendAmount(std::string& out, std::string_view t, int tamanho, int decimals,
                  std::string_view codigo, std::string_view valor) {
    const std::optional<Montante> amount = readAmount(t);
    if (!amount) throw FormatError(codigo, valor);
    // The sign is taken from the rounded amount: -0,001 is written 0.00, not -0.00 or "-.00".
    const std::string fixed = toFixed(*amount, decimals);
    std::string_view digits = fixed;
    const bool negative = digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    const std::size_t w = widthOf(tamanho);
    std::size_t zeros = digits.size() < w ? w - digits.size() : 0;
    if (negative) {
        out.push_back('-');
        if (zeros > 0) --zeros;
    }
    out.append(zeros, '0');
    out.append(digits);
}

void appendDigits(std::string& out, int value, int count) {
    char buf[4];
    for (int i = count - 1; i >= 0; --i) {
        buf[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(buf, static_cast<std::size_t>(count));
}

Date readDate(std::string_view valor, std::string_view codigo) {
    const std::optional<Date> date = Date::parse(valor);
    if (!date) throw FormatError(codigo, valor);
    return *date;
}

void appendDayFirst(std::string& out, const Date& d, std::string_view separator) {
    appendDigits(out, d.day, 2);
    out.append(separator);
    appendDigits(out, d.month, 2);
    out.append(separator);
    appendDigits(out, d.year, 4);
}

std::string_view codigoDe(TipoCampo tipo) {
    switch (tipo) {
    case TipoCampo::S:
        return "S";
    case TipoCampo::N:
        return "N";
    case TipoCampo::NDIR:
        return "NDIR";
    case TipoCampo::V:
        return "V";
    case TipoCampo::Q:
        return "Q";
    case TipoCampo::Q_1:
        return "Q_1";
    case TipoCampo::D:
        return "D";
    case TipoCampo::DTRACO:
        return "DTRACO";
    case TipoCampo::DSBarra:
        return "DSBarra";
    case TipoCampo::CPFSemPontos:
        return "CPFSemPontos";
    case TipoCampo::Outro:
        break;
    }
    return {};
}

} // namespace

FormatError::FormatError(std::string_view tipo, std::string_view valor)
    : std::runtime_error("Valor inválido para o tipo " + std::string(tipo) + ": \"" +
                         cp1252ToUtf8(valor) + "\""),
      tipo_(tipo), valor_(valor) {}

TipoCampo tipoCampo(std::string_view codigo) {
    static constexpr TipoCampo kinds[] = {
        TipoCampo::S,       TipoCampo::N,           TipoCampo::NDIR, TipoCampo::V,
        TipoCampo::Q,       TipoCampo::Q_1,         TipoCampo::D,    TipoCampo::DTRACO,
        TipoCampo::DSBarra, TipoCampo::CPFSemPontos};
    for (TipoCampo k : kinds)
        if (codigo == codigoDe(k)) return k;
    return TipoCampo::Outro;
}

void appendRet(std::string& out, TipoCampo tipo, std::string_view Valor, int Tamanho) {
    // The order of the steps is the court layout's: text and amounts work on the value without
    // its CR LF pairs (t); numbers, document numbers and dates on the value as received.
    switch (tipo) {
    case TipoCampo::N:
        return appendNumber(out, Valor, Tamanho, ".,", true);
    case TipoCampo::NDIR:
        return appendNumber(out, Valor, Tamanho, ".,", false);
    case TipoCampo::CPFSemPontos:
        return appendNumber(out, Valor, Tamanho, ".-/,", true);
    case TipoCampo::D:
        return appendDayFirst(out, readDate(Valor, "D"), "/");
    case TipoCampo::DSBarra:
        return appendDayFirst(out, readDate(Valor, "DSBarra"), "");
    case TipoCampo::DTRACO: {
        // The date kind for optional dates: blank gives an empty field.
        if (trimmed(Valor).empty()) return;
        const Date d = readDate(Valor, "DTRACO");
        appendDigits(out, d.year, 4);
        out.push_back('-');
        appendDigits(out, d.month, 2);
        out.push_back('-');
        appendDigits(out, d.day, 2);
        return;
    }
    default:
        break;
    }

    std::string scratch;
    const std::string_view t = firstCut(withoutLineBreaks(Valor, scratch), Tamanho);
    switch (tipo) {
    case TipoCampo::S:
        // Cut before trimming: leading blanks count against the width.
        out.append(trimmed(t.substr(0, widthOf(Tamanho))));
        return;
    case TipoCampo::V:
        return appendAmount(out, t, Tamanho, 2, "V", Valor);
    case TipoCampo::Q:
        return appendAmount(out, t, Tamanho, 3, "Q", Valor);
    case TipoCampo::Q_1:
        return appendAmount(out, t, Tamanho, 1, "Q_1", Valor);
    default:
        out.append(t);
        return;
    }
}

void appendRet(std::string& out, std::string_view Tipo, std::string_view Valor, int Tamanho) {
    appendRet(out, tipoCampo(Tipo), Valor, Tamanho);
}

std::string Ret(std::string_view Tipo, std::string_view Valor, int Tamanho) {
    std::string out;
    appendRet(out, tipoCampo(Tipo), Valor, Tamanho);
    return out;
}

} // namespace kavro::engine
