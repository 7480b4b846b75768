/*
 * Turns the server's plan text into sentences about accesses repeated for every row. problemas
 * splits the text into lines and hands each to a Leitor, a recursive-descent parser that flattens
 * the join tree into a list of Fluxo, each marked with whether it is on the inner side of a nested
 * loop. It then judges those streams one by one. tabelasDosFluxos reads another text, the detailed
 * plan, and its map is what a caller passes to problemas to resolve an alias to its table.
 */
#include "engine/plano.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace kavro::engine::plano {

const std::vector<std::string_view>& tabelasGrandes() {
    static const std::vector<std::string_view> tabelas = {
        "PR_DIARIOCONTABILIDADE",     // the journal
        "CONDIA_TCE",                 // the journal as the court reads it
        "DESPES",                     // commitments
        "VIEWLIQ",                    // settlements
        "VIEWLIQ_DOCFISCAL",          // settlements' invoices
        "VIEWLIQ_ITEM",               // settlements' items
        "NOTA",                       // settlement notes
        "PR_PAGAMENTOS",              // payments
        "RATEIO_PAGAMENTO",           // payments' apportionment
        "ORDCAI",                     // treasury movements
        "ORDCRE",                     // payment orders
        "RECEIT",                     // revenue collections
        "PR_DIARIOARRECADACAO",       // the revenue journal
        "PR_MOVIMENTODIARIOBANCO",    // bank movements
        "PR_MOVIMENTODIARIOBANCOEST", // their reversals
        "PR_MOVIMENTODIARIOCAIXA",    // cash movements
        "PR_MOVIMENTODIARIOCAIXAEST", // their reversals
    };
    return tabelas;
}

// The match is exact and case-sensitive, so the name must come in upper case and without blanks
// around it.
bool tabelaGrande(std::string_view tabela) {
    const auto& t = tabelasGrandes();
    return std::find(t.begin(), t.end(), tabela) != t.end();
}

// Collects the quoted name after each marker: 'Table "DESPES" as "D"' gives D -> DESPES, and
// 'Table "NOTA"' with no alias gives NOTA -> NOTA.
std::map<std::string, std::string> tabelasDosFluxos(std::string_view detalhado) {
    std::map<std::string, std::string> tabelas;
    constexpr std::string_view marca = "Table \"";
    for (std::size_t p = detalhado.find(marca); p != std::string_view::npos;
         p = detalhado.find(marca, p + 1)) {
        const std::size_t ini = p + marca.size();
        const std::size_t fim = detalhado.find('"', ini);
        // A text cut off inside a name ends the scan and keeps the entries already collected.
        if (fim == std::string_view::npos) break;
        const std::string tabela(detalhado.substr(ini, fim - ini));
        constexpr std::string_view como = " as \"";
        // fim is inside the text, so fim + 1 is at most its size and compare cannot throw; a
        // remainder too short for the alias simply does not match.
        if (detalhado.compare(fim + 1, como.size(), como) == 0) {
            const std::size_t a = fim + 1 + como.size();
            const std::size_t b = detalhado.find('"', a);
            if (b == std::string_view::npos) break;
            // An alias overwrites an earlier entry of the same name, while the branch without an
            // alias keeps the one already there.
            tabelas[std::string(detalhado.substr(a, b - a))] = tabela;
        } else {
            tabelas.emplace(tabela, tabela);
        }
    }
    return tabelas;
}

namespace {

// One leaf of the plan: a stream and how the server reads it. indices stays empty for NATURAL, and
// for ORDER unless an INDEX clause follows it.
struct Fluxo {
    std::string nome;                 // "D", "V A"
    std::string acesso;               // NATURAL, INDEX, ORDER
    std::vector<std::string> indices; // of INDEX (...)
    bool interno = false;             // on the inner side of some nested-loop join
};

// Reads one plan line with a single token of lookahead: proximo shows the next token and palavra
// consumes it. Each grammar rule is a method that starts at its own first token and leaves p_ just
// after its last. Any mismatch throws std::invalid_argument, which problemas catches. The text is
// only viewed, so it must outlive the reader.
class Leitor {
public:
    Leitor(std::string_view texto, std::vector<Fluxo>& fluxos) : t_(texto), fluxos_(fluxos) {}

    void plano() {
        if (palavra() != "PLAN") erro();
        no(false);
        // Text left after the root node makes the whole line unreadable, so a plan is never judged
        // on its first half alone.
        if (!proximo().empty()) erro();
    }

private:
    std::string_view t_;
    std::size_t p_ = 0;
    std::vector<Fluxo>& fluxos_;

    [[noreturn]] void erro() { throw std::invalid_argument("plano ilegível"); }

    // Skips blanks but leaves the token unread; the end of the text is an empty view. "INDEX (A,
    // B)" comes out as INDEX, "(", A, ",", B, ")".
    std::string_view proximo() {
        // The cast matters because isspace is undefined for a negative char, which an accented
        // letter can be.
        while (p_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[p_])))
            ++p_;
        if (p_ >= t_.size()) return {};
        if (t_[p_] == '(' || t_[p_] == ')' || t_[p_] == ',') return t_.substr(p_, 1);
        std::size_t f = p_;
        while (f < t_.size() && !std::isspace(static_cast<unsigned char>(t_[f])) && t_[f] != '(' &&
               t_[f] != ')' && t_[f] != ',')
            ++f;
        return t_.substr(p_, f - p_);
    }
    std::string_view palavra() {
        const std::string_view w = proximo();
        p_ += w.size();
        return w;
    }
    void espera(std::string_view w) {
        if (palavra() != w) erro();
    }

    // Chooses the rule by the next token. HASH, MERGE, SORT and bare parentheses pass on the flag
    // they received; only JOIN makes its later members inner.
    void no(bool interno) {
        const std::string_view w = proximo();
        if (w == "JOIN") {
            palavra();
            lista(interno, true);
        } else if (w == "HASH" || w == "MERGE" || w == "SORT") {
            palavra();
            lista(interno, false);
        } else if (w == "(") {
            lista(interno, false);
        } else {
            fluxo(interno);
        }
    }

    // "(" node {"," node} ")"; in a nested-loop join every node after the first is inner.
    void lista(bool interno, bool laco) {
        espera("(");
        bool primeiro = true;
        for (;;) {
            // The flag sticks on the way down: in "JOIN (D NATURAL, HASH (L NATURAL, N NATURAL))"
            // D is outer, while L and N are both inner because the HASH as a whole is the second
            // member.
            no(interno || (laco && !primeiro));
            primeiro = false;
            const std::string_view w = palavra();
            if (w == ")") return;
            // The end of the text gives an empty word, which also lands here, so an unclosed list
            // cannot loop forever.
            if (w != ",") erro();
        }
    }

    // Words pile up into the name until an access word appears, so "V A INDEX (X)" is named "V A".
    // A delimiter or the end of the text before that word is an error.
    void fluxo(bool interno) {
        Fluxo f;
        f.interno = interno;
        for (std::string_view w = palavra();; w = palavra()) {
            if (w.empty() || w == "(" || w == ")" || w == ",") erro();
            if (w == "NATURAL" || w == "INDEX" || w == "ORDER") {
                f.acesso = std::string(w);
                if (w == "ORDER") {
                    palavra(); // the navigated index
                    // Only a look ahead: when INDEX does not follow, the token is the "," or ")"
                    // that lista still has to consume. "D ORDER X INDEX (Y)" records only Y, and
                    // acesso stays ORDER.
                    if (proximo() != "INDEX") break;
                    palavra();
                }
                if (f.acesso != "NATURAL") indices(f);
                break;
            }
            if (!f.nome.empty()) f.nome += ' ';
            f.nome += w;
        }
        if (f.nome.empty()) erro();
        fluxos_.push_back(std::move(f));
    }

    void indices(Fluxo& f) {
        espera("(");
        for (;;) {
            const std::string_view w = palavra();
            if (w.empty() || w == "(" || w == ")" || w == ",") erro();
            // Repeated names are kept as the plan gives them; problemas removes duplicates when it
            // counts.
            f.indices.emplace_back(w);
            const std::string_view s = palavra();
            if (s == ")") return;
            if (s != ",") erro();
        }
    }
};

// The map decides first; only a stream missing from it falls back to its own name.
std::string tabelaDo(const Fluxo& f, const std::map<std::string, std::string>& tabelas) {
    if (auto i = tabelas.find(f.nome); i != tabelas.end()) return i->second;
    // "V A" without a map: the last name is the table's own stream
    const auto espaco = f.nome.rfind(' ');
    return espaco == std::string::npos ? f.nome : f.nome.substr(espaco + 1);
}

} // namespace

std::vector<std::string> problemas(std::string_view plano,
                                   const std::map<std::string, std::string>& tabelas,
                                   bool subconsultasPorLinha) {
    std::vector<std::string_view> linhas;
    std::size_t ini = 0;
    while (ini < plano.size()) {
        std::size_t fim = plano.find('\n', ini);
        if (fim == std::string_view::npos) fim = plano.size();
        std::string_view linha = plano.substr(ini, fim - ini);
        ini = fim + 1;
        // Trailing blanks and carriage returns go first, so that a blank line is dropped.
        // Otherwise it would count as a query block and, at the end, make the statement's own plan
        // look like a subquery's.
        while (!linha.empty() && (linha.back() == '\r' || linha.back() == ' '))
            linha.remove_suffix(1);
        if (linha.find_first_not_of(' ') != std::string_view::npos) linhas.push_back(linha);
    }
    std::vector<std::string> achados;
    for (std::size_t n = 0; n < linhas.size(); ++n) {
        std::vector<Fluxo> fluxos;
        try {
            Leitor(linhas[n], fluxos).plano();
        } catch (const std::invalid_argument&) {
            // The streams read before the error are dropped with this line's vector, and the
            // remaining lines are still analysed.
            achados.push_back("plano que a análise não sabe ler: " + std::string(linhas[n]));
            continue;
        }
        // The server lists the subqueries' plans before the statement's own.
        const bool subconsulta = subconsultasPorLinha && n + 1 < linhas.size();
        const char* onde = subconsulta ? " a cada linha da consulta (subconsulta)"
                                       : " a cada linha de fora da junção";
        for (const Fluxo& f : fluxos) {
            // A stream read once is no finding. In a subquery's plan even the outer streams count,
            // since the whole plan is taken as repeated.
            if (!f.interno && !subconsulta) continue;
            const std::string tabela = tabelaDo(f, tabelas);
            if (f.acesso == "NATURAL" && tabelaGrande(tabela))
                achados.push_back(f.nome + " (" + tabela + ") é lida inteira" + onde +
                                  " (NATURAL)");
            // The same index listed twice is not a combination: "INDEX (A, A)" leaves one distinct
            // name and no finding. The sort is needed because unique only drops neighbours. Table
            // size plays no part in this check.
            std::vector<std::string> distintos = f.indices;
            std::sort(distintos.begin(), distintos.end());
            distintos.erase(std::unique(distintos.begin(), distintos.end()), distintos.end());
            if (distintos.size() >= 2) {
                std::string nomes;
                // The message lists the indexes in the plan's order, repeats included, not the
                // sorted copy.
                for (const auto& i : f.indices)
                    nomes += (nomes.empty() ? "" : ", ") + i;
                achados.push_back(f.nome + " (" + tabela + ") combina os índices " + nomes + onde);
            }
        }
    }
    return achados;
}

} // namespace kavro::engine::plano
