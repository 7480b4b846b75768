#include "db/demo/demo.h"

#include "shell/cp1252.h"

#include <string>

namespace kavro::demo {

namespace {

using I = std::int64_t;

std::string s(const char* utf8) {
    return utf8ToCp1252(utf8);
}

// The branches of the city hall's banks; the FUNDEB branch lacks its municipality (a finding
// of the bank-account check).
void preencherAgencias(db::Transaction& tx) {
    auto agencia =
        tx.prepare("INSERT INTO AGENCIA (AGENCIA, NOMEAGENCIA, CODCIDADE, UF) VALUES (?, ?, ?, ?)");
    agencia.execute({s("1234-5"), s("CENTRO"), s("4128999"), s("PR")});
    agencia.execute({s("0987-1"), s("AVENIDA BRASIL"), db::Null{}, s("PR")});
    agencia.execute({s("0456"), s("VILA NOVA"), s("4128999"), db::Null{}});
}

// The treasury's accounts opened before the year with their full names and sources; the
// movement account's data changed in March; an investment account opened in April and an
// account of an ended agreement closed in September.
void preencherContas(db::Transaction& tx, int ano) {
    auto conta = tx.prepare("UPDATE DESCON SET CONTAC = ?, RECUR = ?, NOME_COMPLETO = ?,"
                            " DTLAN = ?, DT_ALTERAR = ? WHERE CONTA = ?");
    conta.execute({s("CAIXA"), s("CAIXA GERAL"), s("CAIXA GERAL DA PREFEITURA"),
                   db::Date{ano - 5, 1, 2}, db::Null{}, I{1}});
    conta.execute({s("12345-6"), s("MOVIMENTO"), s("BANCO DO BRASIL - CONTA MOVIMENTO"),
                   db::Date{ano - 5, 1, 2}, db::Date{ano, 3, 15}, I{2}});
    conta.execute({s("00067890-1"), s("FUNDEB"), s("CAIXA ECONÔMICA FEDERAL - FUNDEB"),
                   db::Date{ano - 3, 2, 1}, db::Null{}, I{3}});
    tx.execute("UPDATE DESCON_DETALHE D SET D.VINCODIGO = (SELECT A.VINCODIGO FROM DESCON A"
               " WHERE A.CONTA = D.CONTA) WHERE D.CONTA IN (1, 2, 3)");

    auto nova = tx.prepare("INSERT INTO DESCON (CONTA, EMPRESA, NOME, BALCO, BALCO_TCE, VINCODIGO,"
                           " BANCO, AGENCIA, CONTAC, RECUR, NOME_COMPLETO, DTLAN, DATA_ENCERRA)"
                           " VALUES (?, 1, ?, ?, '1112101', ?, ?, ?, ?, ?, ?, ?, ?)");
    nova.execute({I{4}, s("BB - APLICAÇÃO"), s("31140101"), s("00001"), s("001"), s("1234-5"),
                  s("70001-2"), s("APLICAÇÃO"), s("BANCO DO BRASIL - APLICAÇÃO FINANCEIRA"),
                  db::Date{ano, 4, 3}, db::Null{}});
    nova.execute({I{5}, s("CEF - CONVÊNIO"), s("31120105"), s("00303"), s("104"), s("0456"),
                  s("00055555-5"), s("CONVÊNIO"), s("CAIXA ECONÔMICA FEDERAL - CONVÊNIO SAÚDE"),
                  db::Date{ano - 2, 6, 1}, db::Date{ano, 9, 30}});
    auto sub = tx.prepare("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_KOLV, BALCO_TCE,"
                          " VINCODIGO) VALUES (?, 1, ?, '1112101', ?)");
    sub.execute({I{4}, s("31140101"), s("00001")});
    sub.execute({I{5}, s("31120105"), s("00303")});
}

// The treasurer's mandate, for the accounts' responsible and its discharge in December. Above
// the small demo the chamber and the fund pay from movement accounts of their own: the same
// treasurer answers for them.
void preencherTesoureiro(db::Transaction& tx, const DemoContexto& ctx) {
    const int ano = ctx.ano;
    tx.execute("UPDATE TABEMPRESA SET INIMANDATO_TESOU = ?, FIMMANDATO_TESOU = ? WHERE EMPRESA = 1",
               {std::to_string(ano - 3), std::to_string(ano)});
    if (ctx.opcoes.tamanho > 1)
        tx.execute("UPDATE TABEMPRESA T SET"
                   " CPF_TESOU = (SELECT P.CPF_TESOU FROM TABEMPRESA P WHERE P.EMPRESA = 1),"
                   " NOME_TESOU = (SELECT P.NOME_TESOU FROM TABEMPRESA P WHERE P.EMPRESA = 1),"
                   " INIMANDATO_TESOU = ?, FIMMANDATO_TESOU = ? WHERE T.EMPRESA IN (2, 3)",
                   {std::to_string(ano - 3), std::to_string(ano)});
}

// The bank clears every bank line two days after it is written.
void preencherCompensacoes(db::Transaction& tx) {
    tx.execute("UPDATE ORDCAI O SET O.DTCONCILIA = O.DTLAN + 2 WHERE"
               " UPPER(COALESCE(O.NOME, '')) <> 'SALDO DE BALANCO' AND EXISTS (SELECT 1 FROM"
               " DESCON_DETALHE T WHERE T.CONTA = O.CONTA AND T.CONTAD = O.CONTAD"
               " AND COALESCE(T.BALCO_KOLV, '') NOT LIKE '3111%')");
}

// The journal's opening entries of the cash (per source) and of the two bank accounts.
void preencherSaldosDeAbertura(db::Transaction& tx, int ano) {
    for (const char* balco : {"1111101010000000000", "1111119010000000000"}) {
        tx.execute("UPDATE OR INSERT INTO CONPLA_TCE (BALCO) VALUES (?) MATCHING (BALCO)",
                   {std::string(balco)});
        tx.execute("UPDATE CONPLA_TCE SET IDENTIFICADOR_SUP_FINAN ="
                   " COALESCE(IDENTIFICADOR_SUP_FINAN, 'F'), D_C = COALESCE(D_C, 'D')"
                   " WHERE BALCO = ?",
                   {std::string(balco)});
    }
    auto lancamento =
        tx.prepare("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, BALCO, DATAE, EVENTO, DEBIT, CREDI,"
                   " VINCODIGO, CONTA, CONTAD) VALUES ((SELECT COALESCE(MAX(SEQUENCIA), 0) + 1 FROM"
                   " CONDIA_TCE), 1, 0, ?, ?, '0.A.001', ?, 0, ?, ?, 1)");
    const db::Date abertura{ano, 1, 1};
    lancamento.execute(
        {s("1111101010000000000"), abertura, db::Decimal(1250000, 2), s("00001"), I{1}});
    lancamento.execute(
        {s("1111101010000000000"), abertura, db::Decimal(30000, 2), s("00101"), I{1}});
    lancamento.execute(
        {s("1111119010000000000"), abertura, db::Decimal(125000000, 2), s("00001"), I{2}});
    lancamento.execute(
        {s("1111119010000000000"), abertura, db::Decimal(48075033, 2), s("00101"), I{3}});
}

} // namespace

void preencherTesourariaArquivos(const DemoContexto& ctx) {
    db::Transaction tx = ctx.conexao.begin();
    preencherAgencias(tx);
    preencherContas(tx, ctx.ano);
    preencherTesoureiro(tx, ctx);
    preencherCompensacoes(tx);
    preencherSaldosDeAbertura(tx, ctx.ano);
    tx.commit();
}

} // namespace kavro::demo
