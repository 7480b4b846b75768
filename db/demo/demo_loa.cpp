#include "db/demo/demo.h"

#include "shell/cp1252.h"

#include <array>

namespace kavro::demo {

// The annual budget's totals, schedules and projections: budgeted revenue and expense totals
// of every entity, the city hall's transfer to the chamber, the forecast and the deduction of
// the revenue allocations, the disbursement schedule per source, the programming movements the
// journal books every month, and the plan's revenue projection.
void preencherLoa(const DemoContexto& ctx) {
    db::Transaction tx = ctx.conexao.begin();
    auto dinheiro = [](std::int64_t centavos) { return db::Param(db::Decimal(centavos, 2)); };
    auto n = [](std::int64_t v) { return db::Param(v); };
    auto s = [](const char* v) { return db::Param(std::string(v)); };
    auto t = [](const char* v) { return db::Param(utf8ToCp1252(v)); };

    // The revenue chart codes of the allocations, named and valid, so that the chart file
    // declares them.
    auto codigo = tx.prepare("UPDATE OR INSERT INTO RECTAB (CODRE, CODRE_ORIGEM, NOMRE, TIPO,"
                             " VALIDO) VALUES (?, ?, ?, ?, 'S') MATCHING (CODRE)");
    codigo.execute({s("1112.50.0.0.00.00.00.00"), db::Param(db::Null{}),
                    t("IMPOSTO SOBRE A PROPRIEDADE PREDIAL E TERRITORIAL URBANA"), s("S")});
    codigo.execute({s("1112.50.0.1.00.00.00.00"), s("1112.50.0.0.00.00.00.00"),
                    t("IPTU - PRINCIPAL"), s("A")});
    codigo.execute({s("1713.00.0.0.00.00.00.00"), db::Param(db::Null{}),
                    t("TRANSFERÊNCIAS DA UNIÃO E DE SUAS ENTIDADES"), s("A")});
    codigo.execute({s("1713.01.0.1.00.00.00.00"), s("1713.00.0.0.00.00.00.00"),
                    t("COTA-PARTE DO FUNDO DE PARTICIPAÇÃO DOS MUNICÍPIOS"), s("A")});

    auto receita = tx.prepare("INSERT INTO RECORC (EMPRESA, CODRE, TOTOR) VALUES (?, ?, ?)");
    receita.execute({n(1), s("1112.50.0.1.00.00.00.00"), dinheiro(125000000)});
    receita.execute({n(1), s("1713.01.0.1.00.00.00.00"), dinheiro(480000000)});
    receita.execute({n(2), s("1713.01.0.1.00.00.00.00"), dinheiro(36000000)});
    auto despesa = tx.prepare("INSERT INTO DESORC (EMPRESA, DOTAC) VALUES (?, ?)");
    despesa.execute({n(1), dinheiro(569000000)});
    despesa.execute({n(2), dinheiro(36000000)});
    despesa.execute({n(3), dinheiro(40000000)});
    // The city hall passes a twelfth of the chamber's budget on every month.
    tx.execute("INSERT INTO CROTRAN (EMPRESA, STATUS, TJAN, TFEV, TMAR, TABR, TMAI, TJUN, TJUL,"
               " TAGO, TSET, TOUT, TNOV, TDEZ, TOTAL) VALUES (1, 'REPASSAR', 3000000, 3000000,"
               " 3000000, 3000000, 3000000, 3000000, 3000000, 3000000, 3000000, 3000000, 3000000,"
               " 3000000, 36000000)");
    tx.execute("INSERT INTO CROTRAN (EMPRESA, STATUS, TJAN, TFEV, TMAR, TABR, TMAI, TJUN, TJUL,"
               " TAGO, TSET, TOUT, TNOV, TDEZ, TOTAL) VALUES (2, 'RECEBER', 3000000, 3000000,"
               " 3000000, 3000000, 3000000, 3000000, 3000000, 3000000, 3000000, 3000000, 3000000,"
               " 3000000, 36000000)");

    // The revenue allocations of the city hall get their budgeted amounts; the IPTU one has a
    // deduction budgeted against it.
    tx.execute("UPDATE RECDIS SET TOTOR = 125000000 WHERE FICHA = 1 AND EMPRESA = 1");
    tx.execute("UPDATE RECDIS SET TOTOR = 480000000 WHERE FICHA = 2 AND EMPRESA = 1");
    tx.execute("INSERT INTO RECORC_DEDUCOES (FICHA, VALOR) VALUES (1, 6250000)");
    auto previsao = tx.prepare(
        "INSERT INTO PREREC (CODRE, VJANEIRO, VFEVEREIRO, VMARCO, VABRIL, VMAIO, VJUNHO, VJULHO,"
        " VAGOSTO, VSETEMBRO, VOUTUBRO, VNOVEMBRO, VDEZEMBRO)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const auto& [codigo, total] : std::array<std::pair<const char*, std::int64_t>, 2>{
             {{"1112.50.0.1.00.00.00.00", 125000000}, {"1713.01.0.1.00.00.00.00", 480000000}}}) {
        db::Params v{s(codigo)};
        for (int m = 0; m < 12; ++m)
            v.push_back(dinheiro(total / 12 + (m == 11 ? total % 12 : 0)));
        previsao.execute(v);
    }

    auto desembolso = tx.prepare(
        "INSERT INTO CRODES (EMPRESA, VINCODIGO, VJANEIRO, VFEVEREIRO, VMARCO, VABRIL, VMAIO,"
        " VJUNHO, VJULHO, VAGOSTO, VSETEMBRO, VOUTUBRO, VNOVEMBRO, VDEZEMBRO)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const auto& [fonte, mensal] : std::array<std::pair<const char*, std::int64_t>, 2>{
             {{"00001", 41500075}, {"00002", 4700050}}}) {
        db::Params v{n(1), s(fonte)};
        for (int m = 0; m < 12; ++m)
            // Nothing is scheduled for the second source in December.
            v.push_back(dinheiro(fonte[4] == '2' && m == 11 ? 0 : mensal + m * 100));
        desembolso.execute(v);
    }

    // The programming movements of the month: quotas released (7.2.3.1.1.02) and their
    // use (7.2.3.1.1.03), per source, on the city hall's journal.
    auto diario = tx.prepare(
        "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, BALCO, DATAE, DEBIT, CREDI, VINCODIGO)"
        " VALUES ((SELECT COALESCE(MAX(SEQUENCIA), 0) + 1 FROM CONDIA_TCE), 1, 4, ?, ?, ?, ?,"
        " ?)");
    for (int mes = 1; mes <= 12; ++mes) {
        const db::Date dia{ctx.ano, mes, 5};
        diario.execute({s("7231102010000000000"), dia, dinheiro(41500075 + mes * 100), dinheiro(0),
                        s("00001")});
        diario.execute({s("7231103010000000000"), dia, dinheiro(0), dinheiro(38000000 + mes * 1234),
                        s("00001")});
        // A clerk's entry without source in March.
        if (mes == 3)
            diario.execute({s("7231103010000000000"), dia, dinheiro(0), dinheiro(150000),
                            db::Param(db::Null{})});
    }

    // The plan's revenue items and their projection for the city hall's administration.
    tx.execute("INSERT INTO PPA_CADREC (CODIGO, CODRECEITA) VALUES (1, '1112.50.0.1.00.00.00.00')");
    tx.execute("INSERT INTO PPA_CADREC (CODIGO, CODRECEITA) VALUES (2, '1713.01.0.1.00.00.00.00')");
    tx.execute("INSERT INTO PPA_CADREC (CODIGO, CODRECEITA) VALUES (3, '9510.00.0.0.00.00.00.00')");
    auto projecao = tx.prepare(
        "INSERT INTO PPA_RECEITA (ADM, CODIGO, ANO1, ANO2, ANO3, ANO4) VALUES (1, ?, ?, ?, ?, ?)");
    projecao.execute(
        {n(1), dinheiro(98000000), dinheiro(105000000), dinheiro(115000000), dinheiro(125000000)});
    projecao.execute(
        {n(2), dinheiro(410000000), dinheiro(432000000), dinheiro(455000000), dinheiro(480000000)});
    projecao.execute(
        {n(3), dinheiro(-8200000), dinheiro(-8640000), dinheiro(-9100000), dinheiro(-9600000)});
    tx.commit();
}

} // namespace kavro::demo
