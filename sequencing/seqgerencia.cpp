/*
 * Keeps the register PR_SEQGERENCIA, which holds the last sequence number per entity, year, month
 * and tag. Opening loads the entities, picks the client's by its CNPJ and seeds every listed tag:
 * missing month rows are inserted with 0, then zeros are filled with the highest number found in
 * the tag's source table. IDPESSOA and MEXER key the seeded rows, so abrir has to set the entity
 * before AtualizarDados can seed anything. CRIANDOFORM tells seeding whether it runs for the
 * opening or for a single tag. Manual edits take a separate path, where salvar checks every row
 * against the lock before writing any.
 */
#include "sequencing/seqgerencia.h"
#include "shell/util_texto.h"

#include "sequencing/trava.h"
#include "shell/cp1252.h"

#include <cstdio>
#include <optional>

namespace kavro::seq {

namespace {

// Where a tag's last numbers are already stored. No table: numbered in place, only the
// month rows are kept.
struct Fonte {
    // The tag as stored in the TABELA column of the register, not the name of a database table.
    std::string_view tabela;
    const char* origem = nullptr; // table read
    // An SQL expression placed inside MAX(). Like the others here it carries the prefix A, the
    // alias semear gives to the source table.
    const char* numero = nullptr;
    const char* mes = nullptr; // month expression, two-digit text
    // The year expression; a source that names its year column differently overrides it, as
    // KAVRO_CONCILIACAO does with A.EXERC.
    const char* ano = "A.ANO";
    // When null, the month expression itself is compared.
    const char* filtroTrava = nullptr; // compared with the lock month: text "MM" or integer
    // Has to agree with the type of filtroTrava: true binds the lock month as the integer 3, false
    // as the text "03".
    bool travaInteira = false;
};

// For sources whose month is taken from the entry date. March gives '003' and then '03', December
// '0012' and then '12', matching the two-digit MES of the register.
constexpr const char* kMesDtlan = "RIGHT('00' || EXTRACT(MONTH FROM A.DTLAN), 2)";

// Lookup is by tag, so the order of the rows has no effect. TRANSFERENCIAFINANCEIRA groups by its
// MES column but applies the lock to the month of DTLAN, hence its two extra fields.
const std::vector<Fonte>& fontes() {
    static const std::vector<Fonte> f{
        {"DIARIOCONTABILIDADE", "PR_DIARIOCONTABILIDADE", "A.CODIGO", "A.MES"},
        {"LIQUIDACAOQUANTITATIVAEMPENHO", "PR_VIEWLIQ_QUANT", "A.SEQ", "A.MES"},
        {"ESTORNOLIQUIDACAOQUANTITATIVAEMPENHO", "PR_VIEWLIQ_QUANTEST", "A.SEQ", "A.MES"},
        {"MOVIMENTODIARIOCONTABANCARIA", "PR_MOVIMENTODIARIOBANCO", "A.CODIGO", "A.MES"},
        {"MOVIMENTODIARIOCAIXA", "PR_MOVIMENTODIARIOCAIXA", "A.CODIGO", "A.MES"},
        {"ESTORNOMOVIMENTODIARIOCONTABANCARIA", "PR_MOVIMENTODIARIOBANCOEST", "A.CODIGO", "A.MES"},
        {"ESTORNOMOVIMENTODIARIOCAIXA", "PR_MOVIMENTODIARIOCAIXAEST", "A.CODIGO", "A.MES"},
        {"DIARIOARRECADACAO", "PR_DIARIOARRECADACAO", "A.CODIGO", "A.MES"},
        {"ESTORNODIARIOARRECADACAO", "PR_ESTORNODIARIOARRECADACAO", "A.CODIGO", "A.MES"},
        {"PAGAMENTO", "PR_PAGAMENTOS", "A.CODIGO", "A.MES"},
        {"ESTORNOPAGAMENTO", "PR_PAGAMENTOS_EST", "A.CODIGO", "A.MES"},
        {"DEPOSITORESTITUIVELPASSIVO", "PR_DEPOSRESTITU", "A.CODIGO", kMesDtlan},
        {"ESTORNODEPOSITORESTITUIVELPASSIVO", "PR_DEPOSRESTITU_EST", "A.CODIGO", kMesDtlan},
        {"MOVIMENTOREALIZAVEL", "PR_MOVIMENTOREALIZAVEL", "A.CODIGO", kMesDtlan},
        {"TRANSFERENCIAFINANCEIRA", "PR_TRANSFERENCIAFINANCEIRA", "A.CODIGO", "A.MES", "A.ANO",
         "EXTRACT(MONTH FROM A.DTLAN)", true},
        {"BAIXADIVIDA", "PR_BAIXADIVIDA", "A.CODIGO", "A.MES"},
        {"ESTORNOBAIXADIVIDA", "PR_ESTORNOBAIXADIVIDA", "A.CODIGO", "A.MES"},
        {"CONSUMOCOMBUSTIVEL", "PR_CONSUMOCOMBUSTIVEL", "A.CODIGO", "A.MES"},
        {"CONCILIACAO", "KAVRO_CONCILIACAO", "A.SEQ", "A.MES", "A.EXERC"},
        {"ESTORNODOCUMENTOFISCALLIQUIDACAO", "PR_ESTORNODOCUMENTOFISCALLIQUID", "A.CODIGO",
         "A.MES"},
        {"ESTORNOEMPENHO"},
        {"LIQUIDACAO"},
        {"ESTORNOLIQUIDACAO"},
        {"ADITIVOCONVENIO"},
        {"INTERVENCAO"},
        {"CADASTROSECRETARIO"},
    };
    return f;
}

// The match is exact, including case. The pointer refers into the static list and stays valid;
// null means an unknown tag, which semear ignores without an error.
const Fonte* fonteDe(std::string_view tabela) {
    for (const auto& f : fontes())
        if (f.tabela == tabela) return &f;
    return nullptr;
}

// Drops the punctuation of a CNPJ, so "12.345.678/0001-90" becomes "12345678000190". Any other
// character is kept. Both sides of the comparison in abrir go through it.
std::string soDigitos(std::string_view s) {
    std::string r;
    for (char ch : s)
        if (ch != '.' && ch != '-' && ch != '/' && ch != ' ') r += ch;
    return r;
}

// Month as stored in the register: 3 gives "03" and 0 gives "00". The buffer fits three characters
// and the terminator; snprintf would cut anything longer.
std::string doisDigitos(int mes) {
    char b[4];
    std::snprintf(b, sizeof b, "%02d", mes);
    return b;
}

} // namespace

// The tags seeded at opening, in this order. A tag added here also needs a row in fontes(),
// otherwise semear skips it silently.
const std::vector<OperacaoSemeadura>& operacoesSemeadura() {
    static const std::vector<OperacaoSemeadura> ops{
        {"DiarioContabilidade2014", "DIARIOCONTABILIDADE"},
        {"LiquidacaoQuantitativaEmpenho", "LIQUIDACAOQUANTITATIVAEMPENHO"},
        {"EstornoLiquidacaoQuantitativaEmpenho", "ESTORNOLIQUIDACAOQUANTITATIVAEMPENHO"},
        {"MovimentoDiarioContaBancaria", "MOVIMENTODIARIOCONTABANCARIA"},
        {"MovimentoDiarioCaixa", "MOVIMENTODIARIOCAIXA"},
        {"EstornoEmpenho", "ESTORNOEMPENHO"},
        {"EstornoMovimentoDiarioContaBancaria", "ESTORNOMOVIMENTODIARIOCONTABANCARIA"},
        {"EstornoMovimentoDiarioCaixa", "ESTORNOMOVIMENTODIARIOCAIXA"},
        {"DiarioArrecadacao", "DIARIOARRECADACAO"},
        {"EstornoDiarioArrecadacao", "ESTORNODIARIOARRECADACAO"},
        {"Pagamento", "PAGAMENTO"},
        {"EstornoPagamento", "ESTORNOPAGAMENTO"},
        {"DepositoRestituivelPassivo", "DEPOSITORESTITUIVELPASSIVO"},
        {"EstornoDepositoRestituivelPassivo", "ESTORNODEPOSITORESTITUIVELPASSIVO"},
        {"TransferenciaFinanceira", "TRANSFERENCIAFINANCEIRA"},
        {"Liquidacao", "LIQUIDACAO"},
        {"EstornoLiquidacao", "ESTORNOLIQUIDACAO"},
        {"MovimentoRealizavel", "MOVIMENTOREALIZAVEL"},
        {"BaixaDivida", "BAIXADIVIDA"},
        {"EstornoBaixaDivida", "ESTORNOBAIXADIVIDA"},
        {"AditivoConvenio", "ADITIVOCONVENIO"},
        {"Intervencao", "INTERVENCAO"},
        {"CadastroSecretario", "CADASTROSECRETARIO"},
        {"ConsumoCombustivel", "CONSUMOCOMBUSTIVEL"},
        {"Conciliacao", "CONCILIACAO"},
        {"EstornoDocumentoFiscalLiquidacao", "ESTORNODOCUMENTOFISCALLIQUIDACAO"},
    };
    return ops;
}

// The exercise is trimmed so that a blank one counts as empty, which AtualizarDados treats as
// having no exercise. Nothing is read from the database until abrir.
TDmSeqGerencia::TDmSeqGerencia(std::shared_ptr<db::Connection> conexao, std::string mexer,
                               MessageSink& sink)
    : MEXER(util::Aparado(mexer)), conexao_(std::move(conexao)), sink_(sink) {}

// Rebuilds the list on each call. The order by EMPRESA decides which entity abrir takes when two
// share a CNPJ.
void TDmSeqGerencia::carregarEntidades() {
    cdsEnt_.clear();
    auto c = conexao_->query(
        "SELECT EMPRESA, CODAUDESP, NOME, CGC, TIPO FROM TABEMPRESA ORDER BY EMPRESA");
    while (c.next())
        cdsEnt_.push_back({static_cast<int>(c.integer(0)), util::Aparado(c.text(1)),
                           util::Aparado(c.text(2)), soDigitos(c.text(3)),
                           static_cast<int>(c.integer(4))});
}

// One entity without a court code, even if it is not the client's, stops the opening before
// anything is written. A CNPJ that matches no entity is not an error: IDPESSOA stays empty and
// AtualizarDados seeds nothing.
bool TDmSeqGerencia::abrir(std::string_view cnpjCliente) {
    carregarEntidades();
    for (const auto& e : cdsEnt_) {
        if (!e.idpessoa.empty()) continue;
        sink_.show(MessageKind::Warning,
                   QStringLiteral("A entidade ") + fromCp1252(e.nomeEnt) +
                       QStringLiteral(" não possui código do TCE informado em seu cadastro. ") +
                       QStringLiteral("\r Verifique em Parâmetros, Config. da Entidade!"),
                   QStringLiteral("Atenção"));
        return false;
    }
    // An empty CNPJ is excluded below, since it would otherwise match an entity registered without
    // one.
    const std::string cnpj = soDigitos(cnpjCliente);
    IDPESSOA.clear();
    for (const auto& e : cdsEnt_)
        if (!cnpj.empty() && e.cgc == cnpj) {
            IDPESSOA = e.idpessoa;
            break;
        }
    // Makes the next AtualizarDados seed the whole list instead of a single tag.
    CRIANDOFORM = 1;
    return AtualizarDados();
}

// When called from the opening it seeds every tag and ignores the argument; otherwise it seeds the
// given tag, or none if the argument is empty. True means the transaction was committed, not that
// anything was seeded.
bool TDmSeqGerencia::AtualizarDados(std::string_view tabela) {
    // The flag is consumed here, so a later call does not count as an opening again.
    const bool abertura = CRIANDOFORM == 1;
    CRIANDOFORM = 0;
    try {
        // The clean-up and all seeding share one transaction, so a failure in any tag skips the
        // commit for all of them. The delete has no entity condition: earlier years go for every
        // entity.
        auto tx = conexao_->begin();
        // The exercise comes from the client parameters already read: CADCLI may hold one
        // row per database context, so a sub-select of MEXER would not be single.
        if (!MEXER.empty()) tx.execute("DELETE FROM PR_SEQGERENCIA A WHERE A.ANO < ?", {MEXER});
        // Without an entity or exercise there is nothing to key the rows on.
        if (!IDPESSOA.empty() && !MEXER.empty()) {
            // Raised again while seeding runs, because semear reads it to decide whether a
            // complete tag may be skipped.
            CRIANDOFORM = abertura ? 1 : 0;
            if (abertura) {
                for (const auto& op : operacoesSemeadura())
                    semear(tx, op.tabela);
            } else if (!tabela.empty()) {
                semear(tx, tabela);
            }
            CRIANDOFORM = 0;
        }
        tx.commit();
        return true;
    } catch (const std::exception&) {
        CRIANDOFORM = 0;
        sink_.show(MessageKind::Error, kMsgErroGravar, QStringLiteral("Erro"));
        return false;
    }
}

// Zero stands for no lock, and semear then reads all months.
int TDmSeqGerencia::mesTravaEntidade() {
    return mesDaTrava(travaDoOrgao(*conexao_, IDPESSOA));
}

// Adds the missing month rows of a tag with number 0 and leaves existing ones untouched, so it can
// be repeated without losing numbers.
void TDmSeqGerencia::garantirMeses(db::Transaction& tx, std::string_view tabela) {
    auto existe = tx.prepare("SELECT COUNT(*) FROM PR_SEQGERENCIA WHERE IDPESSOA = ? AND "
                             "ANO = ? AND MES = ? AND TABELA = ?");
    auto inserir = tx.prepare("INSERT INTO PR_SEQGERENCIA (IDPESSOA, ANO, MES, TABELA, ULTSEQ) "
                              "VALUES (?, ?, ?, ?, 0)");
    // Thirteen rows, "00" to "12": month zero is kept besides the calendar months.
    for (int m = 0; m <= 12; ++m) {
        const db::Params chave{IDPESSOA, MEXER, doisDigitos(m), std::string(tabela)};
        auto c = existe.open(chave);
        const bool ha = c.next() && c.integer(0) > 0;
        c.close();
        if (!ha) inserir.execute(chave);
    }
}

// Inserts the month rows first, because the final UPDATE can fill only rows that exist.
void TDmSeqGerencia::semear(db::Transaction& tx, std::string_view tabela) {
    const Fonte* fonte = fonteDe(tabela);
    if (!fonte) return;

    std::int64_t linhas = 0;
    {
        auto c = tx.query("SELECT COUNT(A.MES) AS QTDE FROM PR_SEQGERENCIA A WHERE "
                          "A.IDPESSOA = ? AND A.ANO = ? AND A.TABELA = ?",
                          {IDPESSOA, MEXER, std::string(tabela)});
        if (c.next()) linhas = c.integer(0);
    }
    // Twelve rows are enough to skip the tag at opening. A call for the single tag does not take
    // this exit, so it completes missing months and fills numbers that are still 0.
    if (CRIANDOFORM == 1 && linhas > 11) return; // already set up
    garantirMeses(tx, tabela);
    if (!fonte->origem) return; // numbered in place: nothing to read

    std::string sql = std::string("SELECT ") + fonte->mes + " AS MES, COALESCE(MAX(" +
                      fonte->numero + "), 0) AS ULT FROM " + fonte->origem +
                      " A WHERE A.IDPESSOA = ? AND " + fonte->ano + " = ?";
    db::Params p{IDPESSOA, MEXER};
    // With a lock month, numbers of later months are not read. For lock 3 the usual condition is
    // A.MES <= '03'; text comparison works because both sides have two digits.
    if (const int trava = mesTravaEntidade(); trava != 0) {
        sql +=
            std::string(" AND ") + (fonte->filtroTrava ? fonte->filtroTrava : fonte->mes) + " <= ?";
        p.push_back(fonte->travaInteira ? db::param(trava) : db::Param(doisDigitos(trava)));
    }
    sql += " GROUP BY 1";

    struct Ultimo {
        std::string mes;
        std::int64_t ult;
    };
    // The results are collected first, so the reading cursor is out of scope before the updates
    // begin.
    std::vector<Ultimo> ultimos;
    {
        auto c = tx.query(sql, p);
        while (c.next())
            ultimos.push_back({util::Aparado(c.text(0)), c.integer(1)});
    }
    // A number already registered is never replaced by seeding.
    auto preencher = tx.prepare("UPDATE PR_SEQGERENCIA SET ULTSEQ = ? WHERE IDPESSOA = ? AND "
                                "ANO = ? AND TABELA = ? AND MES = ? AND COALESCE(ULTSEQ, 0) = 0");
    // A maximum of 0 would change nothing, so it is skipped.
    for (const auto& u : ultimos)
        if (u.ult != 0) preencher.execute({u.ult, IDPESSOA, MEXER, std::string(tabela), u.mes});
}

std::vector<LinhaSeq> TDmSeqGerencia::pesquisar(std::string_view idpessoa,
                                                std::string_view tabela) const {
    return lerRegistro(*conexao_, idpessoa, tabela);
}

// A row whose stored number is 0, null or absent may be edited even in a locked month. The stored
// number decides, not the one in the edited line, so typing 0 over a number does not avoid the
// lock check.
bool TDmSeqGerencia::podeEditar(const LinhaSeq& linha) {
    auto c = conexao_->query("SELECT A.ULTSEQ FROM PR_SEQGERENCIA A WHERE A.IDPESSOA = ? AND "
                             "A.ANO = ? AND A.MES = ? AND A.TABELA = ? AND A.ULTSEQ <> 0",
                             {linha.idpessoa, linha.ano, linha.mes, linha.tabela});
    const bool numerado = c.next();
    c.close();
    if (!numerado) return true;
    return !VERIFICA_TRAVA(*conexao_, linha.idpessoa, linha.mes, linha.ano, sink_);
}

// All rows are checked before the transaction opens, so one locked row refuses the whole batch
// with nothing written.
bool TDmSeqGerencia::salvar(const std::vector<LinhaSeq>& alteradas) {
    for (const auto& l : alteradas)
        if (!podeEditar(l)) return false;
    try {
        auto tx = conexao_->begin();
        for (const auto& l : alteradas) {
            // The exception leads to the general save error below and skips the commit, so rows
            // already written in this loop are not committed either. Zero is accepted.
            if (l.ultseq < 0) throw std::invalid_argument("número negativo");
            GRAVA_ULTSEQ(tx, l.idpessoa, l.ano, l.ultseq, l.mes, l.tabela);
        }
        tx.commit();
    } catch (const std::exception&) {
        sink_.show(MessageKind::Error, kMsgErroGravar, QStringLiteral("Erro"));
        return false;
    }
    sink_.show(MessageKind::Information, QStringLiteral("Salvo com sucesso!"));
    return true;
}

} // namespace kavro::seq
