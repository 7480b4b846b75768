/*
 * Builds a list of persons from one source table, marks the doubtful ones and inserts the chosen
 * ones into PR_PESSOAAM. CARREGA_SQL picks a query by source code, reads every row into
 * candidatos_, sorts by document and sets the marks in one pass. The user's choice is then changed
 * by alternarImportar or marcarTodos, and importar writes the rows left at "S". The marks only
 * inform: a problem does not by itself stop a row from being imported. Positions from filtrar
 * refer to candidatos_ and lose their meaning once the list is reloaded or closed.
 */
#include "modules/cadastros/pessoaam_importacao.h"

#include "shell/apperror.h"
#include "shell/cp1252.h"
#include "shell/util_documento.h"
#include "shell/util_texto.h"

#include <algorithm>
#include <cstdlib>

namespace kavro::cadastros {
namespace {

// The client record's address, for the sources whose persons have none of their own.
constexpr const char* kCliente =
    " LEFT JOIN (SELECT FIRST 1 ENDERE, CEP, EST, CIDADE_IBGE FROM CADCLI) K ON 1 = 1";
// Gives the client's address under the column names the suppliers' queries use. It starts without
// a comma, so the text before it must end with one.
constexpr const char* kEnderecoCliente =
    " K.ENDERE AS ENDER, K.CEP AS CEP, K.EST AS UF, K.CIDADE_IBGE AS IBGE";
// Leaves out suppliers that are themselves entities in TABEMPRESA. It relies on the outer query
// naming DESFOR as F.
constexpr const char* kFornecedorDaEntidade =
    " NOT EXISTS (SELECT 1 FROM TABEMPRESA E WHERE E.CODIF = F.CODIF)";

// Every source gives DOC, NOME, ENDER, CEP, UF, IBGE and TIPODOC (an integer or "O").
std::string consultaDaOrigem(std::string_view origem) {
    const std::string cliente = kCliente, endereco = kEnderecoCliente;
    // Suppliers recorded as someone's partner are excluded here and come under "SO" instead.
    if (origem == "DE")
        return "SELECT DISTINCT F.INSMF AS DOC, F.NOME, F.ENDER, F.CEP, F.UF, F.CODCIDADE AS IBGE,"
               " CASE WHEN F.CODTIP = '01' THEN 3 ELSE 2 END AS TIPODOC FROM DESFOR F"
               " WHERE F.CODTIP IN ('01', '02') AND" +
               std::string(kFornecedorDaEntidade) +
               " AND NOT EXISTS (SELECT 1 FROM DESFOR_SOCIOS S WHERE S.CODIF_SOCIO = F.CODIF)";
    if (origem == "AU")
        return "SELECT DISTINCT A.CPF AS DOC, A.NOME," + endereco +
               ", 2 AS TIPODOC FROM TABAUTORIZADOR A" + cliente;
    // The name comes from a subquery so that one document written with two spellings of the name
    // does not give two rows under DISTINCT.
    if (origem == "PA")
        return "SELECT DISTINCT P.PARECERRESPDOC AS DOC, (SELECT FIRST 1 P2.PARECERRESP FROM "
               "PARECERLIC P2 WHERE P2.PARECERRESPDOC = P.PARECERRESPDOC) AS NOME," +
               endereco +
               ", CASE WHEN P.PARECERRESPTPDOC = 'O' THEN 4 ELSE 2 END AS TIPODOC"
               " FROM PARECERLIC P INNER JOIN CADLIC L ON L.NUMLIC = P.NUMLIC" +
               cliente;
    if (origem == "SO")
        return "SELECT DISTINCT F.INSMF AS DOC, F.NOME, F.ENDER, F.CEP, F.UF, F.CODCIDADE AS IBGE,"
               " 2 AS TIPODOC FROM DESFOR F"
               " WHERE EXISTS (SELECT 1 FROM DESFOR_SOCIOS S WHERE S.CODIF_SOCIO = F.CODIF) AND" +
               std::string(kFornecedorDaEntidade);
    if (origem == "FI")
        return "SELECT DISTINCT C.CPF AS DOC, C.NOME," + endereco +
               ", 2 AS TIPODOC FROM CADFISCAL C" + cliente;
    if (origem == "TE")
        return "SELECT DISTINCT T.CPF_TESOU AS DOC, T.NOME_TESOU AS NOME," + endereco +
               ", 2 AS TIPODOC FROM TABEMPRESA T" + cliente +
               " WHERE TRIM(COALESCE(T.CPF_TESOU, '')) <> ''";
    if (origem == "SE")
        return "SELECT DISTINCT S.CPF AS DOC, (SELECT FIRST 1 S2.NOME FROM SENHA S2 WHERE S2.CPF"
               " = S.CPF) AS NOME," +
               endereco + ", 2 AS TIPODOC FROM SENHA S" + cliente +
               " WHERE TRIM(COALESCE(S.CPF, '')) <> ''";
    if (origem == "ST")
        return "SELECT DISTINCT P.CPF_SET AS DOC, (SELECT FIRST 1 P2.RESPONSA_SET FROM PT_CADPATS"
               " P2 WHERE P2.CPF_SET = P.CPF_SET) AS NOME," +
               endereco + ", 2 AS TIPODOC FROM PT_CADPATS P" + cliente;
    // This source has no address, so its rows are marked at least as having blank fields.
    if (origem == "FE")
        return "SELECT DISTINCT D.DOC, D.NOME, '' AS ENDER, '' AS CEP, '' AS UF, '' AS IBGE,"
               " 2 AS TIPODOC FROM DESPES_SERVPUB D";
    // An unknown code gives an empty text, which CARREGA_SQL takes as nothing to run.
    return {};
}

bool branco(std::string_view s) {
    return util::Apara(s).empty();
}

std::string semPontosCep(std::string_view cep) {
    std::string r;
    for (char ch : util::Apara(cep))
        if (ch != '.' && ch != '-') r.push_back(ch);
    return r;
}

// A municipality code that is not a number cannot be stored: it stays empty and the
// "PessoaAM" check reports it.
db::Param codigoIbge(std::string_view texto) {
    // The limit of nine digits keeps the value within a 32-bit integer. "3550308" is bound as a
    // number; "355030-8" becomes NULL.
    const auto t = util::Apara(texto);
    if (t.empty() || t.size() > 9 ||
        !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return db::Null{};
    return static_cast<std::int64_t>(std::atoll(std::string(t).c_str()));
}

} // namespace

const std::vector<OrigemImportacao>& origensImportacao() {
    // Each code must have its branch in consultaDaOrigem, or choosing it gives an empty list.
    static const std::vector<OrigemImportacao> o{
        {"DE", QStringLiteral("Fornecedores")},
        {"AU", QStringLiteral("Autorizadores")},
        {"PA", QStringLiteral("Parecer de Licitação")},
        {"SO", QStringLiteral("Sócios (Fornecedores)")},
        {"FI", QStringLiteral("Fiscal de Obras")},
        {"TE", QStringLiteral("Tesoureiro")},
        {"SE", QStringLiteral("Cadastro de Usuário")},
        {"ST", QStringLiteral("Setor Patrimonial")},
        {"FE", QStringLiteral("Folha x Empenho")},
    };
    return o;
}

void ImportacaoPessoas::fechar() {
    // The duplicate list is left as it is; only the next load empties it.
    candidatos_.clear();
}

void ImportacaoPessoas::CARREGA_SQL(db::Connection& conexao, std::string_view origem,
                                    const ProgressoImportacao& progresso) {
    candidatos_.clear();
    duplicados_.clear();
    const std::string sql = consultaDaOrigem(origem);
    if (sql.empty()) return;

    // The registered documents are read once into a set, so marking a candidate needs no query of
    // its own.
    std::set<std::string, std::less<>> registrados;
    {
        auto c = conexao.query("SELECT DOC FROM PR_PESSOAAM");
        while (c.next())
            registrados.insert(std::string(util::Apara(c.textView(0))));
    }
    auto c = conexao.query(sql);
    while (c.next()) {
        Candidato k;
        k.ORIGEM = std::string(origem);
        // DISTINCT compared the raw texts, so "111.222.333-44" and "11122233344" arrive as two
        // rows and become equal only here.
        k.CNPJCREDOR = documentoSemPontuacao(c.textView(0));
        // The supplier that stands for "no document" is not a person to report.
        if (origem == "DE" && k.CNPJCREDOR == "99999999999") continue;
        k.NOME = std::string(c.textView(1));
        k.ENDER = std::string(c.textView(2));
        k.CEP = std::string(c.textView(3));
        k.UF = std::string(c.textView(4));
        k.IBGE = std::string(util::Apara(c.text(5)));
        k.TIPODOC = static_cast<int>(c.integer(6));
        k.IMPORTADO = registrados.count(k.CNPJCREDOR) ? "S" : "N";
        candidatos_.push_back(std::move(k));
    }

    // Puts equal documents side by side, which the repeat test below depends on. Being stable, it
    // keeps the query's order within a group.
    std::stable_sort(
        candidatos_.begin(), candidatos_.end(),
        [](const Candidato& a, const Candidato& b) { return a.CNPJCREDOR < b.CNPJCREDOR; });
    const int total = static_cast<int>(candidatos_.size());
    std::string anterior;
    int i = 0;
    for (auto& k : candidatos_) {
        if (progresso) progresso(++i, total);
        // PROBLEMA holds one mark and the later tests overwrite the earlier: "I" wins over "D",
        // and "D" over "B".
        if (branco(k.CNPJCREDOR) || branco(k.NOME) || branco(k.ENDER) || branco(k.CEP) ||
            branco(k.UF) || branco(k.IBGE))
            k.PROBLEMA = "B";
        // The first row of a group does not get "D", but the pair stored here makes duplicado()
        // true for it too when the types agree. Blank documents are not treated as repeats.
        if (!anterior.empty() && anterior == k.CNPJCREDOR) {
            k.PROBLEMA = "D";
            duplicados_.emplace(k.TIPODOC, k.CNPJCREDOR);
        }
        // A blank document skips the digit check for kCpf only, so there it keeps its "B".
        if ((k.TIPODOC == kCpf && !branco(k.CNPJCREDOR) && !util::Valida_CPF(k.CNPJCREDOR)) ||
            (k.TIPODOC == kCnpj && !util::Valida_CNPJ(k.CNPJCREDOR)))
            k.PROBLEMA = "I";
        anterior = k.CNPJCREDOR;
    }
}

bool ImportacaoPessoas::duplicado(int tipoDoc, std::string_view doc) const {
    return duplicados_.count(std::pair<int, std::string>(tipoDoc, std::string(doc))) > 0;
}

QString ImportacaoPessoas::alternarImportar(std::size_t indice) {
    // at() throws std::out_of_range for a position outside the list.
    Candidato& k = candidatos_.at(indice);
    if (k.IMPORTAR == "S") {
        k.IMPORTAR = "N";
        return {};
    }
    // Only an earlier import refuses the tick; a row marked "B", "D" or "I" can still be chosen by
    // hand.
    if (k.IMPORTADO == "S")
        return QStringLiteral("Cadastro de Pessoa já importado.\rAcesse a página do cadastro da "
                              "pessoa e altere os dados manualmente.");
    k.IMPORTAR = "S";
    return {};
}

void ImportacaoPessoas::marcarTodos(bool marcar) {
    for (auto& k : candidatos_) {
        if (k.IMPORTADO == "S") continue;
        // If a document appears twice with one type, both rows end at "N", even one ticked by
        // hand, leaving the user to pick. Other marks are not looked at, so rows with wrong check
        // digits are selected.
        k.IMPORTAR =
            marcar && !branco(k.CNPJCREDOR) && !duplicado(k.TIPODOC, k.CNPJCREDOR) ? "S" : "N";
    }
}

std::vector<std::size_t> ImportacaoPessoas::filtrar(std::string_view documento,
                                                    std::string_view nome) const {
    // Names are compared in Unicode so that accented letters change case properly: "josé" finds
    // "JOSÉ".
    const QString parteNome = fromCp1252(nome).toUpper();
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < candidatos_.size(); ++i) {
        const Candidato& k = candidatos_[i];
        // The stored document has no punctuation, so the prefix must be given without it.
        if (!documento.empty() && !std::string_view(k.CNPJCREDOR).starts_with(documento)) continue;
        if (!parteNome.isEmpty() && !fromCp1252(k.NOME).toUpper().contains(parteNome)) continue;
        r.push_back(i);
    }
    return r;
}

ResultadoGravacao ImportacaoPessoas::importar(db::Connection& conexao) {
    try {
        db::Transaction tx = conexao.begin();
        auto inserir = tx.prepare(
            "INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP, FOLHA_INCORP,"
            " DTCAD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, CURRENT_TIMESTAMP)");
        for (const auto& k : candidatos_) {
            // IMPORTADO is as it was when the list was loaded; the registry is not read again
            // here.
            if (k.IMPORTAR != "S" || k.IMPORTADO == "S") continue;
            // The values follow the column list of the INSERT. FOLHA_INCORP is "S" only for
            // persons from the "FE" source.
            inserir.execute({static_cast<std::int64_t>(k.TIPODOC), k.CNPJCREDOR, k.NOME, k.ENDER,
                             codigoIbge(k.IBGE), std::string(util::Apara(k.UF)),
                             semPontosCep(k.CEP), std::string(k.ORIGEM == "FE" ? "S" : "N")});
        }
        tx.commit();
    } catch (const std::exception& e) {
        // One failing row ends the loop before the commit, and the list with its ticks remains for
        // another try.
        return {false, QStringLiteral("Erro ao Gravar o Registro!"), textoDoErro(e)};
    }
    // Reached only after the commit, so a failed import does not lose the user's choices.
    fechar();
    return {true, QStringLiteral("Salvo com sucesso!"), {}};
}

} // namespace kavro::cadastros
