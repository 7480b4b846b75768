/*
 * Keeps the client parameters of the current database context in memory and builds the SQL text
 * that restricts queries to that context. The constructor goes through refreshConnection, which
 * stores the context, passes it to the server and, when the cache is stale, adds missing columns
 * before reading the row. The parameter query uses FiltraDB, which asks GetDB whether contexts
 * apply, so the context must be stored before anything is loaded.
 */
#include "shell/cadcli.h"

#include "shell/util_texto.h"

#include <algorithm>
#include <set>

namespace kavro {
namespace {

// The names are compared with the catalogue as text, so they must be spelled in upper case, as
// Firebird stores unquoted names.
struct ColunaExigida {
    const char* tabela;
    const char* coluna;
    const char* tipo;
};

// Columns that older suite databases may lack; added on the first start.
constexpr ColunaExigida kColunas[] = {
    {"CADCLI", "EST", "VARCHAR(2)"},
    {"CADCLI", "MEXER", "VARCHAR(4)"},
    {"CADCLI", "CGC", "VARCHAR(18)"},
    {"CADCLI", "CLNT1", "VARCHAR(80)"},
    {"CADCLI", "CONTROLE_RESERVA", "VARCHAR(1)"},
    {"CADCLI", "CID", "VARCHAR(30)"},
    {"CADCLI", "SEMXML", "VARCHAR(1)"},
    {"CADCLI", "CICLO_PPA", "INTEGER"},
    {"CADCLI", "PCASP", "VARCHAR(1)"},
    {"CADCLI", "CIDADE_IBGE", "VARCHAR(7)"},
    {"CADCLI", "CARREGA_XML", "VARCHAR(1)"},
    {"CADCLI", "EMPRESA", "INTEGER"},
    {"TABEMPRESA", "TIPO", "INTEGER"},
};

} // namespace

TCadCli::TCadCli(std::shared_ptr<db::Connection> conexao, int db) : FConexao(std::move(conexao)) {
    refreshConnection(db);
}

// A changed context makes the cache stale, while repeating the same one skips the reload. A closed
// connection returns early without marking the cache as loaded, so a later call can still fill it.
void TCadCli::refreshConnection(int db) {
    if (db != FDB) FAtualizado = false;
    FDB = db;
    if (db < 0) vNROSCRIPT = -1;
    if (!FConexao || !FConexao->isOpen()) return;
    try {
        FConexao->execute("EXECUTE PROCEDURE SET_CONTEXTO(?, ?)",
                          {std::string("_DB"), std::to_string(db)});
    } catch (const db::DbError&) {
        // Older suites lack the procedure; the context then stays the default one.
    }
    if (!FAtualizado) carregarParametros();
}

// The version is read on demand and kept: 15343 still gives -1, 15344 gives FDB. While VERSAO has
// no row the version stays negative, so the next call queries again.
int TCadCli::GetDB() {
    if (vNROSCRIPT < 0 && FConexao && FConexao->isOpen()) {
        auto r = FConexao->query("SELECT NROSCRIPT FROM VERSAO");
        if (r.next()) {
            vNROSCRIPT = static_cast<int>(r.integer(0));
            FEstruturaDB = vNROSCRIPT > kVersaoComContexto;
        }
    }
    return FEstruturaDB ? FDB : -1;
}

// With context 3, the arguments "CC" and "WHERE" give "WHERE CC.DB = 3" with blanks around it, so
// it can be appended directly to a table name. A blank alias also drops the dot.
std::string TCadCli::FiltraDB(std::string_view alias, std::string_view tpfiltro) {
    const int db = GetDB();
    if (db < 0) return {};
    auto trim = [](std::string_view s) {
        while (!s.empty() && s.front() == ' ')
            s.remove_prefix(1);
        while (!s.empty() && s.back() == ' ')
            s.remove_suffix(1);
        return std::string(s);
    };
    std::string out = " ";
    if (!trim(tpfiltro).empty()) out += " " + trim(tpfiltro) + " ";
    if (!trim(alias).empty()) out += trim(alias) + ".";
    out += "DB = " + std::to_string(db) + " ";
    return out;
}

void TCadCli::repararColunas() {
    try {
        std::set<std::string> existentes;
        // Catalogue names are padded with blanks; trimming makes keys such as "CADCLI.EST" match
        // the list.
        auto r = FConexao->query(
            "SELECT TRIM(RDB$RELATION_NAME) || '.' || TRIM(RDB$FIELD_NAME) "
            "FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME IN ('CADCLI', 'TABEMPRESA')");
        while (r.next())
            existentes.insert(r.text(0));
        for (const auto& c : kColunas) {
            if (existentes.count(std::string(c.tabela) + "." + c.coluna)) continue;
            FConexao->execute(std::string("ALTER TABLE ") + c.tabela + " ADD " + c.coluna + " " +
                              c.tipo);
        }
    } catch (const db::DbError&) {
        // A user without the right to alter the tables still works with what is there.
    }
}

void TCadCli::carregarParametros() {
    // Must come before the SELECT, because a single missing column would make the whole query
    // fail.
    repararColunas();
    auto r = FConexao->query("SELECT EST, MEXER, CGC, SEMXML, CLNT1, CICLO_PPA, "
                             "CONTROLE_RESERVA, CID, ENDERE, PCASP, CIDADE_IBGE, CARREGA_XML, "
                             "EMPRESA, ORDCRE FROM CADCLI CC" +
                             FiltraDB("CC", "WHERE"));
    if (r.next()) {
        auto flag = [&](const char* n) { return util::Aparado(r.text(n)) == "S"; };
        FEstado = util::Aparado(r.text("EST"));
        FExercicio = util::Aparado(r.text("MEXER"));
        FCNPJ = util::Aparado(r.text("CGC"));
        FSEMXML = flag("SEMXML");
        FCLNT1 = util::Aparado(r.text("CLNT1"));
        FCicloPPA = static_cast<int>(r.integer("CICLO_PPA"));
        FCONTROLE_RESERVA = flag("CONTROLE_RESERVA");
        FCidade = util::Aparado(r.text("CID"));
        FENDERECO = util::Aparado(r.text("ENDERE"));
        FPCASP = flag("PCASP");
        FCidade_IBGE = util::Aparado(r.text("CIDADE_IBGE"));
        FCarregaXML = flag("CARREGA_XML");
        FEmpresa = static_cast<int>(r.integer("EMPRESA"));
        FORDCRE = flag("ORDCRE");
    }
    FAtualizado = true;
}

} // namespace kavro
