#include "db/demo/demo.h"

#include "shell/cp1252.h"

namespace kavro::demo {
namespace {

struct Fonte {
    const char* fonte;
    const char* nome;
    const char* permite;
};

// A part of the court's standard source table: the sources the demo's application codes use,
// and those the program's start-up looks for.
constexpr Fonte kFontes[] = {
    {"000", "Recursos Ordinários (Livres)", "S"},
    {"001", "Recursos do Tesouro (Descentralizados)", "S"},
    {"040", "Regime Próprio de Previdência Social – RPPS", "N"},
    {"101", "", "S"},
    // The sources whose absence tells the program that the table is stale.
    {"003", "Apoio Financeiro aos Municípios – AFM", "S"},
    {"1020", "", "S"},
    {"1036", "", "S"},
    {"1041", "", "S"},
    {"1051", "", "S"},
    {"1052", "", "S"},
    {"1057", "", "S"},
    {"1059", "", "S"},
    {"1062", "", "S"},
};

struct Aplicacao {
    const char* grupo;
    const char* codigo;
    const char* nome;
    const char* relacao; // the combination's number
};

constexpr Aplicacao kAplicacoes[] = {
    {"001", "00001", "RECURSOS LIVRES", "1"},
    {"001", "00002", "TESOURO DESCENTRALIZADO", "2"},
    {"001", "00040", "RPPS", "3"},
    {"002", "00101", "FUNDEB 70%", "11"},
    // The same number in another group: another code of the suite.
    {"002", "00001", "LIVRES DA AUTARQUIA", "1"},
};

} // namespace

// The court's sources the demo relates to, the suite's application codes, and the LDO annexes
// of the exercise (annual goals, with code 3 left out as a clerk may; the margin of expansion;
// fiscal risks; a revenue waiver), the expense chart and monetary updates of appropriations.
void preencherLdoLoa(const DemoContexto& ctx) {
    db::Transaction tx = ctx.conexao.begin();
    auto fonte =
        tx.prepare("INSERT INTO PR_FONTEPADRAO (FONTE, NOME_FONTE, PERM_DESDOBR) VALUES (?, ?, ?)");
    for (const auto& f : kFontes)
        fonte.execute({std::string(f.fonte), utf8ToCp1252(f.nome), std::string(f.permite)});
    tx.execute("INSERT INTO PR_ASSOCIAFONTES (CODIGO, FONTE, ORIGEM, APLICACAO, DESDOBRAMENTO,"
               " DETALHAMENTO, FONTE_STN) SELECT 1, '000', '01', '07', '00', '00', '500'"
               " FROM RDB$DATABASE UNION ALL SELECT 2, '001', '01', '07', '00', '00', '501'"
               " FROM RDB$DATABASE UNION ALL SELECT 3, '040', '08', '03', '00', '00', '800'"
               " FROM RDB$DATABASE UNION ALL SELECT 11, '101', '02', '01', '00', '00', '540'"
               " FROM RDB$DATABASE");
    auto aplicacao = tx.prepare("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME,"
                                " VINCODIGO_TCE2) VALUES (?, ?, ?, ?)");
    for (const auto& a : kAplicacoes)
        aplicacao.execute({std::string(a.grupo), std::string(a.codigo), utf8ToCp1252(a.nome),
                           std::string(a.relacao)});

    auto meta = tx.prepare("INSERT INTO LDO_META (ANO, COD, VCRRA, VCSTA, VPIBA, VCRRB, VCSTB,"
                           " VPIBB, VCRRC, VCSTC, VPIBC) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int cod : {1, 2, 4, 5, 6, 7, 8}) {
        db::Params v{std::int64_t{ctx.ano}, std::to_string(cod)};
        for (int ano = 0; ano < 3; ++ano) {
            const std::int64_t base = (cod * 1000000 + ano * 50000) * 100;
            v.push_back(db::Decimal(base + 12345, 2));
            v.push_back(db::Decimal(base * 95 / 100, 2));
            v.push_back(db::Decimal(cod * 100 + ano, 3));
        }
        meta.execute(v);
    }
    auto margem = tx.prepare("INSERT INTO LDO_MARGEM (ANO, COD, VANO1) VALUES (?, ?, ?)");
    for (int cod : {1, 2, 3, 5, 8})
        margem.execute({std::int64_t{ctx.ano}, std::to_string(cod),
                        db::Decimal(std::int64_t{cod} * 25000000 + 4321, 2)});
    auto risco = tx.prepare(
        "INSERT INTO LDO_RISCOS (ANO, TIPO, DESC2, VANO1, VANO2) VALUES (?, ?, ?, ?, ?)");
    risco.execute({std::int64_t{ctx.ano}, std::int64_t{1},
                   utf8ToCp1252("DEMANDAS JUDICIAIS - LIMITAÇÃO DE EMPENHO"),
                   db::Decimal(35000000, 2), db::Decimal(35000000, 2)});
    risco.execute({std::int64_t{ctx.ano}, std::int64_t{4},
                   utf8ToCp1252("FRUSTRAÇÃO DE ARRECADAÇÃO - CORTE DE DESPESAS"),
                   db::Decimal(12050000, 2), db::Decimal(12050000, 2)});
    auto renuncia = tx.prepare("INSERT INTO LDO_RENUNCIA (ANO, COD, SETOR, COMPE, VANO1, VANO2,"
                               " VANO3) VALUES (?, ?, ?, ?, ?, ?, ?)");
    renuncia.execute({std::int64_t{ctx.ano}, std::string("1"),
                      utf8ToCp1252("IPTU - ISENÇÃO A APOSENTADOS"),
                      utf8ToCp1252("AUMENTO DA BASE DE CÁLCULO"), db::Decimal(8000000, 2),
                      db::Decimal(8400000, 2), db::Decimal(8820000, 2)});
    auto categoria = tx.prepare(
        "INSERT INTO TABCATEC_SUB (CATECSUB, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO,"
        " SUBDESDOBRO, NOME, TIPO_CAT, VALIDO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'S')");
    categoria.execute({std::string("3390390000"), std::string("3"), std::string("3"),
                       std::string("90"), std::string("39"), std::string("00"), std::string("00"),
                       utf8ToCp1252("OUTROS SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA"),
                       std::string("S")});
    categoria.execute({std::string("3390393900"), std::string("3"), std::string("3"),
                       std::string("90"), std::string("39"), std::string("39"), std::string("00"),
                       utf8ToCp1252("SERVIÇOS DE LIMPEZA E CONSERVAÇÃO"), std::string("A")});
    // Monetary updates of appropriations of the city hall: two of the first in February.
    auto atualizacao = tx.prepare("INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, NLANC, DTLAN)"
                                  " VALUES (?, 1, 1, ?, -1, ?)");
    atualizacao.execute({std::int64_t{1}, db::Decimal(150000, 2), db::Date{ctx.ano, 2, 10}});
    atualizacao.execute({std::int64_t{1}, db::Decimal(-20000, 2), db::Date{ctx.ano, 2, 25}});
    atualizacao.execute({std::int64_t{7}, db::Decimal(98765, 2), db::Date{ctx.ano, 3, 15}});
    tx.commit();
}

} // namespace kavro::demo
