/*
 * Lists, checks, saves and deletes the rows of PR_PESSOAAM, and answers from memory whether a
 * person is registered. Rows come in through lerPessoa, which depends on the column order of
 * kColunas. A save passes VALIDAR_CAMPOS before its transaction opens, and a delete reads the row
 * again under a lock; errors inside those transactions come back as a ResultadoGravacao. The
 * lookup side holds a map with one copy of the keys per connection, guarded by a single mutex.
 * Saves and deletes here do not touch those copies, which are refreshed through recarregarPessoas.
 */
#include "modules/cadastros/pessoaam_registro.h"

#include "shell/apperror.h"
#include "shell/util_texto.h"

#include <map>

namespace kavro::cadastros {
namespace {

// The order is a contract with lerPessoa, which reads by position: TIPODOC is 0, DOC is 1,
// FOLHA_INCORP is 11. Add a new column at the end, or move the indexes there with it.
constexpr const char* kColunas =
    "TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP, ENVIADO, EXCLUIDO_SIMAM, DTENVIO, DTCAD,"
    " FOLHA_INCORP";

// A NULL number or date leaves its optional empty, so an absent IBGE stays distinct from 0. Codes,
// marks and the document are trimmed, which lets pessoaEnviada compare ENVIADO with a plain "S";
// NOME and ENDERECO keep their spaces as stored.
PessoaAM lerPessoa(const db::Cursor& c) {
    PessoaAM p;
    if (!c.isNull(0)) p.TIPODOC = static_cast<int>(c.integer(0));
    p.DOC = util::Aparado(c.textView(1));
    p.NOME = std::string(c.textView(2));
    p.ENDERECO = std::string(c.textView(3));
    if (!c.isNull(4)) p.IBGE = static_cast<int>(c.integer(4));
    p.UF = util::Aparado(c.textView(5));
    p.CEP = util::Aparado(c.textView(6));
    p.ENVIADO = util::Aparado(c.textView(7));
    p.EXCLUIDO_SIMAM = util::Aparado(c.textView(8));
    if (!c.isNull(9)) p.DTENVIO = c.timestamp(9);
    if (!c.isNull(10)) p.DTCAD = c.timestamp(10);
    p.FOLHA_INCORP = util::Aparado(c.textView(11));
    return p;
}

db::Param textoOuNulo(const std::string& s) {
    if (util::Texto_Em_Branco(s)) return db::Null{};
    return s;
}

db::Param inteiroOuNulo(const std::optional<int>& v) {
    if (!v) return db::Null{};
    return static_cast<std::int64_t>(*v);
}

ResultadoGravacao falhou(const std::exception& e) {
    return {false, QStringLiteral("Erro ao Gravar o Registro!"), textoDoErro(e)};
}

} // namespace

// The ends are trimmed after the marks are gone, so " 123.456.789-09 " becomes "12345678909".
// Spaces between digits stay.
std::string documentoSemPontuacao(std::string_view doc) {
    std::string r;
    r.reserve(doc.size());
    for (char ch : doc)
        if (ch != '.' && ch != '-' && ch != '/') r.push_back(ch);
    return std::string(util::Apara(r));
}

std::vector<PessoaAM> carregarPessoas(db::Connection& conexao) {
    std::vector<PessoaAM> r;
    auto c = conexao.query(std::string("SELECT ") + kColunas +
                           " FROM PR_PESSOAAM ORDER BY TIPODOC, DOC");
    while (c.next())
        r.push_back(lerPessoa(c));
    return r;
}

bool pessoaEnviada(const PessoaAM& p) {
    return p.ENVIADO == "S" || p.DTENVIO.has_value();
}

std::vector<QString> VALIDAR_CAMPOS(const PessoaAM& p, bool novo, db::Connection& conexao) {
    std::vector<QString> m;
    const bool semTipo = !p.TIPODOC.has_value();
    const bool semDoc = util::Texto_Em_Branco(p.DOC);
    if (semTipo) m.push_back(QStringLiteral("Tipo de documento não pode ser vazio"));
    if (semDoc) m.push_back(QStringLiteral("Documento não pode ser vazio"));
    if (util::Texto_Em_Branco(p.ENDERECO))
        m.push_back(QStringLiteral("Endereço não pode ser vazio"));
    if (util::Texto_Em_Branco(p.NOME)) m.push_back(QStringLiteral("Nome não pode ser vazio"));
    if (util::Texto_Em_Branco(p.UF)) m.push_back(QStringLiteral("UF não pode ser vazio"));
    if (util::Texto_Em_Branco(p.CEP)) m.push_back(QStringLiteral("CEP não pode ser vazio"));
    if (!p.IBGE) m.push_back(QStringLiteral("IBGE não pode ser vazio"));
    // The lookup runs for a new row only, since an edited row would find itself. Both key parts
    // must be filled: *p.TIPODOC needs a value, and the trimmed DOC is the form that gravarPessoa
    // stores.
    if (novo && !semTipo && !semDoc) {
        auto c = conexao.query("SELECT COUNT(*) FROM PR_PESSOAAM WHERE TIPODOC = ? AND DOC = ?",
                               {static_cast<std::int64_t>(*p.TIPODOC), util::Aparado(p.DOC)});
        if (c.next() && c.integer(0) > 0)
            m.push_back(
                QStringLiteral("Tipo de documento e Nº de documento já existe na base de dados!"));
    }
    return m;
}

ResultadoGravacao gravarPessoa(db::Connection& conexao, const PessoaAM& p,
                               const std::optional<ChavePessoa>& original) {
    // Having no original key is what makes the row new, and so turns on the duplicate check. Once
    // this passes, TIPODOC is known to hold a value and can be dereferenced below.
    const auto problemas = VALIDAR_CAMPOS(p, !original.has_value(), conexao);
    if (!problemas.empty()) return {false, problemas.front(), {}};
    try {
        db::Transaction tx = conexao.begin();
        // These eight values follow the placeholder order shared by the INSERT and the SET list of
        // the UPDATE; a change in one statement must be made in all three places. FOLHA_INCORP is
        // reduced to "S" or "N", so an empty mark is stored as "N".
        const db::Params valores{static_cast<std::int64_t>(*p.TIPODOC),
                                 util::Aparado(p.DOC),
                                 p.NOME,
                                 p.ENDERECO,
                                 inteiroOuNulo(p.IBGE),
                                 textoOuNulo(p.UF),
                                 textoOuNulo(p.CEP),
                                 p.FOLHA_INCORP == "S" ? std::string("S") : std::string("N")};
        if (!original) {
            tx.execute("INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP,"
                       " FOLHA_INCORP, DTCAD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, CURRENT_TIMESTAMP)",
                       valores);
        } else {
            // The old key fills placeholders 9 and 10, so the row is found even when the user
            // changed its type or document: the new key goes into SET, the old one into WHERE.
            db::Params ps = valores;
            ps.push_back(static_cast<std::int64_t>(original->TIPODOC));
            ps.push_back(original->DOC);
            const auto n = tx.execute("UPDATE PR_PESSOAAM SET TIPODOC = ?, DOC = ?, NOME = ?,"
                                      " ENDERECO = ?, IBGE = ?, UF = ?, CEP = ?, FOLHA_INCORP = ?"
                                      " WHERE TIPODOC = ? AND DOC = ?",
                                      ps);
            // An UPDATE that matches nothing is not an error to the database, so the count is what
            // reveals that the row is gone.
            if (n == 0) {
                tx.rollback();
                return {false, QStringLiteral("Erro ao Gravar o Registro!"),
                        QStringLiteral("Registro não encontrado: foi excluído por outro usuário.")};
            }
        }
        tx.commit();
    } catch (const std::exception& e) {
        return falhou(e); // the transaction rolled back when it went out of scope
    }
    return {true, QStringLiteral("Salvo com sucesso!"), {}};
}

ResultadoGravacao excluirPessoa(db::Connection& conexao, const ChavePessoa& chave) {
    try {
        db::Transaction tx = conexao.begin();
        // Kept outside the block so that the row outlives its cursor, which is closed before the
        // rollback or the DELETE runs on the same transaction.
        std::optional<PessoaAM> atual;
        {
            // WITH LOCK holds the row until the transaction ends, so it cannot be marked as sent
            // between this check and the DELETE.
            auto c = tx.query(std::string("SELECT ") + kColunas +
                                  " FROM PR_PESSOAAM WHERE TIPODOC = ? AND DOC = ? WITH LOCK",
                              {static_cast<std::int64_t>(chave.TIPODOC), chave.DOC});
            if (c.next()) atual = lerPessoa(c);
        }
        if (atual && pessoaEnviada(*atual)) {
            tx.rollback();
            return {false,
                    QStringLiteral("Registro não pode ser excluído!\rRegistro já foi gravado em "
                                   "arquivo gerado para validação."),
                    {}};
        }
        tx.execute("DELETE FROM PR_PESSOAAM WHERE TIPODOC = ? AND DOC = ?",
                   {static_cast<std::int64_t>(chave.TIPODOC), chave.DOC});
        tx.commit();
    } catch (const std::exception& e) {
        return {false, QStringLiteral("Erro ao Excluir o Registro!"), textoDoErro(e)};
    }
    return {true, QStringLiteral("Registro Excluído com Sucesso"), {}};
}

std::vector<std::pair<std::string, std::string>> municipiosDaUf(db::Connection& conexao,
                                                                std::string_view uf) {
    std::string estado = util::Aparado(uf);
    // The client's own state stands in for a blank one; just one CADCLI row is consulted.
    if (estado.empty()) {
        auto c = conexao.query("SELECT FIRST 1 EST FROM CADCLI");
        if (c.next()) estado = util::Aparado(c.textView(0));
    }
    std::vector<std::pair<std::string, std::string>> r;
    auto c = conexao.query(
        "SELECT CODIGO, NOMECIDADE FROM TABMUNICIPIO WHERE UF = ? ORDER BY NOMECIDADE", {estado});
    while (c.next())
        r.emplace_back(util::Aparado(c.textView(0)), std::string(c.textView(1)));
    return r;
}

// ------------------------------------------------------------------ in-memory copy

void PessoasRegistradas::carregar(db::Connection& conexao) {
    // Filled aside and moved in at the end, so a query that fails halfway leaves the previous keys
    // and the loaded flag as they were. Two rows of one type whose documents differ just in
    // punctuation become a single key.
    decltype(chaves_) novas;
    auto c = conexao.query("SELECT TIPODOC, DOC FROM PR_PESSOAAM");
    while (c.next())
        novas.insert({static_cast<int>(c.integer(0)), documentoSemPontuacao(c.textView(1))});
    chaves_ = std::move(novas);
    carregada_ = true;
}

void PessoasRegistradas::fechar() {
    chaves_.clear();
    carregada_ = false;
}

// The argument gets the same normalisation as the stored keys; without it "123.456.789-09" would
// miss "12345678909".
bool PessoasRegistradas::contem(int tipoDoc, std::string_view doc) const {
    return chaves_.count(ChavePessoa{tipoDoc, documentoSemPontuacao(doc)}) > 0;
}

namespace {

struct Copia {
    std::weak_ptr<db::Connection> dona;
    PessoasRegistradas pessoas;
};

// One mutex for the whole map, because looking up one connection may also erase the copies of
// others. Callers hold it for as long as they use the reference that copiaDe returns.
std::mutex& travaCopias() {
    static std::mutex m;
    return m;
}

// One copy per open connection; a copy whose connection died is dropped when met.
Copia& copiaDe(db::Connection& conexao) {
    static std::map<const db::Connection*, Copia> copias;
    // The current connection's entry is spared even when expired, as the check below resets it in
    // place.
    for (auto it = copias.begin(); it != copias.end();)
        it = it->second.dona.expired() && it->first != &conexao ? copias.erase(it) : std::next(it);
    Copia& c = copias[&conexao];
    auto dona = conexao.weak_from_this();
    // An address alone does not identify a connection, since a later one may be allocated at the
    // same place. Two weak pointers belong to the same owner when neither orders before the other;
    // a fresh entry, holding an empty pointer, fails this test and starts unloaded too.
    if (c.dona.owner_before(dona) || dona.owner_before(c.dona) || c.dona.expired()) {
        c.dona = dona;
        c.pessoas.fechar(); // a new connection at an address that an old one used
    }
    return c;
}

} // namespace

bool Pessoa_Cadastrada(db::Connection& conexao, int tipoDoc, std::string_view doc) {
    // Taken before copiaDe and held through the load, so that two threads asking at once do not
    // both fill the copy.
    std::lock_guard lock(travaCopias());
    Copia& c = copiaDe(conexao);
    if (!c.pessoas.carregada()) c.pessoas.carregar(conexao);
    return c.pessoas.contem(tipoDoc, doc);
}

void recarregarPessoas(db::Connection& conexao) {
    std::lock_guard lock(travaCopias());
    copiaDe(conexao).pessoas.carregar(conexao);
}

} // namespace kavro::cadastros
