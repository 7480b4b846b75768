/*
 * Replaces the contents of six reference tables with rows parsed from a sectioned text. The parser
 * accepts the text only if its sections follow the order of tabelasFontes, and the update relies
 * on that order to insert. Deletion runs through the same list backwards. All the writing happens
 * in one transaction, so a failure on any row keeps the previous contents, and the outcome goes to
 * the user as a message as well as to the caller as a bool.
 */
#include "modules/planejamento/fontespadrao.h"

#include "dbsession/logdb.h"
#include "shell/apperror.h"
#include "shell/cp1252.h"
#include "shell/messagesink.h"
#include "shell/util_texto.h"

#include <QString>

#include <stdexcept>

namespace kavro::planejamento {
namespace {

// Removing CR as well lets text with CR LF line ends parse like text with LF alone.
std::string_view aparar(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Empty fields are kept: "a||b" gives three parts and "a|" two, so a missing value still holds its
// column's place.
std::vector<std::string> separar(std::string_view linha) {
    std::vector<std::string> partes;
    for (;;) {
        const auto p = linha.find('|');
        partes.emplace_back(aparar(linha.substr(0, p)));
        if (p == std::string_view::npos) return partes;
        linha.remove_prefix(p + 1);
    }
}

// Column names are written into the INSERT itself, where a placeholder cannot stand, so only ASCII
// letters, digits and underscores pass.
bool nomeValido(std::string_view nome) {
    if (nome.empty()) return false;
    for (char c : nome)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return false;
    return true;
}

[[noreturn]] void recusar(int linha, const std::string& porque) {
    throw std::runtime_error("fontes do SIM AM, linha " + std::to_string(linha) + ": " + porque);
}

// The combination number is the table's integer key; everything else is text.
db::Param valor(std::string_view coluna, const std::string& texto) {
    // stoll throws on text that does not start with a number, which makes the whole update fail
    // and roll back.
    if (util::Mesmo_Nome(coluna, "CODIGO"))
        return db::param(static_cast<std::int64_t>(std::stoll(texto)));
    return db::param(utf8ToCp1252(texto));
}

} // namespace

// PR_ASSOCIAFONTES holds codes of the other five tables, so it stays last: filled after them and
// emptied before them.
const std::vector<std::string_view>& tabelasFontes() {
    static const std::vector<std::string_view> t{"pr_origem",        "pr_aplicacao",
                                                 "pr_desdobramento", "pr_detalhamento",
                                                 "PR_FONTEPADRAO",   "PR_ASSOCIAFONTES"};
    return t;
}

std::vector<TabelaFontes> lerTabelasFontes(std::string_view texto) {
    std::vector<TabelaFontes> tabelas;
    int numero = 0;
    while (!texto.empty()) {
        const auto fim = texto.find('\n');
        const std::string_view linha = aparar(texto.substr(0, fim));
        texto.remove_prefix(fim == std::string_view::npos ? texto.size() : fim + 1);
        // Blank and comment lines count too, so an error names the line as an editor shows it.
        ++numero;
        if (linha.empty() || linha.front() == '#') continue;
        if (linha.front() == '[') {
            const auto fecha = linha.find(']');
            if (fecha == std::string_view::npos) recusar(numero, "falta ']'");
            const std::string_view nome = linha.substr(1, fecha - 1);
            const std::size_t ordem = tabelas.size();
            // The number of sections read so far is the position expected next. The size test
            // comes first, so a seventh section is refused before the list is indexed.
            if (ordem >= tabelasFontes().size() || !util::Mesmo_Nome(nome, tabelasFontes()[ordem]))
                recusar(numero, "tabela fora da ordem: " + std::string(nome));
            TabelaFontes t{std::string(nome), separar(linha.substr(fecha + 1)), {}};
            for (const auto& c : t.colunas)
                if (!nomeValido(c)) recusar(numero, "coluna inválida: " + c);
            tabelas.push_back(std::move(t));
            continue;
        }
        if (tabelas.empty()) recusar(numero, "linha antes da primeira tabela");
        auto valores = separar(linha);
        // The update indexes the columns by the position of each value and depends on this
        // equality.
        if (valores.size() != tabelas.back().colunas.size())
            recusar(numero, "número de valores diferente das colunas");
        tabelas.back().linhas.push_back(std::move(valores));
    }
    // Since each section was accepted only in its place, comparing the counts is enough to show
    // that none is missing.
    if (tabelas.size() != tabelasFontes().size()) recusar(numero, "faltam tabelas");
    return tabelas;
}

const std::vector<TabelaFontes>& fontesSimAm() {
    // Parsed once, on the first call. If parsing throws, the static stays uninitialised and the
    // next call tries again.
    static const std::vector<TabelaFontes> tabelas = lerTabelasFontes(textoFontesSimAm());
    return tabelas;
}

bool atualizarFontesPadrao(db::Connection& conexao, const std::vector<TabelaFontes>& tabelas) {
    try {
        db::Transaction tx = conexao.begin();
        // The audit log is the suite's: a database without it is updated all the same.
        try {
            // The tables are registered before the first DELETE, so the exemption covers the whole
            // replacement. This inner try keeps a failure here from reaching the outer handler,
            // which would abandon the update.
            auto log = dbsession::TLogDB::criar(conexao.shared_from_this());
            for (const auto& t : tabelasFontes())
                log->addTabelaIgnoraLog(t);
        } catch (const std::exception&) {
        }
        // The deletion covers the fixed list, not the argument: a table absent from 'tabelas' ends
        // up empty.
        for (auto t = tabelasFontes().rbegin(); t != tabelasFontes().rend(); ++t)
            tx.execute("DELETE FROM " + std::string(*t));
        for (const auto& t : tabelas) {
            std::string colunas, marcas;
            // Three columns give the marks "?, ?, ?", one for each value bound below.
            for (const auto& c : t.colunas) {
                colunas += (colunas.empty() ? "" : ", ") + c;
                marcas += marcas.empty() ? "?" : ", ?";
            }
            auto insercao =
                tx.prepare("INSERT INTO " + t.tabela + "(" + colunas + ") VALUES (" + marcas + ")");
            for (const auto& linha : t.linhas) {
                db::Params valores;
                for (std::size_t i = 0; i < linha.size(); ++i)
                    valores.push_back(valor(t.colunas[i], linha[i]));
                insercao.execute(valores);
            }
        }
        tx.commit();
    } catch (const std::exception& e) {
        // The transaction rolled back when it left the block: the previous rows stay.
        messages().show(MessageKind::Warning,
                        QStringLiteral("O seguinte erro ocorreu:") + textoDoErro(e));
        return false;
    }
    messages().show(MessageKind::Warning, QStringLiteral("Fim da atualização de fontes do SIM AM"));
    return true;
}

} // namespace kavro::planejamento
