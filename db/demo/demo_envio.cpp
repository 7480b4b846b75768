/*
 * Fills the sending registries of the demo database so that rows marked as sent, rows marked as
 * not sent and rows without a mark stand side by side. Journal accounts are updated in place,
 * projects are updated or inserted, and the charts and bank accounts are plain inserts. Each block
 * prepares one statement and executes it once per row, passing the sent mark through the same
 * helper. One transaction spans the whole function, so everything arrives together at the final
 * commit. The journal accounts must exist beforehand, because an update that matches no row
 * changes nothing.
 */
#include "db/demo/demo.h"

#include "db/demo/valores_demo.h"

namespace kavro::demo {
namespace {

// A null mark must not reach std::string, whose construction from a null pointer is undefined, so
// it goes to nulo() instead. This keeps three states apart in ENVIADO_TCE: "S", "N" and no mark.
db::Param marca(const char* m) {
    return m ? db::Param(std::string(m)) : nulo();
}

} // namespace

// The registries declared once to the court, some rows already sent and some not: the
// journal's accounts with their titles, a small revenue and expense chart (one code of each
// no longer valid), projects and activities, the suppliers' bank accounts and the entities'
// bank and cash accounts (one of class 3111, one closed the year before: neither is shown
// by the sent-data window). After the journal's accounts and the suppliers.
void preencherEnvio(const DemoContexto& ctx) {
    const int ano = ctx.ano;
    db::Transaction tx = ctx.conexao.begin();

    struct Conta {
        const char *balco, *titco, *dc, *tipo, *escrit, *isf, *enviado;
    };
    // The isf value is F for the codes starting with 1 or 2 and X for those starting with 5, 6 or
    // 7. Both groups hold marked and unmarked rows, so a filter on either one still meets
    // different sending states.
    const Conta contas[] = {
        {"1111101", "CAIXA", "D", "A", "S", "F", "S"},
        {"1112101", "BANCOS CONTA MOVIMENTO", "D", "A", "S", "F", "S"},
        {"2111101", "FORNECEDORES A PAGAR", "C", "A", "S", "F", nullptr},
        {"5110101", "DOTAÇÃO ORÇAMENTÁRIA", "D", "A", "S", "X", "N"},
        {"6111101", "CRÉDITO DISPONÍVEL", "C", "A", "S", "X", nullptr},
        {"7111101", "CONTROLE DA EXECUÇÃO", "D", "A", "S", "X", "S"},
    };
    // BALCO selects the row and is therefore bound last, although it comes first in Conta. A
    // column added to the SET list needs its value placed before it in the parameter list.
    auto conta = tx.prepare("UPDATE CONPLA_TCE SET TITCO = ?, D_C = ?, TIPO = ?, ESCRITURACAO = ?,"
                            " IDENTIFICADOR_SUP_FINAN = ?, ENVIADO_TCE = ? WHERE BALCO = ?");
    for (const auto& c : contas)
        conta.execute(
            {s(c.titco), s(c.dc), s(c.tipo), s(c.escrit), s(c.isf), marca(c.enviado), s(c.balco)});

    auto receita = tx.prepare("INSERT INTO RECTAB (CODRE, CODRE_ORIGEM, NOMRE, TIPO, VALIDO,"
                              " ENVIADO_TCE) VALUES (?, ?, ?, ?, ?, ?)");
    receita.execute({s("1000.00.0.0.00.00.00.00"), nulo(), s("RECEITAS CORRENTES"), s("S"), s("S"),
                     marca("S")});
    receita.execute({s("1118.01.1.1.00.00.00.00"), nulo(), s("IPTU - PRINCIPAL"), s("A"), s("S"),
                     marca(nullptr)});
    receita.execute(
        {s("1118.02.3.1.00.00.00.00"), nulo(), s("ISS - PRINCIPAL"), s("A"), s("S"), marca("N")});
    receita.execute({s("1718.01.2.1.00.00.00.00"), nulo(), s("COTA-PARTE DO FPM - PRINCIPAL"),
                     s("A"), s("S"), marca(nullptr)});
    receita.execute({s("1990.99.0.1.00.00.00.00"), nulo(), s("OUTRAS RECEITAS (EXTINTA)"), s("A"),
                     s("N"), marca(nullptr)});

    // The plan's projects may already be there: their marks are set, their names kept.
    auto projeto = tx.prepare("UPDATE OR INSERT INTO TABPROJATIV (PROJATIV, NOME, ENVIADO_TCE)"
                              " VALUES (?, ?, ?) MATCHING (PROJATIV)");
    // MATCHING makes PROJATIV the lookup key: a code already in the table has its row updated and
    // a new one is inserted, so no second row appears for a project of the plan.
    projeto.execute({s("1001"), s("CONSTRUÇÃO DE UNIDADE BÁSICA DE SAÚDE"), marca("S")});
    projeto.execute({s("1002"), s("PAVIMENTAÇÃO DE VIAS URBANAS"), marca(nullptr)});
    projeto.execute({s("2001"), s("MANUTENÇÃO DA SECRETARIA DE ADMINISTRAÇÃO"), marca("S")});
    projeto.execute({s("2002"), s("MANUTENÇÃO DO ENSINO FUNDAMENTAL"), marca("N")});

    auto categoria = tx.prepare("INSERT INTO TABCATEC_SUB (CATECSUB, TIPO_CAT, NOME, VALIDO,"
                                " ENVIADO_TCE) VALUES (?, ?, ?, ?, ?)");
    categoria.execute(
        {s("3.1.90.11.00"), s("A"), s("VENCIMENTOS E VANTAGENS FIXAS"), s("S"), marca("S")});
    categoria.execute(
        {s("3.1.90.13.00"), s("A"), s("OBRIGAÇÕES PATRONAIS"), s("S"), marca(nullptr)});
    categoria.execute(
        {s("3.3.90.30.00"), s("A"), s("MATERIAL DE CONSUMO"), s("S"), marca(nullptr)});
    categoria.execute(
        {s("3.3.90.39.00"), s("A"), s("OUTROS SERVIÇOS DE TERCEIROS - PJ"), s("S"), marca("N")});
    categoria.execute({s("4.4.90.51.00"), s("A"), s("OBRAS E INSTALAÇÕES"), s("S"), marca("S")});
    // Validity and sent mark are independent: this code is no longer valid but carries "S", while
    // the invalid revenue code above has no mark at all.
    categoria.execute(
        {s("3.3.90.92.00"), s("A"), s("DESPESAS DE EXERCÍCIOS ANTERIORES"), s("N"), marca("S")});

    auto bancoFornecedor =
        tx.prepare("INSERT INTO DESFOR_BANCO (CODIF, BANCO, AGENCIA, CONTA, UF, CODCIDADE,"
                   " SEQ_ORDCRO, ENVIADO_TCE) VALUES (?, ?, ?, ?, 'PR', '4128999', ?, ?)");
    // Supplier 101 has two accounts, told apart by SEQ_ORDCRO 1 and 2. Suppliers 102 and 108 have
    // one account each and no sequence, so readers of this table must cope with both forms.
    bancoFornecedor.execute({n(101), s("001"), s("1234-5"), s("45678-9"), n(1), marca("S")});
    bancoFornecedor.execute({n(101), s("104"), s("0456"), s("00012345-6"), n(2), marca("S")});
    bancoFornecedor.execute({n(102), s("237"), s("3321"), s("998877-0"), nulo(), marca(nullptr)});
    bancoFornecedor.execute({n(104), s("748"), s("0710"), s("55443-2"), n(3), marca("N")});
    bancoFornecedor.execute({n(108), s("001"), s("2211-0"), s("10203-4"), nulo(), marca(nullptr)});

    auto contaEntidade =
        tx.prepare("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, RECUR, DTLAN, TIPO,"
                   " VINGRUPO, VINCODIGO, BALCO, BALCO_TCE, DATA_ENCERRA, ENVIADO_TCE)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The conta field is an offset, not the stored number. It also drives the month of DTLAN
    // below, so it has to stay between 1 and 11.
    struct ContaEntidade {
        int conta, empresa;
        const char *banco, *agencia, *contac, *recur, *tipo, *vincodigo, *balco;
        bool encerrada;
        const char* enviado;
    };
    // Numbered after the treasury's own accounts, which the demo's movements use.
    constexpr int kPrimeiraConta = 700;
    const ContaEntidade proprias[] = {
        {1, 1, "000", "0000", "CAIXA", "CAIXA GERAL", "CX", "00001", "1111101", false, "S"},
        {2, 1, "001", "1234-5", "12345-6", "FPM", "BC", "00001", "1112101", false, "S"},
        {3, 1, "104", "0456", "00067890-1", "FUNDEB", "BC", "00101", "1112101", false, nullptr},
        {4, 2, "001", "1234-5", "22222-2", "CÂMARA - MOVIMENTO", "BC", "00001", "1112101", false,
         "N"},
        {5, 3, "104", "0456", "00033333-3", "FMS - RECURSOS PRÓPRIOS", "BC", "00303", "1112101",
         true, nullptr},
        {6, 1, "001", "1234-5", "99999-9", "RETENÇÕES (3111)", "BC", "00001", "3111101", false,
         nullptr},
    };
    // Row 2 becomes account 702 with DTLAN on 10 March two years back, since the month is 1 + 2.
    // BALCO and BALCO_TCE receive the same code. The closing date is wrapped in db::Param so that
    // both branches of the conditional have a common type with db::Null; for row 5 it is 31
    // December of the year before.
    for (const auto& c : proprias)
        contaEntidade.execute({n(kPrimeiraConta + c.conta), n(c.empresa), s(c.banco), s(c.agencia),
                               s(c.contac), s(c.recur), db::Date{ano - 2, 1 + c.conta, 10},
                               s(c.tipo), s("001"), s(c.vincodigo), s(c.balco), s(c.balco),
                               c.encerrada ? db::Param(db::Date{ano - 1, 12, 31}) : db::Null{},
                               marca(c.enviado)});
    tx.commit();
}

} // namespace kavro::demo
