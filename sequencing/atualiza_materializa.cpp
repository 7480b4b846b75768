/*
 * Turns a routine's declared SQL into the statements of one transaction that rebuilds a month's
 * rows. Each declared text passes through compilar, which swaps the named values for positional
 * parameters and collects their values in the same order. materializar then checks the
 * preconditions, deletes, picks the start number and inserts; the later steps find the new rows by
 * that start number. Normalisation, findings and the register depend on the insert and so follow
 * it, and the commit comes last, so leaving earlier discards everything.
 */
#include "sequencing/atualiza_materializa.h"

#include "engine/consulta.h"
#include "sequencing/registro.h"
#include "shell/util_texto.h"

#include <string>

namespace kavro::seq {

namespace {

// Takes a month from 1 to 12, since it indexes the table with mes - 1. February gets 29 days in
// 2024 and 2000, but 28 in 1900, which divides by 100 and not by 400.
int ultimoDia(int ano, int mes) {
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
    return mes == 2 && bissexto ? 29 : dias[mes - 1];
}

// A statement of the declaration with the run's values bound by name.
struct Sql {
    std::string texto;
    db::Params valores;
};

Sql compilar(std::string_view utf8, const ContextoMaterializa& ctx) {
    using engine::ValorContexto;
    const auto pos = engine::compilarSql(utf8);
    const int ano = std::stoi(ctx.rotina.ano);
    // A data month of 0 falls back to the run month, where the text "03" becomes 3.
    const int mesDados = ctx.mesDados ? ctx.mesDados : std::stoi(ctx.rotina.mes);
    Sql r{pos.texto, {}};
    // Values are pushed in the order of the placeholders in the compiled text; the binding is
    // purely by position.
    for (ValorContexto v : pos.parametros) {
        switch (v) {
        case ValorContexto::Entidade:
            r.valores.push_back(ctx.rotina.idpessoa);
            break;
        case ValorContexto::Empresa:
            r.valores.push_back(db::param(ctx.empresa));
            break;
        case ValorContexto::Exercicio:
            r.valores.push_back(db::param(ano));
            break;
        // This is the month written, as two-digit text, while the number and the dates below
        // follow the data month. With mes "01" and mesDados 12, this binds "01" and NumeroMes
        // binds 12.
        case ValorContexto::Mes:
            r.valores.push_back(ctx.rotina.mes);
            break;
        case ValorContexto::NumeroMes:
            r.valores.push_back(db::param(mesDados));
            break;
        case ValorContexto::TipoEntidade:
            r.valores.push_back(db::param(ctx.tipoEntidade));
            break;
        case ValorContexto::InicioMes:
            r.valores.push_back(db::Date{ano, mesDados, 1});
            break;
        case ValorContexto::FimMes:
            r.valores.push_back(db::Date{ano, mesDados, ultimoDia(ano, mesDados)});
            break;
        }
    }
    return r;
}

// A SIMILAR TO pattern matching any text that holds a byte the court's text normalisation
// changes or removes (derived from the normalisation itself, byte by byte); blanks are
// checked apart, since only their runs and the ends count.
const std::string& padraoNormalizavel() {
    static const std::string padrao = [] {
        std::string classe;
        for (int b = 1; b < 256; ++b) {
            const std::string um(1, static_cast<char>(b));
            // A byte that the normalisation returns unchanged stays out of the class, so rows made
            // only of such bytes are not fetched for it.
            if (b == ' ' || util::Normaliza_Texto(um) == um) continue;
            // Inside the class only these need the escape.
            if (std::string_view("\\-]^[%_").find(um[0]) != std::string_view::npos) classe += '\\';
            classe += um;
        }
        return "%[" + classe + "]%";
    }();
    return padrao;
}

// The rows just inserted get the court's normalised text (the normalisation has no SQL
// form); the database hands over only the rows whose text it can change, and each changed
// row is written back through the month's index.
void normalizarTexto(db::Transaction& tx, const RotinaMaterializada& r,
                     const ContextoMaterializa& ctx, std::int64_t inicio) {
    // Copied to std::string because the concatenations below cannot join string views with
    // literals.
    const std::string coluna(r.normalizar), numero(r.numero), destino(r.destino);
    auto atualizar =
        tx.prepare("UPDATE " + destino + " SET " + coluna + " = ? WHERE IDPESSOA = ? " +
                   "AND ANO = ? AND MES = ? AND " + numero + " = ?");
    // The lower bound on the number keeps the query to rows inserted by this run. The last three
    // conditions catch a leading blank, a trailing blank and a double blank inside the text.
    auto c = tx.query(
        "SELECT " + numero + ", " + coluna + " FROM " + destino +
            " WHERE IDPESSOA = ? AND ANO = ? AND MES = ? AND " + numero + " >= ? AND (" + coluna +
            " SIMILAR TO ? ESCAPE '\\' OR " + coluna + " STARTING WITH ' ' OR " + coluna +
            " LIKE '% ' OR " + coluna + " CONTAINING '  ')",
        {ctx.rotina.idpessoa, ctx.rotina.ano, ctx.rotina.mes, inicio, padraoNormalizavel()});
    while (c.next()) {
        const std::string antes = c.text(1);
        const std::string depois = util::Normaliza_Texto(antes);
        // The pattern only preselects candidates; this comparison decides whether a write is
        // needed.
        if (depois != antes)
            atualizar.execute(
                {depois, ctx.rotina.idpessoa, ctx.rotina.ano, ctx.rotina.mes, c.integer(0)});
    }
}

// "S.A, S.B" from "A, B": the selection may carry more columns (those of its order).
std::string daSelecao(std::string_view colunas) {
    // Splits at every comma, so the list must hold plain column names, without calls that contain
    // commas. For "A, B" the first piece ends at 1, the second starts at 2 and is trimmed to "B",
    // and i becomes 5, past the size of 4, which ends the loop.
    std::string r;
    std::size_t i = 0;
    while (i <= colunas.size()) {
        std::size_t fim = colunas.find(',', i);
        if (fim == std::string_view::npos) fim = colunas.size();
        const std::string nome = util::Aparado(colunas.substr(i, fim - i));
        if (!r.empty()) r += ", ";
        r += "S." + nome;
        i = fim + 1;
    }
    return r;
}

} // namespace

// The start's "?" precedes the selection's named values, which is why materializar puts the start
// first among the parameters. ROW_NUMBER begins at 1, hence the - 1: a start of 41 over three rows
// gives 41, 42 and 43. Without a number column, the order moves to the end of the statement.
std::string insercao(const RotinaMaterializada& r) {
    const bool numerada = !r.numero.empty();
    std::string insert = "INSERT INTO " + std::string(r.destino) + " (";
    if (numerada) insert += std::string(r.numero) + ", ";
    insert += std::string(r.colunas) + ") SELECT ";
    if (numerada)
        insert +=
            "CAST(? AS INTEGER) + ROW_NUMBER() OVER (ORDER BY " + std::string(r.ordem) + ") - 1, ";
    insert += daSelecao(r.colunas) + " FROM (" + std::string(r.selecao) + ") S";
    if (!numerada) insert += " ORDER BY " + std::string(r.ordem);
    return insert;
}

ResultadoMaterializa materializar(const RotinaMaterializada& r, const ContextoMaterializa& ctx) {
    // Declared before the transaction, so the display outlives it on every exit.
    ProgressoRotina progresso(ctx.rotina.progresso, r.titulo);
    ResultadoMaterializa res;

    auto tx = ctx.rotina.conexao.begin();
    reservarEntidade(tx, ctx.rotina.idpessoa, ctx.rotina.ano, r.nome);

    // Checked in declared order; the first one without a row decides the outcome and its message.
    for (const auto& p : r.precondicoes) {
        const Sql s = compilar(p.existe, ctx);
        if (tx.query(s.texto, s.valores).next()) continue;
        res.interrompida = p.interrompeExecucao;
        res.pulada = !p.interrompeExecucao;
        res.mensagem = QString::fromUtf8(p.mensagem)
                           .replace(QStringLiteral(":MES"), QString::fromStdString(ctx.rotina.mes));
        return res; // nothing was written
    }

    {
        // Deleting before the insert lets a re-run replace the month's rows instead of adding to
        // them.
        const Sql s = compilar(
            "DELETE FROM " + std::string(r.destino) + " WHERE " + std::string(r.remover), ctx);
        tx.execute(s.texto, s.valores);
    }

    const bool numerada = !r.numero.empty();
    // Stays 1 for a numbered routine when the register is bypassed.
    std::int64_t n = 1;
    if (numerada && !ctx.semRegistro) {
        // Zero means that no start is known yet and leads to the query below; any other value is
        // used as the first number itself, with nothing added.
        n = r.tabela.empty()
                ? 0
                : BUSCA_ULTSEQ(tx, ctx.rotina.idpessoa, ctx.rotina.ano, ctx.rotina.mes, r.tabela);
        if (n == 0) {
            const Sql s =
                compilar("SELECT MAX(" + std::string(r.numero) + ") FROM " +
                             std::string(r.destino) + " WHERE " + std::string(r.anteriores),
                         ctx);
            auto c = tx.query(s.texto, s.valores);
            // A largest earlier number of 57 makes this month start at 58.
            n = (c.next() ? c.integer(0) : 0) + 1;
        }
    }
    res.inicio = numerada ? n : 0;

    Sql s = compilar(insercao(r), ctx);
    if (numerada) s.valores.insert(s.valores.begin(), n);
    res.linhas = static_cast<std::int64_t>(tx.execute(s.texto, s.valores));
    (*progresso).total(res.linhas);

    // Needs a number column, because rows are found and written back by number. It runs before the
    // findings, so their queries see the normalised text.
    if (!r.normalizar.empty() && numerada && res.linhas > 0) normalizarTexto(tx, r, ctx, n);
    for (const auto& a : r.avisos) {
        const Sql q = compilar(a.consulta, ctx);
        QStringList valores;
        for (auto c = tx.query(q.texto, q.valores); c.next();)
            valores << QString::fromStdString(util::Aparado(c.text(0)));
        if (!valores.isEmpty())
            res.avisos << QString::fromUtf8(a.mensagem) + valores.join(QStringLiteral(", "));
    }
    // A month without rows leaves the register untouched.
    if (numerada && res.linhas > 0 && !r.tabela.empty())
        GRAVA_ULTSEQ(tx, ctx.rotina.idpessoa, ctx.rotina.ano, n + res.linhas - 1, ctx.rotina.mes,
                     r.tabela);
    tx.commit();
    return res;
}

} // namespace kavro::seq
