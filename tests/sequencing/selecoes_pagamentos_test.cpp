// The cash, payment, transfer, realisable, deposit and reconciliation tables of a May of
// the small municipality: each routine's numbers, their continuation from the register,
// the same numbers on a re-run, the refusal of a locked month and the rollback of a
// failure; then the faults the routines used to have.

#include "sequencing/atualiza.h"
#include "sequencing/registro.h"
#include "tests/sequencing/selecoes_fixture.h"

#include <set>

using namespace kavro;
using kavro::test::Selecoes;
using V = std::vector<std::string>;
using seq::Item;

namespace {

// May of the city hall: a cash account and a bank account, a tax receipt with a retention
// on a deposit account, a supplier paid by cheque with the retention paid by a discount
// cheque, an advance paid from the cash and returned, a deposit paid back, a transfer to
// the chamber, a payment returned and a deposit given back.
const char* const kMaio[] = {
    "UPDATE TABEMPRESA SET CPF_CONT = '123.456.789-09' WHERE EMPRESA = 1",
    "INSERT INTO DESCON (CONTA, EMPRESA, BALCO, BALCO_TCE, VINCODIGO, BANCO, AGENCIA) VALUES "
    "(1, 1, '31110101', '1111101', '00001', NULL, NULL)",
    "INSERT INTO DESCON (CONTA, EMPRESA, BALCO, BALCO_TCE, VINCODIGO, BANCO, AGENCIA) VALUES "
    "(2, 1, '31120101', '1112101', '00001', '001', '1234-5')",
    "INSERT INTO DESCON (CONTA, EMPRESA, BALCO, BALCO_TCE, VINCODIGO, BANCO, AGENCIA) VALUES "
    "(9, 2, '31120101', '1112101', '00001', '104', '0001-9')",
    "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_KOLV, BALCO_TCE) VALUES (1, 1, "
    "'31110101', '1111101')",
    "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_KOLV, BALCO_TCE) VALUES (2, 1, "
    "'31120101', '1112101')",
    "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_KOLV, BALCO_TCE) VALUES (9, 1, "
    "'31120101', '1112101')",
    "INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN) VALUES ('1131101', 'F')",
    "INSERT INTO DESFOR (CODIF, CODTIP, INSMF) VALUES (77, '1', '12.345.678/0001-90')",
    "INSERT INTO DESFOR (CODIF, CODTIP, INSMF) VALUES (78, '2', '987.654.321-00')",
    "INSERT INTO DESFOR_BANCO (CODIF, BANCO, AGENCIA, CONTA, SEQ_ORDCRO, PADRAO) VALUES (78, "
    "'001', '1234', '999-0', 7, 'N')",
    "INSERT INTO EXTRA (EXTRA, CODIF) VALUES (50, 77)",
    // Allocations: a budget one, a deposit account, an advance (surplus rule).
    "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, BALCO_TCE) VALUES (1, 1, 'N', "
    "'33903000', '3319030')",
    "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, BALCO_TCE, FICHA_EXTRA) VALUES (2, 1, "
    "'S', '21881', '2188101', 50)",
    "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, BALCO_TCE) VALUES (3, 1, 'S', '11311', "
    "'1131101')",
    "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, BALCO_TCE, EXTRA, VINCODIGO) VALUES (901, 1, "
    "'1112.50', '4112101', 'N', '00001')",
    "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, BALCO_TCE, EXTRA, FICHA_EXTRA, VINCODIGO) VALUES "
    "(903, 1, '2188.01', '2188101', 'S', 50, '00001')",
    "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, BALCO_TCE, EXTRA, VINCODIGO) VALUES (904, 1, "
    "'1131.01', '1131101', 'S', '00002')",
    // Commitments: the supplier's (with a retention), the deposit paid back, the advance,
    // the transfer to the chamber.
    "INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, NEMPG, CODIF, DATAE, VADEM, TPEM, PRODU) VALUES "
    "(100, 1, 1, 7, 78, '2024-05-02', 40, 'OR', 'MATERIAL')",
    "INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, NEMPG, CODIF, DATAE, VADEM, TPEM) VALUES (200, 1, "
    "2, 8, NULL, '2024-05-02', 15, 'OR')",
    "INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, NEMPG, CODIF, DATAE, VADEM, TPEM, PRODU) VALUES "
    "(300, 1, 3, 9, 78, '2024-05-02', 20, 'OR', 'ADIANTAMENTO')",
    "INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, NEMPG, DATAE, VADEM, TPEM, TRANSFENTIDADE) "
    "VALUES (400, 1, 1, 10, '2024-05-02', 100, 'OR', 1)",
    "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, LIQSEQ_ORDCRONOL) VALUES (100, 1, "
    "'2024-05-03', 40, 3)",
    "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ) VALUES (100, 1, 1)",
    "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, PRODU) VALUES (100, 2, 1, 'DEVOLVIDO')",
    "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ) VALUES (300, 1, 1)",
    "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA) VALUES (300, 2, 1)",
    "INSERT INTO DESCSUB (PKEMP, NUMSUB, FICHA, VALOR, COMP) VALUES (100, 1, 903, 5, 'S')",
    "INSERT INTO TRANSFENTIDADE (TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO, CONTAORIGEM, "
    "CONTADORIGEM, CONTADESTINO, CONTADDESTINO, VALOR, CHEQUE) VALUES (1, 1, 2, 2, 1, 9, 1, "
    "100, 'TED 1')",
    "INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, "
    "CONTADDESTINO, CHEQN) VALUES (1, 1, 1, 2, 1, 'DEP 1')",
    "INSERT INTO ORDCRE (ORDCRE, VALOR) VALUES (1, 50)",
    "INSERT INTO ORDCRE (ORDCRE, VALOR) VALUES (2, 8)",
    "INSERT INTO ORDCRE (ORDCRE, TRANSFENTIDADE, VALOR) VALUES (3, 1, 100)",
    "INSERT INTO RECEIT (NLANC, DTLAN, ORDCRE, FICHA, VAREC, HISTO) VALUES (1, '2024-05-05', 1, "
    "901, 45, 'IPTU')",
    "INSERT INTO RECEIT (NLANC, DTLAN, ORDCRE, FICHA, PKEMP, NUMSUB, VAREC, HISTO) VALUES (2, "
    "'2024-05-05', 1, 903, 100, 1, 5, 'RETENCAO ISS')",
    "INSERT INTO RECEIT (NLANC, DTLAN, ORDCRE, FICHA, VAREC, HISTO, CODIF) VALUES (3, "
    "'2024-05-15', 2, 904, 8, 'DEVOLUCAO DE ADIANTAMENTO', 78)",
    "INSERT INTO RECEIT (NLANC, DTLAN, FICHA, VAREC, NLANC_ANULA, HISTO) VALUES (4, "
    "'2024-05-20', 903, -2, 2, 'DEVOLUCAO DE RETENCAO')",
    "INSERT INTO CHEQORD (CHEQORD, ORDPG, VALOR, CHEQN) VALUES (1, 1, 35, 'CH 1')",
    "INSERT INTO CHEQORD (CHEQORD, ORDPG, VALOR, CHEQN) VALUES (2, 2, 5, 'DESCONTO')",
    "INSERT INTO CHEQORD (CHEQORD, ORDPG, VALOR, CHEQN, DESFOR_BANCO, DESFOR_AGENCIA, "
    "DESFOR_CONTA) VALUES (3, 3, 20, 'CH 3', '001', '1234', '999-0')",
    "INSERT INTO CHEQORD (CHEQORD, ORDPG, VALOR, CHEQN) VALUES (4, 4, 15, 'CH 4')",
    "INSERT INTO CHEQORD (CHEQORD, ORDPG, VALOR, CHEQN) VALUES (5, 5, -20, 'CH 3')",
    "INSERT INTO CHEQORD (CHEQORD, ORDPG, VALOR, CHEQN) VALUES (6, 6, 100, 'TED 1')",
    "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (1, 100, 1)",
    "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (2, 100, 1)",
    "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (3, 300, 1)",
    "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (4, 200, 1)",
    "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (5, 300, 2)",
    "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (6, 400, 1)",
    "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, NEMPG, DTLAN, VALOR, CHEQN, "
    "FICHAREC, CONTA, CONTAD, CHEQORDR) VALUES (11, 1, 100, 1, 7, '2024-05-10', 35, 'CH 1', "
    "NULL, 2, 1, 1)",
    "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, NEMPG, DTLAN, VALOR, CHEQN, "
    "FICHAREC, CONTA, CONTAD, CHEQORDR) VALUES (12, 1, 100, 1, 7, '2024-05-10', 5, 'DESCONTO', "
    "903, 2, 1, 2)",
    "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, NEMPG, DTLAN, VALOR, CHEQN, "
    "FICHAREC, CONTA, CONTAD, CHEQORDR) VALUES (13, 1, 100, 2, 7, '2024-05-25', -35, 'CH 1', "
    "NULL, 2, 1, NULL)",
    // The treasury lines.
    "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (1, 1, 1, "
    "'2024-05-02', 0, 10, 1)",
    "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, NTRANSF, CONCILIADO) VALUES "
    "(2, 2, 1, '2024-05-02', 10, 0, 1, 'S')",
    "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, ORDCRE, NOME) VALUES (7, 2, 1, "
    "'2024-05-05', 50, 0, 1, 'ARRECADACAO')",
    "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN, NOME) VALUES "
    "(3, 2, 1, '2024-05-10', 0, 35, 1, 'CH 1', 'PAGAMENTO')",
    "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN, NOME) VALUES "
    "(4, 2, 1, '2024-05-10', 0, 5, 2, 'DESCONTO', 'PAGAMENTO')",
    "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN, NOME) VALUES "
    "(5, 1, 1, '2024-05-12', 0, 20, 3, 'CH 3', 'ADIANTAMENTO')",
    "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN) VALUES (6, 2, "
    "1, '2024-05-14', 0, 15, 4, 'CH 4')",
    "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, ORDCRE, NOME) VALUES (8, 1, 1, "
    "'2024-05-15', 0, 8, 2, 'DEVOLUCAO')",
    "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN, NOME) VALUES "
    "(10, 1, 1, '2024-05-26', 20, 0, 5, 'CH 3', 'ESTORNO')",
    "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN) VALUES (11, 2, "
    "1, '2024-05-28', 0, 100, 6, 'TED 1')",
    "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, ORDCRE) VALUES (12, 9, 1, "
    "'2024-05-28', 100, 0, 3)",
};

// The two routines whose numbers the other tables copy, named once because many cases list them as
// predecessors. They must match the registered names exactly, since routines are looked up by text
// and an unknown one throws.
constexpr const char* kBanco = "ATUALIZA_MOVIMENTODIARIOCONTABANCARIA";
constexpr const char* kCaixa = "ATUALIZA_MOVIMENTODIARIOCAIXA";

// One routine run for one entity, with all that the three parameterised tests need to check it
// without knowing which routine it is. The query has to select the number first, because the
// continuation test cuts each row at its first separator, and must end before any WHERE, because
// `doMes` appends the condition and the ordering.
struct CasoPagamento {
    const char* nome; // of the test case
    const char* rotina;
    // The item to tick on the update screen. Only the locked month test uses it, as the other two
    // call the routine directly.
    Item item;
    // The name under which the register keeps the last number. It can differ from both the routine
    // and the table, as with PAGAMENTO for PR_PAGAMENTOS.
    const char* tag;
    const char* tabela;
    // The numbering column, which is CODIGO in the PR_ tables and SEQ in KAVRO_CONCILIACAO. It
    // orders the rows, is shifted in the rollback test and is the column the failing trigger
    // watches.
    const char* numero;
    // Run in the order listed and for the same entity. The order counts: the payment reversals,
    // for instance, need the payments, which in turn copy numbers from the bank and the cash.
    std::vector<const char*> antes; // routines whose tables this one reads
    // The seven-digit text form. The register returns it without the three leading zeros, so
    // 0009101 is compared there as 9101.
    const char* idpessoa;
    // The month's rows, number first.
    const char* consulta;
    // Rows of a numbering that starts at 1. Their count does double duty as the last number the
    // register must hold and as the number at which the rollback test makes an insert fail.
    V esperado;
};

const CasoPagamento kCasos[] = {
    {"Caixa",
     kCaixa,
     Item::CkDiario_Caixa,
     "MOVIMENTODIARIOCAIXA",
     "PR_MOVIMENTODIARIOCAIXA",
     "CODIGO",
     {},
     "0009101",
     "SELECT CODIGO, ORDCAIREG, TIPOOPER, TIPODOCFINAN, NUMDOC, IDPESSOA_CONTRA, DEBIT, CREDI, "
     "BALCO_TCE_CONTRA, CONTACREDOR, PKEMP, DESCONTO, CONSIGNA, VINCODIGO FROM "
     "PR_MOVIMENTODIARIOCAIXA",
     // To the bank, the advance paid (to the supplier's account), the advance returned.
     {"1|1|19|0|DEP 1|0|0|10|1112101|0|0|N|N|00001", "2|5|16||CH 3|0|0|20||7|300|N|N|00001",
      "3|8|15||3|0|0|8||0|0|N|N|00001"}},
    {"CaixaEstorno",
     "ATUALIZA_MOVIMENTODIARIOCAIXAEST",
     Item::CkDiario_CaixaEst,
     "ESTORNOMOVIMENTODIARIOCAIXA",
     "PR_MOVIMENTODIARIOCAIXAEST",
     "CODIGO",
     {kCaixa},
     "0009101",
     "SELECT CODIGO, CODORIG, ANOORIG, DEBIT, CREDI, MOTIVO, PKEMP, NUMSUB, CHEQORD, ORDCAIREG, "
     "ORDCAIREG_ORIG FROM PR_MOVIMENTODIARIOCAIXAEST",
     {"1|2|2024|20|0|ADIANTAMENTO|300|2|5|10|5"}},
    {"Pagamentos",
     "ATUALIZA_PAGAMENTOS_ORDCRON_2013",
     Item::CkPagamentos,
     "PAGAMENTO",
     "PR_PAGAMENTOS",
     "CODIGO",
     {kBanco, kCaixa},
     "0009101",
     "SELECT CODIGO, IDRATEIO, TIPOOPER, SEQLIQ, ANOLIQ, VALOR, SEQ_CAIXABANCO, DOCRESP, "
     "FICHADESCO, CHEQORDR FROM PR_PAGAMENTOS",
     // The cheque paid by the bank; the retention on a deposit account.
     {"1|11|2|3|2024|35|3|12345678909|0|1", "2|12|3|3|2024|5|0|12345678909|903|2"}},
    {"PagamentosEstorno",
     "ATUALIZA_PAGAMENTOS_ORDCRON_AN2013",
     Item::CkPagamentosAN,
     "ESTORNOPAGAMENTO",
     "PR_PAGAMENTOS_EST",
     "CODIGO",
     {kBanco, kCaixa, "ATUALIZA_PAGAMENTOS_ORDCRON_2013"},
     "0009101",
     "SELECT CODIGO, CODPAG, TIPOOPER, VALOR, IDRATEIO, NUMSUB, NUMSUBA, IDRATEIO_PAG FROM "
     "PR_PAGAMENTOS_EST",
     {"1|1|2|35|13|2|1|11"}},
    {"Realizavel",
     "ATUALIZA_MOVIMENTOREALIZAVEL",
     Item::CkMovReal,
     "MOVIMENTOREALIZAVEL",
     "PR_MOVIMENTOREALIZAVEL",
     "CODIGO",
     {kBanco, kCaixa},
     "0009101",
     "SELECT CODIGO, FICHA, BALCO, TIPOMOV, FONTE, TIPODOCDEV, DOCDEV, VALOR, SEQ_BANCOCAIXA, "
     "RECEIT, PKEMP, NUMSUB, NEMPG, IDPESSOA_NEMPG FROM PR_MOVIMENTOREALIZAVEL",
     // In allocation order: the advance's returned cheque, the advance's return.
     {"1|3|1131101|1||2|98765432100|20|0|0|300|2|9|0009101",
      "2|904|1131101|4|00002|2|98765432100|8|3|3|0|0|0|0"}},
    {"Deposito",
     "ATUALIZA_DEPOS_RESTITU_ORDCRO",
     Item::CkDepRestitu,
     "DEPOSITORESTITUIVELPASSIVO",
     "PR_DEPOSRESTITU",
     "CODIGO",
     {kBanco, kCaixa},
     "0009101",
     "SELECT CODIGO, FICHA, BALCO, TIPO_DEPOSRESTITU, FONTE, TIPODOCCREDOR, DOCCREDOR, VALOR, "
     "NOTAS, SEQ_BANCOCAIXA, RECEIT, PKEMP, NUMSUB, NEMPG, ANO_NEMPG, IDPESSOA_NEMPG FROM "
     "PR_DEPOSRESTITU",
     {"1|903|2188101|1|094|3|12345678000190|5|RETENCAO ISS|2|2|100|1|7|2024|0009101"}},
    {"DepositoEstorno",
     "ATUALIZA_DEPOSRESTITU_EST",
     Item::CkDepRestituEst,
     "ESTORNODEPOSITORESTITUIVELPASSIVO",
     "PR_DEPOSRESTITU_EST",
     "CODIGO",
     {kBanco, kCaixa, "ATUALIZA_DEPOS_RESTITU_ORDCRO"},
     "0009101",
     "SELECT CODIGO, CODDEP, VALOR, MOTIVO, PKEMP, NUMSUB, RECEIT FROM PR_DEPOSRESTITU_EST",
     {"1|1|2|DEVOLUCAO DE RETENCAO||0|4"}},
    {"TransferenciaEnviada",
     "ATUALIZA_TRANSFERENCIAFINANCEIRA",
     Item::CkTransfRepasse,
     "TRANSFERENCIAFINANCEIRA",
     "PR_TRANSFERENCIAFINANCEIRA",
     "CODIGO",
     {kBanco, kCaixa},
     "0009101",
     "SELECT CODIGO, IDPESSOA_ORIGDEST, TIPOOPER, TIPOFLUXO, TIPONATUR, VALOR, SEQ_CAIXABANCO, "
     "ORDCAI_REG, ORDCRE, CHEQORD, TRANSFENTIDADE FROM PR_TRANSFERENCIAFINANCEIRA",
     {"1|0009102|2|2|1|100|5|11|0|6|1"}},
    {"TransferenciaRecebida",
     "ATUALIZA_TRANSFERENCIAFINANCEIRA",
     Item::CkTransfRepasse,
     "TRANSFERENCIAFINANCEIRA",
     "PR_TRANSFERENCIAFINANCEIRA",
     "CODIGO",
     {kBanco},
     "0009102",
     "SELECT CODIGO, IDPESSOA_ORIGDEST, TIPOOPER, TIPOFLUXO, TIPONATUR, VALOR, SEQ_CAIXABANCO, "
     "ORDCAI_REG, ORDCRE, CHEQORD, TRANSFENTIDADE FROM PR_TRANSFERENCIAFINANCEIRA",
     {"1|0009101|2|1|1|100|1|12|3|0|1"}},
    {"Conciliacao",
     "ATUALIZA_CONCILIACAO",
     Item::CkConciliacao,
     "CONCILIACAO",
     "KAVRO_CONCILIACAO",
     "SEQ",
     {},
     "0009101",
     "SELECT SEQ, BANCO, AGENCIA, CONTA, TIPO, DATAOPERACAO, VALOR, DESCRICAO, EXERC, CHEQN FROM "
     "KAVRO_CONCILIACAO",
     // The bank account's open items; the transfer seen on the statement is not.
     {"1|001|1234|2|2|05/05/2024|50|ARRECADACAO|2024|",
      "2|001|1234|2|1|10/05/2024|35|PAGAMENTO|2024|CH 1",
      "3|001|1234|2|1|10/05/2024|5|PAGAMENTO|2024|DESCONTO",
      "4|001|1234|2|1|14/05/2024|15|DEBITOS NAO CONSIDERADOS PELO BANCO|2024|CH 4",
      "5|001|1234|2|1|28/05/2024|100|DEBITOS NAO CONSIDERADOS PELO BANCO|2024|TED 1"}},
};

// The case's name in the test's report.
void PrintTo(const CasoPagamento& k, std::ostream* os) {
    *os << k.nome;
}

// Replaces the update screen: it reports as ticked exactly the items put in `marcados`, so a test
// chooses what `confirmarMes` will run without any window.
class TelaMarcada : public seq::TelaAtualizacao {
public:
    std::set<Item> marcados;
    bool marcado(Item i) const override { return marcados.count(i) > 0; }
};

// The base of the treasury tests: the municipality plus all the rows of `kMaio`, loaded again for
// each test. The rows are inserted in the order of the array, and no routine has run when a test
// starts, so every table of numbers is still empty.
class Tesouraria : public Selecoes {
protected:
    void SetUp() override {
        Selecoes::SetUp();
        for (const char* sql : kMaio)
            c->execute(sql);
    }

    // A run as the chamber's or the city hall's, with the entity's type.
    seq::ResultadoMaterializa rodarComo(std::string_view rotina, const char* idpessoa,
                                        const char* mes = "05") {
        // The lookup gives null for an unknown name. Throwing turns a misspelt routine into a
        // failed test instead of a null dereference further down.
        const seq::RotinaMaterializada* r = seq::rotinaMaterializada(rotina);
        if (!r) throw std::runtime_error("rotina desconhecida");
        seq::ContextoMaterializa ctx{{*c, idpessoa, "2024", mes, progresso}};
        // Unlike `rodar` of the base fixture, which leaves the type at its default, this sets 1
        // for the city hall and 2 for any other identifier. The `string_view` makes this a
        // comparison of characters; two `const char*` would compare addresses. It has to be set
        // before the context is handed over.
        ctx.tipoEntidade = std::string_view(idpessoa) == "0009101" ? 1 : 2;
        return seq::materializar(*r, ctx);
    }

    // The case's rows of its entity and month, in number order.
    V doMes(const CasoPagamento& k) {
        // The reconciliation table keeps its year in EXERC, the others in ANO.
        const std::string ano = std::string(k.tabela) == "KAVRO_CONCILIACAO" ? "EXERC" : "ANO";
        // The condition names the entity and the year but no month. That is enough here because
        // the tests that call this run their routines for the default month, May, only.
        return linhas(std::string(k.consulta) + " WHERE IDPESSOA = '" + k.idpessoa + "' AND " +
                      ano + " = '2024' ORDER BY " + k.numero);
    }

    // Builds the numbers the case's routine will copy, but does not run that routine. Results are
    // not checked here; a predecessor that was skipped shows up later as wrong or absent rows.
    void prepararCaso(const CasoPagamento& k) {
        for (const char* r : k.antes)
            rodarComo(r, k.idpessoa);
    }
};

// Takes the parameter through `WithParamInterface` because `Tesouraria` already derives from the
// plain test class. Each pairing of test and case gets its own fixture object, so no case sees
// another's tables.
class CadaRotina : public Tesouraria, public ::testing::WithParamInterface<CasoPagamento> {};

// The numbers in date (or allocation) order; the same on a re-run; continued from the
// register of the month before.
TEST_P(CadaRotina, NumbersTheMonthAndContinuesTheRegister) {
    // Three runs of one routine: the first into an empty table, the second over its own result,
    // the third after an April entry has appeared in the register.
    const CasoPagamento& k = GetParam();
    prepararCaso(k);
    const auto res = rodarComo(k.rotina, k.idpessoa);
    // Checked before the rows so that a routine that refused to run reports its own message, not
    // just a list that differs.
    EXPECT_FALSE(res.interrompida || res.pulada) << res.mensagem.toStdString();
    EXPECT_EQ(doMes(k), k.esperado);
    // Exactly one register row is expected, for May. With nothing registered earlier the numbering
    // starts at 1, so the last number equals the row count, 3 in the cash case.
    EXPECT_EQ(seq::lerRegistro(*c, k.idpessoa, k.tag),
              (std::vector<seq::LinhaSeq>{{std::string(k.idpessoa).substr(3), "2024", "05", k.tag,
                                           static_cast<std::int64_t>(k.esperado.size())}}));
    // The register now holds May's own last number. The run must not continue from it, or the cash
    // rows 1 to 3 would come back as 4 to 6.
    rodarComo(k.rotina, k.idpessoa);
    EXPECT_EQ(doMes(k), k.esperado);

    // With 40 registered for April the start must be 41, even though May's own entry still holds
    // the smaller number of the earlier runs.
    seq::GRAVA_ULTSEQ(*c, k.idpessoa, "2024", 40, "04", k.tag);
    EXPECT_EQ(rodarComo(k.rotina, k.idpessoa).inicio, 41);
    // Only the numbers are compared this time. The other columns were checked above, and the
    // numbers copied from predecessors do not move, because those routines are not run again.
    V numeros;
    for (const auto& l : doMes(k))
        numeros.push_back(l.substr(0, l.find('|')));
    V esperados;
    // The numbers must be consecutive from 41 and in the same row order, so the three cash rows
    // become 41, 42 and 43.
    for (std::size_t i = 0; i < k.esperado.size(); ++i)
        esperados.push_back(std::to_string(41 + i));
    EXPECT_EQ(numeros, esperados);
}

// A failure on the last row inserted leaves the table and the register as they were: the
// rows the delete removed are back, none of the new ones stays.
TEST_P(CadaRotina, FailureMidRoutineLeavesEveryTableAsBefore) {
    // The first run fills the table and the register, so the failing run has something to delete
    // and something to overwrite.
    const CasoPagamento& k = GetParam();
    prepararCaso(k);
    rodarComo(k.rotina, k.idpessoa);
    const std::string tabela = k.tabela, numero = k.numero;
    // Makes the old rows distinguishable from new ones: the cash rows 1, 2, 3 become 1001, 1002,
    // 1003. Without the shift a run that had replaced the rows would leave equal ones, and the
    // comparison could not tell that from a proper rollback.
    c->execute("UPDATE " + tabela + " SET " + numero + " = " + numero + " + 1000");
    const std::string todas = "SELECT * FROM " + tabela + " ORDER BY " + numero;
    // All columns and all entities are read, so a change outside the case's own rows would show
    // too.
    const V antes = linhas(todas);
    const auto registro = linhas("SELECT * FROM PR_SEQGERENCIA ORDER BY TABELA, MES");
    // The trigger divides by zero when the row about to be inserted carries the expected last
    // number. With three rows, two inserts have already succeeded and must be undone; with one
    // row, only the delete has. It is created after the first run, which would otherwise fail as
    // well. The terminator is switched to ^ because the trigger's body contains semicolons.
    db::runScript(*c, "SET TERM ^ ;\nCREATE TRIGGER FALHA_NO_FIM FOR " + tabela +
                          " BEFORE INSERT AS BEGIN IF (NEW." + numero + " = " +
                          std::to_string(k.esperado.size()) + ") THEN NEW." + numero +
                          " = 1 / 0; END^\nSET TERM ; ^\n");
    // The error has to reach the caller, as a routine that swallowed it would leave the user
    // believing the month was done.
    EXPECT_ANY_THROW(rodarComo(k.rotina, k.idpessoa));
    EXPECT_EQ(linhas(todas), antes);
    // The register is compared apart from the table, since a number saved for rows that were
    // rolled back would make the following month start at the wrong place.
    EXPECT_EQ(linhas("SELECT * FROM PR_SEQGERENCIA ORDER BY TABELA, MES"), registro);
}

// A locked month is refused before the routine touches its table.
TEST_P(CadaRotina, LockedMonthIsRefused) {
    // Unlike the two tests above, this one goes through `TDmAtualiza` and a ticked screen, and
    // expects the refusal as the result of the whole execution.
    const CasoPagamento& k = GetParam();
    prepararCaso(k);
    rodarComo(k.rotina, k.idpessoa);
    const V antes = doMes(k);
    const bool prefeitura = std::string_view(k.idpessoa) == "0009101";
    // The lock is set to the last day of May, and only once the rows exist. It goes on the company
    // that matches the case's entity, 1 for the city hall and 2 for the chamber, since the case of
    // the transfer received runs as the chamber.
    c->execute("UPDATE TABEMPRESA SET TRAVADIARIO = '2024-05-31' WHERE EMPRESA = ?",
               {db::param(prefeitura ? 1 : 2)});
    kavro::test::GravadorMensagens msgs;
    seq::TDmAtualiza dm(c, "2024", progresso, msgs);
    TelaMarcada tela;
    tela.marcados = {k.item};
    // The month and the entity are passed as the texts of the screen, including the blank after
    // "Maio".
    EXPECT_EQ(kavro::test::confirmarMes(dm, tela, msgs, "05 - Maio ",
                                        prefeitura ? "001 - PREFEITURA" : "002 - CAMARA"),
              seq::FimExecucao::MesTravado);
    // The result alone would not show a deletion made before the refusal, so the rows are compared
    // as well.
    EXPECT_EQ(doMes(k), antes);
}

// The payment reversals need the month's payments of the entity itself: another entity's
// payments used to let them run against an empty table.
TEST_F(Tesouraria, PaymentReversalsNeedThisEntitysPayments) {
    const QString falta =
        QString::fromUtf8("Execute a atualização de sequência de Pagamentos para o mês.");
    // The bank numbers are put in place first, so that the payments are the only precondition that
    // changes between the cases.
    rodarComo(kBanco, "0009101");
    // No payments at all, payments of the chamber only, then the city hall's own. The running case
    // has to stay last: the loop shares one database, and a skipped run leaves the reversal table
    // untouched, so a row written earlier would break the expected count of 0.
    struct {
        const char* pagamentosDe;
        bool pulada;
    } casos[] = {{nullptr, true}, {"0009102", true}, {"0009101", false}};
    for (const auto& k : casos) {
        c->execute("DELETE FROM PR_PAGAMENTOS");
        // One hand-made payment of split 11 for commitment 100/1. It is the one reversed by 100/2,
        // whose DESSUB row names 1 as the settlement it undoes, so the third case yields exactly
        // one reversal.
        if (k.pagamentosDe)
            c->execute("INSERT INTO PR_PAGAMENTOS (IDPESSOA, ANO, MES, CODIGO, PKEMP, NUMSUB, "
                       "FICHADESCO, IDRATEIO) VALUES (?, '2024', '05', 1, 100, 1, 0, 11)",
                       {std::string(k.pagamentosDe)});
        const auto res = rodarComo("ATUALIZA_PAGAMENTOS_ORDCRON_AN2013", "0009101");
        EXPECT_EQ(res.pulada, k.pulada) << (k.pagamentosDe ? k.pagamentosDe : "-");
        // A run that was not skipped must carry no message, hence the comparison with an empty
        // string.
        EXPECT_EQ(res.mensagem, k.pulada ? falta : QString());
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM PR_PAGAMENTOS_EST"), V{k.pulada ? "0" : "1"});
    }
}

// Re-running a month of the deposit reversals removes the later months too, as every
// other table does: they used to keep their numbers, which the month's new numbers then
// repeated.
TEST_F(Tesouraria, DepositReversalRerunRemovesTheLaterMonths) {
    // The deposits must exist before their reversals, and they copy the bank and cash numbers
    // themselves.
    for (const char* r : {kBanco, kCaixa, "ATUALIZA_DEPOS_RESTITU_ORDCRO"})
        rodarComo(r, "0009101");
    rodarComo("ATUALIZA_DEPOSRESTITU_EST", "0009101");
    // A June row that continues May's single reversal with number 2. The month is given by DTLAN
    // alone, as the insert sets no month column.
    c->execute("INSERT INTO PR_DEPOSRESTITU_EST (IDPESSOA, ANO, DTLAN, CODIGO, CODDEP, VALOR) "
               "VALUES (9101, '2024', '2024-06-03', 2, 1, 1)");
    // An April row with number 1, matched by the register entry below. The May run must leave it
    // alone, because only the month itself and the later ones are rebuilt.
    c->execute("INSERT INTO PR_DEPOSRESTITU_EST (IDPESSOA, ANO, DTLAN, CODIGO, CODDEP, VALOR) "
               "VALUES (9101, '2024', '2024-04-03', 1, 1, 1)");
    seq::GRAVA_ULTSEQ(*c, "0009101", "2024", 1, "04", "ESTORNODEPOSITORESTITUIVELPASSIVO");
    // May now starts at 2. Had the June row stayed, two rows would carry number 2; the expected
    // result is April's 1 and May's 2, with June gone.
    rodarComo("ATUALIZA_DEPOSRESTITU_EST", "0009101");
    EXPECT_EQ(linhas("SELECT EXTRACT(MONTH FROM DTLAN), CODIGO FROM PR_DEPOSRESTITU_EST ORDER "
                     "BY CODIGO"),
              (V{"4|1", "5|2"}));
}

// Renumbering a table whose numbers others copy names the copies left with the old
// numbers, unless they are refreshed in the same run.
TEST_F(Tesouraria, RenumberingNamesTheCopiesLeftWithOldNumbers) {
    // The tables that copy numbers are filled first, so that there are stale copies to warn about.
    // The order goes from the bank and the cash to the tables that copy from them, and ends with
    // the reversals of the deposits.
    for (const char* r : {kBanco, kCaixa, "ATUALIZA_PAGAMENTOS_ORDCRON_2013",
                          "ATUALIZA_PAGAMENTOS_ORDCRON_AN2013", "ATUALIZA_DEPOS_RESTITU_ORDCRO",
                          "ATUALIZA_MOVIMENTOREALIZAVEL", "ATUALIZA_DEPOSRESTITU_EST"})
        rodarComo(r, "0009101");
    // Each case pairs the ticked items with the exact warnings, in order. The cash alone leaves
    // three tables with old numbers. Ticking those three as well moves the problem one step on, to
    // the reversals of payments and of deposits, which copy the numbers of the tables just
    // refreshed. With every table of the chain ticked nothing stays behind and the list is empty.
    struct {
        std::set<Item> itens;
        QStringList avisos;
    } casos[] = {
        {{Item::CkDiario_Caixa},
         {seq::kMsgDependentesCaixa +
          QString::fromUtf8("\"Pagamentos\", \"Movimento Realizável\", \"Depósitos e Valores "
                            "Restituíveis do Passivo\".")}},
        {{Item::CkDiario_Caixa, Item::CkPagamentos, Item::CkMovReal, Item::CkDepRestitu},
         {seq::kMsgDependentesPagamentos + QString::fromUtf8("\"Pagamentos (Estorno)\"."),
          seq::kMsgDependentesDepositos +
              QString::fromUtf8("\"Depósitos e Valores Restituíveis do Passivo (Estorno)\".")}},
        {{Item::CkDiario_Banco, Item::CkDiario_Caixa, Item::CkPagamentos, Item::CkPagamentosAN,
          Item::CkMovReal, Item::CkDepRestitu, Item::CkDepRestituEst},
         {}},
    };
    kavro::test::GravadorMensagens msgs;
    seq::TDmAtualiza dm(c, "2024", progresso, msgs);
    TelaMarcada tela;
    for (const auto& k : casos) {
        tela.marcados = k.itens;
        // The warning does not stop the run: even with stale copies left behind the execution must
        // end in success.
        EXPECT_EQ(kavro::test::confirmarMes(dm, tela, msgs, "05 - Maio ", "001 - PREFEITURA"),
                  seq::FimExecucao::Sucesso);
        QStringList avisos = kavro::test::textos(msgs);
        // The closing success message is dropped so that the comparison is about the warnings
        // alone, and an empty list really means that none was given.
        avisos.removeAll(seq::kMsgSucesso);
        EXPECT_EQ(avisos, k.avisos);
    }
}

// The reconciliation of January carries the open items of earlier years; a later month only
// its own. The balance line (group 0) and the cash account stay out.
TEST_F(Tesouraria, JanuaryReconciliationCarriesEarlierYears) {
    // The five lines differ by one trait each: an open item of 2023, the balance line of 1
    // January, an open item of January, one on cash account 1, and one of February.
    for (const char* sql :
         {"INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, CHEQN) VALUES (20, 2, 1, "
          "'2023-12-20', 0, 7, 'CH 2023')",
          "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, NOME) VALUES (21, 2, 1, "
          "'2024-01-01', 900, 0, 'SALDO DE BALANCO')",
          "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, CHEQN) VALUES (22, 2, 1, "
          "'2024-01-15', 0, 3, 'CH JAN')",
          "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, CHEQN) VALUES (23, 1, 1, "
          "'2024-01-16', 0, 4, 'CX JAN')",
          "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI, CHEQN) VALUES (24, 2, 1, "
          "'2024-02-10', 0, 6, 'CH FEV')"})
        c->execute(sql);
    // January takes the line of December 2023 as number 1, ahead of its own, and files it under
    // month 01. February continues with 3 because January ended at 2, so the months have to run in
    // this order. The December line does not come back in February.
    const struct {
        const char* mes;
        V esperado;
    } casos[] = {{"01", {"1|20/12/2023|7|CH 2023", "2|15/01/2024|3|CH JAN"}},
                 {"02", {"3|10/02/2024|6|CH FEV"}}};
    for (const auto& k : casos) {
        rodarComo("ATUALIZA_CONCILIACAO", "0009101", k.mes);
        // The filter on MES separates the two runs, as January's rows are still in the table when
        // February is read.
        EXPECT_EQ(linhas(std::string("SELECT SEQ, DATAOPERACAO, VALOR, CHEQN FROM "
                                     "KAVRO_CONCILIACAO WHERE MES = '") +
                         k.mes + "' ORDER BY SEQ"),
                  k.esperado)
            << k.mes;
    }
}

// Runs the three parameterised tests once for each of the ten cases. The suffix comes from `nome`,
// which must be unique and made of letters and digits only; the routine's name would not do,
// because the two transfer cases share it.
INSTANTIATE_TEST_SUITE_P(Tesouraria, CadaRotina, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
