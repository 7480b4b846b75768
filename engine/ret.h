#pragma once
// The field formatter of the court's files: turns one value read from the database into the
// text the court's layout expects for a field of a given kind and width.
//
// Values and results are Windows-1252 bytes (one byte, one character). Amounts arrive in the
// database layer's locale text (decimal ",", no thousands separator), dates as "D/M/YYYY".

#include <stdexcept>
#include <string>
#include <string_view>

namespace kavro::engine {

// A value that its kind needs to read (an amount or a date) and that cannot be read.
// The message is Portuguese and names the kind and the value; the engine adds where it happened.
class FormatError : public std::runtime_error {
public:
    FormatError(std::string_view tipo, std::string_view valor);
    const std::string& tipo() const { return tipo_; }
    // The value as received, in Windows-1252.
    const std::string& valor() const { return valor_; }

private:
    std::string tipo_;
    std::string valor_;
};

// The field kinds of the court's layouts. Codes are compared exactly, case included; any
// other code formats as Outro (the value with its CR LF pairs removed).
enum class TipoCampo { S, N, NDIR, V, Q, Q_1, D, DTRACO, DSBarra, CPFSemPontos, Outro };

TipoCampo tipoCampo(std::string_view codigo);

// Formats Valor as a field of kind Tipo and width Tamanho. Throws FormatError for an empty or
// malformed amount (V, Q, Q_1) or date (D, DSBarra, and DTRACO when not blank).
std::string Ret(std::string_view Tipo, std::string_view Valor, int Tamanho);

// Same, appending to 'out' instead of returning a new text, so that a line is assembled in one
// reused buffer. On FormatError 'out' is left as it was.
void appendRet(std::string& out, TipoCampo tipo, std::string_view Valor, int Tamanho);
void appendRet(std::string& out, std::string_view Tipo, std::string_view Valor, int Tamanho);

} // namespace kavro::engine
