// Two materialising routines of the updater over one large month (January), each against one
// set-based statement that inserts the same rows (the same selection numbered by
// ROW_NUMBER over the same order), in the same run: the journal
// (`ATUALIZA_DIARIOCONTABILIDADE`, monthly, after the closing-entry groups) and the bank
// movements (`ATUALIZA_MOVIMENTODIARIOCONTABANCARIA`). Prints both times and their ratio
// (target: at most 1.1) and checks that both sides left the same rows.

#include "bench/bench_comum.h"
#include "db/demo/demo.h"
#include "db/suitedatabase.h"
#include "engine/consulta.h"
#include "sequencing/atualiza_lancto_fechado.h"
#include "sequencing/selecoes.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace fs = std::filesystem;
using namespace kavro;
using bench::Clock;
using bench::seconds;

namespace {

const char* const kEntidade = "0009101";

// The run's values of a statement of a declaration, bound by name (January of 2024).
db::Params valores(const std::vector<engine::ValorContexto>& nomes) {
    using engine::ValorContexto;
    db::Params p;
    for (ValorContexto v : nomes) {
        switch (v) {
        case ValorContexto::Entidade:
            p.push_back(std::string(kEntidade));
            break;
        case ValorContexto::Exercicio:
            p.push_back(std::int64_t{2024});
            break;
        case ValorContexto::Mes:
            p.push_back(std::string("01"));
            break;
        case ValorContexto::NumeroMes:
            p.push_back(std::int64_t{1});
            break;
        case ValorContexto::InicioMes:
            p.push_back(db::Date{2024, 1, 1});
            break;
        case ValorContexto::FimMes:
            p.push_back(db::Date{2024, 1, 31});
            break;
        default:
            p.push_back(std::int64_t{1});
        }
    }
    return p;
}

// "S.A, S.B" from "A, B".
std::string daSelecao(std::string_view colunas) {
    std::string r = "S.";
    for (char ch : colunas) {
        r += ch;
        if (ch == ',') r += " S.";
    }
    std::string limpo;
    for (std::size_t i = 0; i < r.size(); ++i)
        if (!(r[i] == ' ' && i > 0 && r[i - 1] == ' ')) limpo += r[i];
    return limpo;
}

// The whole month as one INSERT ... SELECT, numbered from 1.
std::string instrucao(const seq::RotinaMaterializada& r) {
    return "INSERT INTO " + std::string(r.destino) + " (" + std::string(r.numero) + ", " +
           std::string(r.colunas) + ") SELECT ROW_NUMBER() OVER (ORDER BY " + std::string(r.ordem) +
           "), " + daSelecao(r.colunas) + " FROM (" + std::string(r.selecao) + ") S";
}

// Empties the month (and the register) and reads the table once, so that neither side
// pays for collecting the versions the delete left behind.
void limpar(db::Connection& c, const seq::RotinaMaterializada& r) {
    c.execute("DELETE FROM " + std::string(r.destino) +
              " WHERE IDPESSOA = 9101 AND ANO = '2024' AND MES >= '01'");
    c.execute("DELETE FROM PR_SEQGERENCIA");
    c.query("SELECT COUNT(*) FROM " + std::string(r.destino)).next();
}

// A digest of the month's rows, every column as text.
std::size_t assinatura(db::Connection& c, const seq::RotinaMaterializada& r, std::int64_t& linhas) {
    std::size_t h = 0;
    linhas = 0;
    for (auto q = c.query("SELECT * FROM " + std::string(r.destino) +
                          " WHERE IDPESSOA = 9101 AND ANO = '2024' AND MES = '01' ORDER BY " +
                          std::string(r.numero));
         q.next();) {
        ++linhas;
        for (int i = 0; i < q.columnCount(); ++i)
            h = h * 1099511628211ULL ^ std::hash<std::string>{}(q.isNull(i) ? "~" : q.text(i));
    }
    return h;
}

void medir(db::Connection& c, const char* nome, const seq::RotinaMaterializada& r,
           const std::function<void()>& antes) {
    SilentProgress progresso;
    const auto sql = engine::compilarSql(instrucao(r));
    double melhorRotina = 1e9, melhorInstrucao = 1e9;
    for (int rodada = 1; rodada <= 3; ++rodada) {
        limpar(c, r);
        if (antes) antes();
        auto t0 = Clock::now();
        seq::ContextoMaterializa ctx{{c, kEntidade, "2024", "01", progresso}};
        ctx.empresa = 1;
        const auto res = seq::materializar(r, ctx);
        const double tRotina = seconds(t0);
        std::int64_t nRotina = 0, nInstrucao = 0;
        const auto aRotina = assinatura(c, r, nRotina);

        limpar(c, r);
        if (antes) antes();
        t0 = Clock::now();
        {
            auto tx = c.begin();
            tx.execute(sql.texto, valores(sql.parametros));
            tx.commit();
        }
        const double tInstrucao = seconds(t0);
        const bool iguais = assinatura(c, r, nInstrucao) == aRotina && nRotina == nInstrucao &&
                            nRotina == res.linhas;
        std::printf("%s, rodada %d: %lld linhas; rotina %.3f s, instrução única %.3f s, razão "
                    "%.2f%s\n",
                    nome, rodada, static_cast<long long>(res.linhas), tRotina, tInstrucao,
                    tRotina / tInstrucao, iguais ? "" : "  (LINHAS DIFERENTES!)");
        melhorRotina = std::min(melhorRotina, tRotina);
        melhorInstrucao = std::min(melhorInstrucao, tInstrucao);
    }
    std::printf("%s, melhor: rotina %.3f s, instrução única %.3f s, razão %.2f (meta <= 1.1)\n",
                nome, melhorRotina, melhorInstrucao, melhorRotina / melhorInstrucao);
}

// A month of bank lines on the city hall's movement account: receipts of a tax, each with
// its revenue line, and cheques paying budget commitments, each with its payment order.
void bancoDoMes(db::Connection& c, int linhas) {
    c.execute("INSERT INTO DESCON (CONTA, EMPRESA, NOME) VALUES (2, 1, 'BANCO - MOVIMENTO')");
    c.execute("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_KOLV, BALCO_TCE) VALUES (2, 1, "
              "'31120101', '1112101')");
    c.execute("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, BALCO_TCE, EXTRA) VALUES (901, 1, "
              "'1112.50.1.1.01.00.00.00', '4112101', 'N')");
    c.execute("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (90001, 1, 'N')");
    c.execute(
        "EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 1; DECLARE D DATE; BEGIN "
        "WHILE (I <= N) DO BEGIN D = DATEADD(MOD(I, 31) DAY TO DATE '2024-01-01'); "
        "IF (MOD(I, 2) = 0) THEN BEGIN "
        "INSERT INTO ORDCRE (ORDCRE, VALOR) VALUES (:I, 10 + MOD(:I, 997)); "
        "INSERT INTO RECEIT (NLANC, DTLAN, ORDCRE, FICHA, VAREC) VALUES (:I, :D, :I, 901, "
        "10 + MOD(:I, 997)); "
        "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, ORDCRE) VALUES (:I, 2, "
        "1, :D, 10 + MOD(:I, 997), 0, :I); END ELSE BEGIN "
        "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM) VALUES (:I, 90001, :I, :D, "
        "20 + MOD(:I, 991)); "
        "INSERT INTO CHEQORD (CHEQORD, ORDPG, VALOR) VALUES (:I, :I, 20 + MOD(:I, 991)); "
        "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (:I, :I, 1); "
        "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, CHEQORD) VALUES (:I, 2, "
        "1, :D, 0, 20 + MOD(:I, 991), :I); END I = I + 1; END END",
        {std::int64_t{linhas}});
}

} // namespace

int main(int argc, char** argv) {
    // 12 + 210 x (tamanho - 1) journal lines in January (and 40 x tamanho settlements, which the
    // journal does not read), and as many bank lines.
    const int tamanho = argc > 1 ? std::atoi(argv[1]) : 480;
    const int linhasBanco = argc > 2 ? std::atoi(argv[2]) : 100000;
    const fs::path dir = bench::pastaNova("selecoes");
    db::ConnectParams p = bench::baseDoExercicio(dir);
    auto c = createSuiteDatabase(p, SuiteDatabaseKind::Exercise);
    {
        demo::DemoOptions o;
        o.pasta = dir;
        o.tamanho = tamanho;
        const auto t0 = Clock::now();
        demo::preencherExercicio({*c, o, o.ano});
        demo::preencherOrcamento({*c, o, o.ano});
        demo::preencherSequencias({*c, o, o.ano}, 1);
        // The journal's histories, as the suite writes them (already in the court's form).
        c->execute("UPDATE CONDIA_TCE SET DISCRI = 'LANCAMENTO CONTABIL ' || SEQUENCIA");
        bancoDoMes(*c, linhasBanco);
        auto q = c->query("SELECT COUNT(*) FROM CONDIA_TCE WHERE EXTRACT(MONTH FROM DATAE) = 1");
        q.next();
        std::printf("Demo criada em %.1f s: %lld lançamentos do diário em janeiro, %d linhas de "
                    "banco\n",
                    seconds(t0), static_cast<long long>(q.integer(0)), linhasBanco);
    }

    // The closing-entry groups are given once, before both sides: they are the journal's
    // input, not its selection.
    {
        SilentProgress progresso;
        seq::ContextoRotina ctx{*c, kEntidade, "2024", "01", progresso};
        const auto t0 = Clock::now();
        seq::ATUALIZA_LANCTO_FECHADO(ctx);
        std::printf("Grupos de fechamento de janeiro em %.3f s\n", seconds(t0));
    }
    medir(*c, "Diário", seq::diario(seq::TipoDiario::Mensal), {});
    medir(*c, "Banco", *seq::rotinaMaterializada("ATUALIZA_MOVIMENTODIARIOCONTABANCARIA"), {});
    c.reset();
    fs::remove_all(dir);
    return 0;
}
