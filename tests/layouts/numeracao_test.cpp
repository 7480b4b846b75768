// The files whose lines carry a number of the chronological updater or of a completion window:
// with every number there the file is written; one row without its number holds the whole
// file back, with one finding that names the row and where the number comes from.

#include "engine/layout.h"
#include "engine/numeracao.h"
#include "engine/remessa.h"
#include "engine/tdmgerar.h"
#include "sequencing/atualiza_itens.h"
#include "shell/cp1252.h"
#include "tests/support/arquivos.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

using namespace kavro;
using namespace kavro::engine;

namespace {

// Runs the generator over golden cases to prove that a missing sequence number holds a file back.
// Each Numerado row names a case and the statement that removes a number; Caso builds the
// database, the session and the generator from the case's folder. The parameterised test generates
// twice over the same database and folder, first complete and then with the number gone, and
// compares result, file, pending list and saved findings. The remaining tests check that the table
// covers the numbered layouts, that a waiting month is not locked, and how numbers and
// instructions are judged and ordered.
const std::filesystem::path kGolden = std::filesystem::path(KAVRO_SOURCE_DIR) / "tests" / "golden";

// One numbered file: a golden case whose rows all carry their numbers, the statement that
// takes one row's number away, and what the run must then ask for.
struct Numerado {
    // Used in three ways: as the folder under kGolden, as the file selected for the run and, with
    // ".txt" added, as the name looked up in the results. It has to match the layout's own name
    // exactly.
    const char* layout;
    const char* caso;   // the folder of tests/golden/<layout>/
    const char* retira; // SQL
    // Compared as the beginning of the instruction, not as the whole. The BaixaSecretario row uses
    // this and stops at "mês", leaving the month open.
    const char* instrucao;
    // Counted from 1. A zero skips the position check for the row, but its findings are still
    // counted.
    long long linhaAchado; // position of the unnumbered row in what the file reads (0: any)
    // One removal can hit several lines of the file: clearing one settlement's number gives three
    // findings in DocumentoFiscalLiquidacao, yet still a single instruction.
    int achados = 1;       // rows that lose their number
    // Runs before the first generation, because that one must succeed. Without it a case that has
    // gaps of its own would fail before its number is taken away.
    const char* completa = nullptr; // SQL that numbers what the case leaves unnumbered
    // Replaces the whole <layout>/<caso> path, relative to kGolden. The caso text then serves just
    // to name the test.
    const char* pasta = nullptr;    // the case's folder when another layout's (a shared case)
};

// GoogleTest finds this by argument type and uses it to describe the parameter when a test fails,
// in place of a dump of the struct's bytes.
void PrintTo(const Numerado& n, std::ostream* os) {
    *os << n.layout << "/" << n.caso;
}

// The table is built on the first call and shared by the parameterised test and the coverage test
// below. Each statement in it must leave exactly one instruction to follow, though it may cause
// several findings. Layouts that need numbers from more than one source, such as Pagamento, have a
// row for each source.
const std::vector<Numerado>& numerados() {
    static const std::vector<Numerado> t{
        {"Liquidacao", "mes",
         "UPDATE VIEWLIQ SET LIQSEQ_ORDCRONOL = NULL WHERE PKEMP = 1 AND NUMSUB = 1",
         "execute Atualizar Seq. Arquivos, item Liquidação, mês 03", 1},
        {"Liquidacao", "abertura",
         "UPDATE VIEWLIQ SET LIQSEQ_ORDCRONOL = 0 WHERE PKEMP = 2 AND NUMSUB = 1",
         "preencha os números em Módulo Contábil >> Liquid. de RAP", 1},
        {"DocumentoFiscalLiquidacao", "fontes",
         "UPDATE VIEWLIQ SET LIQSEQ_ORDCRONOL = NULL WHERE PKEMP = 1 AND NUMSUB = 1",
         "execute Atualizar Seq. Arquivos, item Liquidação, mês 03", 0, 3},
        {"LiquidacaoQuantitativaEmpenho", "itens",
         "UPDATE PR_VIEWLIQ_QUANT SET SEQ = 0 WHERE SEQ = (SELECT MIN(SEQ) FROM PR_VIEWLIQ_QUANT "
         "WHERE MES = '03')",
         "execute Atualizar Seq. Arquivos, item Liquidação Quantitativa de Empenho, mês 03", 1},
        {"EstornoLiquidacao", "numerado",
         "UPDATE VIEWLIQ SET LIQSEQ_ORDCRONOL = NULL WHERE PKEMP = 2 AND NUMSUB = 2",
         "execute Atualizar Seq. Arquivos, item Liquidação (Estorno), mês 03", 0},
        {"EstornoLiquidacao", "numerado",
         "UPDATE VIEWLIQ SET LIQSEQ_ORDCRONOL = 0 WHERE PKEMP = 2 AND NUMSUB = 1",
         "preencha os números em Módulo Contábil >> Liquid. de RAP", 1},
        {"EstornoLiquidacao", "numerado",
         "UPDATE VIEWLIQ SET LIQSEQ_ORDCRONOL = NULL WHERE PKEMP = 1 AND NUMSUB = 1",
         "execute Atualizar Seq. Arquivos, item Liquidação, mês 03", 2},
        {"EstornoDocumentoFiscalLiquidacao", "documentos",
         "UPDATE PR_ESTORNODOCUMENTOFISCALLIQUID SET LIQSEQ = 0 WHERE CODIGO = (SELECT MIN(CODIGO) "
         "FROM PR_ESTORNODOCUMENTOFISCALLIQUID WHERE MES = '03')",
         "execute Atualizar Seq. Arquivos, item Documento Fiscal de Liquidação (Estorno), mês 03",
         1},
        {"EstornoLiquidacaoQuantitativaEmpenho", "quantidades",
         "UPDATE PR_VIEWLIQ_QUANTEST SET SEQ = NULL WHERE SEQ = (SELECT MIN(SEQ) FROM "
         "PR_VIEWLIQ_QUANTEST WHERE MES = '03')",
         "execute Atualizar Seq. Arquivos, item Liquidação Quantitativa de Empenho (Estorno), mês "
         "03",
         1},
        {"EstornoEmpenho", "orcamentario-e-rap",
         "UPDATE DESPES SET ESTORNOSEQ_ORDCRONOL = NULL WHERE PKEMP = (SELECT MIN(PKEMP) FROM "
         "DESPES WHERE VADEM < 0 AND ESTORNOSEQ_ORDCRONOL = (SELECT MIN(ESTORNOSEQ_ORDCRONOL) "
         "FROM DESPES WHERE VADEM < 0))",
         "execute Atualizar Seq. Arquivos, item Empenhos (Estorno), mês 03", 1},
        {"DiarioContabilidade", "do-mes",
         "UPDATE PR_DIARIOCONTABILIDADE SET CODIGO = NULL WHERE DTLAN = '2024-03-08'",
         "execute Atualizar Seq. Arquivos, item Diário Contabilidade, mês 03", 0},
        {"BaixaDivida", "envio",
         "UPDATE PR_BAIXADIVIDA SET CODIGO = NULL WHERE CODIGO = (SELECT MIN(CODIGO) FROM "
         "PR_BAIXADIVIDA WHERE MES = '03')",
         "execute Atualizar Seq. Arquivos, item Baixa de Dívida Fundada, mês 03", 0},
        {"EstornoBaixaDivida", "envio",
         "UPDATE PR_ESTORNOBAIXADIVIDA SET CODBAIXA = 0 WHERE CODIGO = (SELECT MIN(CODIGO) FROM "
         "PR_ESTORNOBAIXADIVIDA WHERE MES = '03')",
         "execute Atualizar Seq. Arquivos, item Baixa de Dívida Fundada (Estorno), mês 03", 0},
        {"IngressoAtualizacaoDivida", "envio",
         "UPDATE PR_INGRESSOATUALIZACAODIVIDA SET CODIGO = NULL WHERE CODIGO = (SELECT MIN(CODIGO) "
         "FROM PR_INGRESSOATUALIZACAODIVIDA WHERE MES = '03')",
         "execute Atualizar Seq. Arquivos, item Ingresso e Atualização da Dívida, mês 03", 0},
        {"EstornoIngressoAtualizacaoDivida", "envio",
         "UPDATE PR_INGRESSODIVIDA_ESTORNO SET CODIGO = NULL WHERE CODIGO = (SELECT MIN(CODIGO) "
         "FROM PR_INGRESSODIVIDA_ESTORNO WHERE MES = '03')",
         "execute Atualizar Seq. Arquivos, item Estorno de Ingresso e de Atualização da Dívida, "
         "mês 03",
         0, 1, "UPDATE PR_INGRESSODIVIDA_ESTORNO SET CODINGRESSO = 1 WHERE CODINGRESSO IS NULL"},
        {"DiarioArrecadacao", "do-mes",
         "UPDATE PR_DIARIOARRECADACAO SET CODIGO = 0 WHERE CODIGO = (SELECT MAX(CODIGO) FROM "
         "PR_DIARIOARRECADACAO WHERE MES = '03')",
         "execute Atualizar Seq. Arquivos, item Diário de Arrecadação, mês 03", 0},
        {"EstornoDiarioArrecadacao", "do-mes",
         "UPDATE PR_ESTORNODIARIOARRECADACAO SET CODIGO = NULL WHERE CODIGO = (SELECT MIN(CODIGO) "
         "FROM PR_ESTORNODIARIOARRECADACAO WHERE MES = '03')",
         "execute Atualizar Seq. Arquivos, item Diário de Arrecadação (Estorno), mês 03", 0, 1,
         "DELETE FROM PR_ESTORNODIARIOARRECADACAO WHERE CODORIG = 0 OR CODORIG IS NULL",
         "DiarioArrecadacao/do-mes"},
        {"CadastroSecretario", "fora-de-janeiro", "UPDATE TABAUTORIZADOR SET SEQ = NULL",
         "execute Atualizar Seq. Arquivos, item Autorizador Despesa, mês 03", 1},
        {"BaixaSecretario", "do-mes",
         "UPDATE TABAUTORIZADOR SET SEQ = 0 WHERE SEQ = (SELECT MIN(SEQ) FROM TABAUTORIZADOR "
         "WHERE EXTRACT(MONTH FROM DTFIM) = 3)",
         "execute Atualizar Seq. Arquivos, item Autorizador Despesa, mês", 0},
        {"AcaoNaoCorrelacionada", "janeiro", "UPDATE PPA_ACOES SET SEQ_ORDCRO_NCORR = NULL",
         "execute Atualizar Seq. Arquivos, item Ação Não Correlacionada, mês 01", 0},
        {"AcaoAnoNaoCorrelacionada", "alteracao", "UPDATE PPA_ACAOALT SET SEQ_ORDCRO_NCORR = NULL",
         "execute Atualizar Seq. Arquivos, item Ação Não Correlacionada, mês 04", 0, 2},
        {"MovimentoRealizavel", "do-mes",
         "UPDATE PR_MOVIMENTOREALIZAVEL SET CODIGO = NULL WHERE CODIGO = 8",
         "execute Atualizar Seq. Arquivos, item Movimento Realizável, mês 03", 0},
        {"MovimentoRealizavel", "do-mes",
         "UPDATE PR_MOVIMENTOREALIZAVEL SET TIPOMOV = '5', SEQ_BANCOCAIXA = NULL WHERE CODIGO = 7",
         "execute Atualizar Seq. Arquivos, item Movimento Diário Conta Bancária, mês 03", 1},
        {"AditivoConvenio", "tipos",
         "UPDATE CADCONVADITAMENTO SET SEQ_ORDCRO = 0 WHERE SEQ_ORDCRO = 2",
         "execute Atualizar Seq. Arquivos, item Aditivo de Convênio, mês 03", 0},
        {"ContratoXConvenio", "mes", "UPDATE CADCONV SET SEQ_ORDCRO = NULL WHERE CONVENIO = 41",
         "execute Atualizar Seq. Arquivos, item Convênios, mês 02", 1},
        {"MovimentacaoBem", "do-mes", "UPDATE PT_MOVBEM SET SEQ_ORDCRO = NULL WHERE SEQ_ORDCRO = 3",
         "execute Atualizar Seq. Arquivos, item Movimentação de Bens, mês 03", 0},
        {"ConsumoCombustivel", "do-mes",
         "UPDATE PR_CONSUMOCOMBUSTIVEL SET CODIGO = NULL WHERE CODIGO = 2",
         "execute Atualizar Seq. Arquivos, item Consumo de Combustível, mês 03", 0},
        {"Pagamento", "mes", "UPDATE PR_PAGAMENTOS SET CODIGO = NULL WHERE CODIGO = 8",
         "execute Atualizar Seq. Arquivos, item Pagamentos, mês 03", 0},
        {"Pagamento", "mes", "UPDATE PR_PAGAMENTOS SET SEQLIQ = NULL WHERE CODIGO = 7",
         "execute Atualizar Seq. Arquivos, item Liquidação, mês 03", 1},
        {"Pagamento", "mes", "UPDATE PR_PAGAMENTOS SET SEQLIQ = 0 WHERE CODIGO = 8",
         "preencha os números em Módulo Contábil >> Liquid. de RAP", 2},
        // A payment through a bank account carries its movement's number; one by retention
        // (type 3) moved neither cash nor bank and is written without one.
        {"Pagamento", "mes", "UPDATE PR_PAGAMENTOS SET SEQ_CAIXABANCO = 0 WHERE CODIGO = 7",
         "execute Atualizar Seq. Arquivos, item Movimento Diário Conta Bancária, mês 03", 1},
        {"Pagamento", "mes", "UPDATE PR_PAGAMENTOS SET SEQ_CAIXABANCO = NULL WHERE CODIGO = 8",
         "execute Atualizar Seq. Arquivos, item Movimento Diário Caixa, mês 03", 2},
        {"EstornoPagamento", "mes",
         "UPDATE PR_PAGAMENTOS_EST SET CODIGO = NULL WHERE CODIGO = 2 AND IDPESSOA = '0001234'",
         "execute Atualizar Seq. Arquivos, item Pagamentos (Estorno), mês 03", 0},
        // The two split rows of one reversal are one line, and one finding.
        {"EstornoPagamento", "mes",
         "UPDATE PR_PAGAMENTOS_EST SET CODPAG = 0 WHERE CODIGO = 3 AND IDPESSOA = '0001234'",
         "execute Atualizar Seq. Arquivos, item Pagamentos, mês 03", 2},
        {"TransferenciaFinanceira", "mes",
         "UPDATE PR_TRANSFERENCIAFINANCEIRA SET CODIGO = NULL WHERE CODIGO = 4 AND IDPESSOA = 1234",
         "execute Atualizar Seq. Arquivos, item Transferência Financeira, mês 03", 0},
        {"TransferenciaFinanceira", "mes",
         "UPDATE PR_TRANSFERENCIAFINANCEIRA SET SEQ_CAIXABANCO = 0 WHERE CODIGO = 4 AND "
         "IDPESSOA = 1234",
         "execute Atualizar Seq. Arquivos, item Movimento Diário Caixa, mês 03", 1},
        // An allowance requested in March whose settlement is of February.
        {"Diaria", "adiantamento",
         "UPDATE VIEWLIQ SET LIQSEQ_ORDCRONOL = NULL, DATAE = '2024-02-28' WHERE PKEMP = 1 AND "
         "NUMSUB = 2",
         "execute Atualizar Seq. Arquivos, item Liquidação, mês 02", 2},
        {"DepositoRestituivelPassivo", "do-mes",
         "UPDATE PR_DEPOSRESTITU SET CODIGO = NULL WHERE CODIGO = 4",
         "execute Atualizar Seq. Arquivos, item Depósitos e Valores Restituíveis do Passivo, mês "
         "03",
         0},
        // A deposit paid back from a bank account (5) carries that movement's number.
        {"DepositoRestituivelPassivo", "do-mes",
         "UPDATE PR_DEPOSRESTITU SET TIPO_DEPOSRESTITU = '5', SEQ_BANCOCAIXA = NULL WHERE "
         "CODIGO = 5",
         "execute Atualizar Seq. Arquivos, item Movimento Diário Conta Bancária, mês 03", 3},
        {"EstornoDepositoRestituivelPassivo", "do-mes",
         "UPDATE PR_DEPOSRESTITU_EST SET CODIGO = NULL WHERE CODIGO = 1",
         "execute Atualizar Seq. Arquivos, item Depósitos e Valores Restituíveis do Passivo "
         "(Estorno), mês 03",
         0},
        {"EstornoDepositoRestituivelPassivo", "do-mes",
         "UPDATE PR_DEPOSRESTITU_EST SET CODDEP = 0 WHERE CODIGO = 2",
         "execute Atualizar Seq. Arquivos, item Depósitos e Valores Restituíveis do Passivo, mês "
         "03",
         2},
        {"MovimentoDiarioCaixa", "do-mes",
         "UPDATE PR_MOVIMENTODIARIOCAIXA SET CODIGO = NULL WHERE CODIGO = 2",
         "execute Atualizar Seq. Arquivos, item Movimento Diário Caixa, mês 05", 0},
        {"EstornoMovimentoDiarioCaixa", "do-mes",
         "UPDATE PR_MOVIMENTODIARIOCAIXAEST SET CODORIG = NULL",
         "execute Atualizar Seq. Arquivos, item Movimento Diário Caixa (Estorno), mês 05", 1, 1,
         nullptr, "MovimentoDiarioCaixa/do-mes"},
        {"MovimentoDiarioContaBancaria", "do-mes",
         "UPDATE PR_MOVIMENTODIARIOBANCO SET CODIGO = NULL WHERE CODIGO = 3",
         "execute Atualizar Seq. Arquivos, item Movimento Diário Conta Bancária, mês 05", 0},
        {"EstornoMovimentoDiarioContaBancaria", "do-mes",
         "UPDATE PR_MOVIMENTODIARIOBANCOEST SET CODIGO = 0",
         "execute Atualizar Seq. Arquivos, item Movimento Diário Conta Bancária (Estorno), mês 05",
         1, 1, nullptr, "MovimentoDiarioContaBancaria/do-mes"},
        {"CompensacaoMovimento", "maio",
         "UPDATE PR_MOVIMENTODIARIOBANCO SET CODIGO = NULL WHERE CODIGO = 2",
         "execute Atualizar Seq. Arquivos, item Movimento Diário Conta Bancária, mês 05", 0},
        // A reversal cleared in May of a movement the reversal item could not name.
        {"CompensacaoMovimento", "maio", "UPDATE PR_MOVIMENTODIARIOBANCOEST SET CODORIG = NULL",
         "execute Atualizar Seq. Arquivos, item Movimento Diário Conta Bancária (Estorno), mês 05",
         0},
        // Its two numbers are the movement's: one finding for the row.
        {"RegularizacaoMovimentoDiarioContaBancaria", "maio",
         "UPDATE PR_MOVIMENTODIARIOBANCO SET CODIGO = NULL WHERE CODIGO = 3",
         "execute Atualizar Seq. Arquivos, item Movimento Diário Conta Bancária, mês 05", 0},
        {"ConciliacaoBancaria", "do-mes",
         "UPDATE KAVRO_CONCILIACAO SET SEQ = NULL WHERE SEQ = 2 AND IDPESSOA = 1234 AND MES = '04'",
         "execute Atualizar Seq. Arquivos, item Conciliação, mês 04", 0},
        // The works: numbered in the month of their base date, also when the line is of a
        // commitment or a measurement of a later month; an unnumbered work sorts first.
        {"Intervencao", "mes", "UPDATE CADOBRA SET SEQ_ORDCRO = NULL WHERE SEQUENCIAL = 3",
         "execute Atualizar Seq. Arquivos, item Intervenção, mês 03", 1},
        {"IntervencaoXBem", "mes", "UPDATE CADOBRA SET SEQ_ORDCRO = 0 WHERE SEQUENCIAL = 1",
         "execute Atualizar Seq. Arquivos, item Intervenção, mês 03", 1},
        {"ResponsabilidadeTecnica", "mes",
         "UPDATE CADOBRA SET SEQ_ORDCRO = NULL WHERE SEQUENCIAL = 1",
         "execute Atualizar Seq. Arquivos, item Intervenção, mês 03", 0, 2},
        {"PlanilhaOrcamento", "mes", "UPDATE CADOBRA SET SEQ_ORDCRO = NULL WHERE SEQUENCIAL = 4",
         "execute Atualizar Seq. Arquivos, item Intervenção, mês 03", 1},
        {"PlanilhaExecucaoIndiretaContrato", "mes",
         "UPDATE CADOBRA SET SEQ_ORDCRO = NULL WHERE SEQUENCIAL = 3",
         "execute Atualizar Seq. Arquivos, item Intervenção, mês 03", 1},
        {"AcaoXIntervencao", "mes", "UPDATE CADOBRA SET SEQ_ORDCRO = NULL WHERE SEQUENCIAL = 1",
         "execute Atualizar Seq. Arquivos, item Intervenção, mês 03", 1},
        {"EmpenhoXIntervencao", "mes", "UPDATE CADOBRA SET SEQ_ORDCRO = NULL WHERE SEQUENCIAL = 5",
         "execute Atualizar Seq. Arquivos, item Intervenção, mês 02", 2},
        {"Acompanhamento", "mes", "UPDATE CADOBRA SET SEQ_ORDCRO = NULL WHERE SEQUENCIAL = 5",
         "execute Atualizar Seq. Arquivos, item Intervenção, mês 02", 0, 2},
        {"Medicao", "mes", "UPDATE CADOBRA SET SEQ_ORDCRO = NULL WHERE SEQUENCIAL = 1",
         "execute Atualizar Seq. Arquivos, item Intervenção, mês 03", 0, 2},
        {"Paralisacao", "mes", "UPDATE CADOBRA SET SEQ_ORDCRO = NULL WHERE SEQUENCIAL = 1",
         "execute Atualizar Seq. Arquivos, item Intervenção, mês 03", 1},
        {"DocumentoAcompanhamento", "mes",
         "UPDATE CADOBRA SET SEQ_ORDCRO = NULL WHERE SEQUENCIAL = 5",
         "execute Atualizar Seq. Arquivos, item Intervenção, mês 02", 0, 2},
    };
    return t;
}

// Reads a case's "key=value" lines. Nothing is trimmed, so blanks around the sign become part of
// the key or the value, and a repeated key keeps its last value.
std::map<std::string, std::string> lerContexto(const std::filesystem::path& p) {
    std::map<std::string, std::string> r;
    std::istringstream in(test::bytesOf(p));
    for (std::string linha; std::getline(in, linha);) {
        const auto igual = linha.find('=');
        // Empty lines, lines starting with '#' and lines without '=' are passed over. The split is
        // at the first '=', so "a=b=c" gives the key "a" and the value "b=c".
        if (linha.empty() || linha[0] == '#' || igual == std::string::npos) continue;
        r[linha.substr(0, igual)] = linha.substr(igual + 1);
    }
    return r;
}

// Splits at commas and drops empty pieces: "a.sql,,b.sql" gives two names and an empty text gives
// none, so a case without shared scripts needs no special handling.
std::vector<std::string> lista(const std::string& s) {
    std::vector<std::string> r;
    std::stringstream in(s);
    for (std::string x; std::getline(in, x, ',');)
        if (!x.empty()) r.push_back(x);
    return r;
}

// The golden case's database and run, with only the numbered file selected.
struct Caso {
    // Members are destroyed in reverse order, so the generator goes before the sinks it was built
    // with, and those before the output folder, the connection and the database. Keep the
    // declarations in this order.
    test::TestDatabase database;
    std::shared_ptr<db::Connection> c = database.connection();
    test::TempDir out;
    SilentProgress progresso;
    test::RecordingSink mensagens;
    std::unique_ptr<TDmGerar> g;
    std::string layout;
    // The court's chart-of-accounts database, made on first use with the case's "pcasp.sql".
    std::unique_ptr<test::TestDatabase> pcasp;
    // Declared after pcasp so that this hold on the connection is released before the database it
    // belongs to.
    std::shared_ptr<db::Connection> conexaoPcasp;

    // Prepares a run without starting it; the tests call gerar() or gerarRemessa() themselves. The
    // lambda below keeps this object's address, so a Caso has to stay where it was built.
    explicit Caso(const Numerado& n) : layout(n.layout) {
        const auto pasta = n.pasta ? kGolden / n.pasta : kGolden / n.layout / n.caso;
        auto contexto = lerContexto(pasta / "contexto.txt");
        // The scripts build on each other: the base first, then the shared ones in the order the
        // context lists them, then the case's own rows. They are converted from UTF-8 to cp1252
        // before they run, so accented text reaches the database in that encoding.
        db::runScript(*c, utf8ToCp1252(test::bytesOf(kGolden / "base.sql")));
        // A context without "comum" yields an empty string here, which lista() turns into no
        // scripts at all.
        for (const auto& comum : lista(contexto["comum"]))
            db::runScript(*c, utf8ToCp1252(test::bytesOf(kGolden / "comum" / comum)));
        db::runScript(*c, utf8ToCp1252(test::bytesOf(pasta / "dados.sql")));
        Sessao s;
        s.conexao = c;
        s.exercicio = "2024";
        s.pastaDados = QString::fromStdString(out.file("dados"));
        // The case's local files (the daily-allowance law), as the golden run has them.
        std::filesystem::create_directories(out.file("dados"));
        // Not every case has local files, hence the test for the folder. Its contents go into the
        // data folder that was just created, which is also where the logs are later read from.
        if (std::filesystem::exists(pasta / "pastadados"))
            std::filesystem::copy(pasta / "pastadados", out.file("dados"),
                                  std::filesystem::copy_options::recursive);
        // The case's path is captured by value because the generator may call this long after the
        // constructor's local has gone.
        s.conexaoPcasp = [this, pasta]() -> db::Connection& {
            // The connection doubles as the "already made" mark: later calls return the same
            // database and do not run "pcasp.sql" again.
            if (!conexaoPcasp) {
                pcasp =
                    std::make_unique<test::TestDatabase>(SuiteDatabaseKind::Pcasp, "TCE_PCASP.FDB");
                conexaoPcasp = pcasp->connection();
                if (std::filesystem::exists(pasta / "pcasp.sql"))
                    db::runScript(*conexaoPcasp, utf8ToCp1252(test::bytesOf(pasta / "pcasp.sql")));
            }
            return *conexaoPcasp;
        };
        g = std::make_unique<TDmGerar>(s, progresso, mensagens);
        g->definirPasta(QString::fromStdString(out.file("saida")));
        // Any value other than "abertura", a missing one included, means the monthly run.
        const auto remessa = contexto["remessa"] == "abertura" ? catalogo::TipoRemessa::Abertura
                                                               : catalogo::TipoRemessa::Mensal;
        // The month has no default: std::stoi throws when the context lacks "mes" or gives no
        // number, and the case then fails before it generates anything.
        g->definirContexto(
            ContextoRemessa{"0001234", 1, std::stoi(contexto["mes"]), remessa, 1, 2024});
        // Limits the run to this file, so that the findings and the pending list checked later
        // come from this layout and not from its neighbours.
        g->selecionar({layout});
    }

    // Can be called again after the data changes, since it runs the whole selection anew. The
    // reference returned is to an entry of the generator's result list, so a test reads what it
    // needs from it before the next run.
    const ResultadoArquivo& gerar() {
        // A true result is expected of the complete run and of the blocked one alike: a file held
        // back is an outcome of the run, not a failure to run.
        EXPECT_TRUE(g->executar());
        for (const auto& r : g->CdsArquivos())
            if (r.ARQUIVO.toStdString() == layout + ".txt") return r;
        // Reached when the run lists no result for the layout, for instance when its name is
        // misspelt in the table. The exception ends that test with a clear message.
        throw std::runtime_error(layout + " não foi gerado");
    }
    // Every module's saved log (the engine's own log holds only the last module's).
    std::vector<ErroLog> achados() const {
        std::vector<ErroLog> r;
        // Walks the whole catalogue instead of guessing the layout's module. Each log is loaded
        // into a fresh LogErros and appended, so the findings come in catalogue order.
        for (const auto& m : catalogo::modulos()) {
            LogErros log;
            log.carregar(g->sessao().pastaDados + "/" +
                         QString::fromUtf8(m.logErro.data(), static_cast<int>(m.logErro.size())));
            r.insert(r.end(), log.linhas().begin(), log.linhas().end());
        }
        return r;
    }
    // Both runs write to the same folder, so an empty result after the second also proves that the
    // content of the first was not left behind.
    std::string bytes() const {
        return test::bytesOf(g->pasta() + QString::fromStdString(layout) + ".txt");
    }
};

class ArquivoNumerado : public ::testing::TestWithParam<Numerado> {};

// The first half is the control: it proves that the case does produce lines, so that the empty
// file of the second half can be put down to the removed number. Both halves share one Caso, and
// between them nothing but the statement in n.retira changes the data.
TEST_P(ArquivoNumerado, WithEveryNumberIsWrittenWithoutOneIsHeldBackAndNamesWhatToRun) {
    const Numerado& n = GetParam();
    Caso e(n);
    if (n.completa) e.c->execute(n.completa);
    const ResultadoArquivo& completo = e.gerar();
    EXPECT_GT(completo.LINHAS, 0);
    EXPECT_NE(e.bytes(), "");
    // A complete file must leave nothing pending; otherwise the single instruction expected
    // further down could come from the case itself.
    EXPECT_TRUE(e.g->numeracaoPendente().empty());

    e.c->execute(n.retira);
    const ResultadoArquivo& bloqueado = e.gerar();
    // Four signs are checked together: the status, the line count, the bytes on disk and the run's
    // error flag. One unnumbered row is enough to lose the good lines too.
    EXPECT_EQ(bloqueado.STATUS, kComErros);
    EXPECT_EQ(bloqueado.LINHAS, 0);
    EXPECT_EQ(e.bytes(), "");
    EXPECT_TRUE(e.g->existeErro());

    const QStringList pedidos = instrucoes(e.g->numeracaoPendente());
    // An ASSERT, because the lines below read pedidos[0]. Findings that share a source fold into
    // one instruction, so the size stays 1 even when three rows have lost their number.
    ASSERT_EQ(pedidos.size(), 1) << pedidos.join('\n').toStdString();
    EXPECT_TRUE(pedidos[0].startsWith(QString::fromUtf8(n.instrucao))) << pedidos[0].toStdString();

    // The captions come from the updater's own list. An instruction that names an item the clerk
    // cannot find there would be useless, so renaming a caption on one side alone fails here.
    std::set<QString> itens;
    for (const auto& d : seq::itensAtualizacao())
        itens.insert(QString::fromUtf8(d.legenda));
    // Entries with an empty item send the clerk to a window, such as "Liquid. de RAP", and have no
    // caption to compare.
    for (const auto& p : e.g->numeracaoPendente())
        if (!p.item.isEmpty()) {
            EXPECT_TRUE(itens.count(p.item)) << p.item.toStdString();
        }

    int achados = 0;
    for (const auto& a : e.achados()) {
        // A golden case may hold findings of other kinds. Only those whose remedy contains this
        // instruction are checked and counted.
        if (!a.RESOLVER.contains(pedidos[0])) continue;
        ++achados;
        EXPECT_EQ(a.ARQUIVO.toStdString(), n.layout);
        EXPECT_TRUE(a.DESCRICAO.startsWith(QStringLiteral("Registro sem o número ")));
        if (n.linhaAchado) {
            EXPECT_EQ(a.LINHA, n.linhaAchado);
        }
    }
    // Checks for rows left out and for rows told twice. The two split rows of one reversal in
    // EstornoPagamento, for example, must give 1.
    EXPECT_EQ(achados, n.achados);
}

INSTANTIATE_TEST_SUITE_P(Tabela, ArquivoNumerado, ::testing::ValuesIn(numerados()),
                         [](const ::testing::TestParamInfo<Numerado>& info) {
                             // GoogleTest wants parameter names that are unique and made of
                             // letters, digits and underscores. The index gives the first: the
                             // three EstornoLiquidacao rows of the case "numerado" end in _4, _5
                             // and _6.
                             std::string n = std::string(info.param.layout) + "_" +
                                             info.param.caso + "_" + std::to_string(info.index);
                             // Replaces what is not a letter or a digit, so "orcamentario-e-rap"
                             // becomes "orcamentario_e_rap". The cast is needed because
                             // std::isalnum is undefined for negative char values.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// A layout that declares a number is in the table above.
TEST(ArquivosNumerados, EveryNumberedLayoutIsInTheTable) {
    // A set, because a layout can have several rows in the table and one is enough here. The check
    // goes one way: a row whose layout declares no number is not reported.
    std::set<std::string> naTabela;
    for (const auto& n : numerados())
        naTabela.insert(n.layout);
    for (const Layout* l : layoutsDoPrograma().todos()) {
        for (const Passo& p : l->passos()) {
            // A step counts as numbered as soon as one of its fields has an origemNumero. A new
            // layout with such a field fails here until it gets a row in numerados().
            bool numerado = false;
            for (const Campo& c : p.campos)
                numerado = numerado || c.origemNumero != nullptr;
            if (!numerado) continue;
            EXPECT_TRUE(naTabela.count(std::string(l->nome))) << l->nome;
        }
    }
}

// A month held back for its numbers stays open: the journal lock would refuse the very
// updater run the findings ask for. Once numbered, the month's findings close it as before.
TEST(ArquivosNumerados, AMonthWaitingForItsNumbersKeepsTheJournalLockWhereItWas) {
    // Built by hand instead of from the table: only the layout and the case are used here, so the
    // removal statement and the instruction stay empty.
    Caso e({"Liquidacao", "sem-numero-rap", "", "", 0});
    // The lock is read as set when the entity's TRAVADIARIO is not NULL, whatever its value. It is
    // asked for anew on each call, as the run in between may change it.
    auto trava = [&] {
        auto q = e.c->query("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1");
        return q.next() && !q.isNull(0);
    };
    Entidades entidades;
    entidades.carregar(*e.c);
    PedidoRemessa pedido;
    pedido.empresa = 1;
    pedido.mes = 3;
    pedido.arquivos = std::vector<std::string>{"Liquidacao"};
    // The request takes the folder Caso already gave the generator, so the files stay inside the
    // temporary output.
    pedido.pasta = e.g->pasta();
    ResultadoRemessa r = gerarRemessa(*e.g, entidades, pedido);
    EXPECT_TRUE(r.existeErro);
    // The missing number must be the one thing asked for; otherwise the update below would not be
    // enough to release the month.
    EXPECT_EQ(
        instrucoes(r.numeracao),
        QStringList{QStringLiteral("preencha os números em Módulo Contábil >> Liquid. de RAP")});
    EXPECT_FALSE(trava());

    // Does what the instruction asks by hand: it numbers the carried-over settlement 2/1. The
    // second run still reports an error, but with no number pending it sets the lock, so it is the
    // pending list and not the error flag that keeps a month open.
    e.c->execute("UPDATE VIEWLIQ SET LIQSEQ_ORDCRONOL = 2 WHERE PKEMP = 2 AND NUMSUB = 1");
    r = gerarRemessa(*e.g, entidades, pedido);
    EXPECT_TRUE(r.existeErro); // the settling user without CPF
    EXPECT_TRUE(r.numeracao.empty());
    EXPECT_TRUE(trava());
}

TEST(ArquivosNumerados, AMissingNumberIsNullBlankOrZero) {
    EXPECT_TRUE(numeroAusente(std::nullopt));
    // Zero counts as missing in any spelling, whatever its length and whether it has a decimal
    // comma or point. One digit other than zero makes the number present, which is why "0,01" and
    // "000000007" are in the second list.
    for (const char* v : {"", "  ", "0", "000000000", "0,00", "0.0"})
        EXPECT_TRUE(numeroAusente(std::string(v))) << v;
    for (const char* v : {"1", "10", "000000007", "0,01"})
        EXPECT_FALSE(numeroAusente(std::string(v))) << v;
}

TEST(ArquivosNumerados, TheRunEndsWithTheUpdaterMonthsInOrderAndTheWindowsLast) {
    PendenciasNumeracao p;
    // Inserted out of order on purpose: month 3 comes first and the window, with month 0, second.
    // The expected list goes by month and, within month 1, puts "Diário Contabilidade" before
    // "Liquidação". The window comes last although its month is the lowest, and the fourth field
    // is added to the text as the "remessa" part.
    p.insert({3, QStringLiteral("Liquidação"), {}, {}});
    p.insert({0, {}, QStringLiteral("Módulo Contábil >> Liquid. de RAP"), {}});
    p.insert({1, QStringLiteral("Liquidação"), {}, {}});
    p.insert(
        {1, QStringLiteral("Diário Contabilidade"), {}, QStringLiteral("Abertura de Exercício")});
    EXPECT_EQ(instrucoes(p),
              (QStringList{
                  QStringLiteral("execute Atualizar Seq. Arquivos, item Diário Contabilidade, mês "
                                 "01, remessa Abertura de Exercício"),
                  QStringLiteral("execute Atualizar Seq. Arquivos, item Liquidação, mês 01"),
                  QStringLiteral("execute Atualizar Seq. Arquivos, item Liquidação, mês 03"),
                  QStringLiteral("preencha os números em Módulo Contábil >> Liquid. de RAP")}));
}

} // namespace
