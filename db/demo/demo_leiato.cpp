/*
 * Builds the suite's legal acts twice: first as rows in the tables where each kind of act is kept,
 * then as entries of the registry PR_LEIATO that point back to them. An entry finds its source
 * through the table name in TB and the key in KOLV_CODIGO, so the literals of both halves must
 * agree. A running counter numbers the entries, which makes the order of the registration calls
 * part of the data. Everything is written in one transaction and committed at the end.
 */
#include "db/demo/demo.h"
#include "db/demo/valores_demo.h"

#include "shell/cp1252.h"

namespace kavro::demo {
namespace {

// The literals here are UTF-8 while the text columns receive code page 1252, so accented text has
// to pass through this conversion before it is bound.
std::string t(const char* utf8) {
    return utf8ToCp1252(utf8);
}
// The registry's DTLEI is bound as a timestamp, unlike the dates of the source tables, which go
// through dt().
db::Param ts(int a, int m, int d) {
    return db::Timestamp{db::Date{a, m, d}};
}

} // namespace

// The suite's acts (budget law, plan laws, supplementation decrees, miscellaneous documents,
// bid commissions) and the act registry as the act window leaves it after its first refresh.
// Faults the "LeiAto" checks find: a plan law applied from the wrong year of its plan and an
// ordinance number longer than the court accepts; one act is excluded from the court files.
void preencherLeiAto(const DemoContexto& ctx) {
    const int ano = ctx.ano;
    const std::string exercicio = std::to_string(ano);
    db::Transaction tx = ctx.conexao.begin();
    tx.execute("INSERT INTO PARAMORC (LEI, DTLEI, DTPUBLICACAO) VALUES (2087, ?, ?)",
               {dt(ano - 1, 12, 12), dt(ano - 1, 12, 15)});
    auto ppa = tx.prepare("INSERT INTO PPA_CADASTRO (CODLEI, LEI, MODULO, TIPO_LANC, DTLEI, DTPUBL,"
                          " ANOINI) VALUES (?, ?, ?, 'NV', ?, ?, ?)");
    // With 2025 as the exercise, this law is dated 28 November 2022 and ANOINI is "2023". The
    // registry entry further down repeats the same offsets, so both places change together.
    ppa.execute({std::int64_t{1}, std::string("1985"), std::string("PPA"), dt(ano - 3, 11, 28),
                 dt(ano - 3, 11, 30), std::to_string(ano - 2)});
    ppa.execute({std::int64_t{2}, std::string("2060"), std::string("LDO"), dt(ano - 1, 7, 10),
                 dt(ano - 1, 7, 12), exercicio});
    auto decreto =
        tx.prepare("INSERT INTO CADDECRETO (DECRETO, LEI, DECRETONUM, DECRETOTIPO, DTLEI,"
                   " DATAPUB, DTLAN) VALUES (?, ?, ?, 'D', ?, ?, ?)");
    // Decree 1 rests on law 2101, which has no row of its own in any table filled here. Decree 2
    // rests on 2087, the budget law already stored in PARAMORC. This is why the registry gets a
    // law entry from the first decree but not from the second.
    decreto.execute({std::int64_t{1}, std::int64_t{2101}, std::int64_t{12}, dt(ano, 1, 10),
                     dt(ano, 1, 11), dt(ano, 1, 10)});
    decreto.execute({std::int64_t{2}, std::int64_t{2087}, std::int64_t{13}, dt(ano, 1, 20),
                     dt(ano, 1, 21), dt(ano, 1, 20)});
    auto diversas = tx.prepare(
        "INSERT INTO CAD_LEISDIVERSAS (CODLEI, LEI, DTLEI, ANOLEI, DTPUB, ANOINI, ANOFIM, VEICPUB,"
        " JUSTIFICA, MODULO, TIPO_ANEXO) VALUES (?, ?, ?, ?, ?, ?, '0000', ?, ?, ?, 2)");
    // The module codes "7" and "16" of these two documents return as the numeric scope codes 7 and
    // 16 in their registry entries.
    diversas.execute({std::int64_t{1}, std::string("15"), dt(ano, 1, 15), exercicio, dt(ano, 1, 16),
                      exercicio, t("Diário Oficial do Município"),
                      t("Programação financeira e cronograma de desembolso."), std::string("7")});
    diversas.execute({std::int64_t{2}, std::string("16"), dt(ano, 1, 15), exercicio, dt(ano, 1, 16),
                      exercicio, t("Diário Oficial do Município"),
                      t("Designa a comissão de recebimento de bens."), std::string("16")});
    // An even count gives as many "P" commissions as "G" ones. For size 1 the loop writes number 1
    // as "P", with the long ordinance number, and number 2 as "G", with ordinance "22".
    const int comissoes = 2 * ctx.opcoes.tamanho;
    auto comissao = tx.prepare("INSERT INTO COMISSAO (CODCOMISS, PORTARIA, TIPO, DATA,"
                               " DTPUBLIC_ATODESIG) VALUES (?, ?, ?, ?, ?)");
    for (int c = 1; c <= comissoes; ++c)
        comissao.execute(
            {std::int64_t{c}, c == 1 ? std::string("0012/") + exercicio : std::to_string(20 + c),
             std::string(c % 2 ? "P" : "G"), dt(ano, 1, 2 + c % 25), dt(ano, 1, 3 + c % 25)});

    // The registry, in the order the refresh numbers the sources.
    auto ato = tx.prepare(
        "INSERT INTO PR_LEIATO (CODIGO, PK_PR_LEIATO, DB, KOLV_CODIGO, KOLV_LEIATO, KOLV_CAD, TB,"
        " TIPO, ESCOPO, TIPO_COD, ESCOPO_COD, DTLEI, ANOLEI, ANOINICIAL, EXCLUIDO_SIMAM)"
        " VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Incremented before use, so the first entry gets CODIGO 1 and PK_PR_LEIATO -1.
    int codigo = 0;
    // Writes one registry entry and takes the next number, so inserting a call in the middle
    // renumbers every later entry. The key kolv is unique only within its source table and may
    // even repeat there, as for the two entries of decree 1. The exclusion flag defaults to "N".
    auto registrar = [&](std::int64_t kolv, const std::string& numero, const char* cad,
                         const char* tb, const char* tipo, const char* escopo, int tipoCod,
                         int escopoCod, db::Param data, int anoLei, const std::string& anoInicial,
                         const char* excluido = "N") {
        ++codigo;
        ato.execute({std::int64_t{codigo}, std::int64_t{-codigo}, kolv, numero, t(cad),
                     std::string(tb), t(tipo), t(escopo), std::int64_t{tipoCod},
                     std::int64_t{escopoCod}, std::move(data), std::to_string(anoLei), anoInicial,
                     std::string(excluido)});
    };
    registrar(2087, "2087", "Cadastro de Lei do Orçamento", "PARAMORC", "Lei Ordinária", "LOA", 1,
              3, ts(ano - 1, 12, 12), ano - 1, exercicio);
    registrar(1, "1985", "Cadastro do PPA/LDO", "PPA_CADASTRO", "Lei Ordinária", "PPA", 1, 1,
              ts(ano - 3, 11, 28), ano - 3, std::to_string(ano - 2));
    registrar(2, "2060", "Cadastro do PPA/LDO", "PPA_CADASTRO", "Lei Ordinária", "LDO", 1, 2,
              ts(ano - 1, 7, 10), ano - 1, exercicio);
    // Decree 1 yields two entries with the same source table and key: the law that authorises it,
    // with type code 1, and the decree itself, with type code 3. Only type and number tell them
    // apart.
    registrar(1, "2101", "Suplementação", "CADDECRETO", "Lei Ordinária", "Créditos Adicionais", 1,
              21, ts(ano, 1, 10), ano, exercicio);
    registrar(1, "12", "Suplementação", "CADDECRETO", "Decreto", "Créditos Adicionais", 3, 21,
              ts(ano, 1, 10), ano, exercicio);
    // The one call that overrides the default flag: this act stays in the registry but is marked
    // as excluded.
    registrar(2, "13", "Suplementação", "CADDECRETO", "Decreto", "Créditos Adicionais", 3, 21,
              ts(ano, 1, 20), ano, exercicio, "S");
    registrar(1, "15", "Documentos Diversos", "CAD_LEISDIVERSAS", "Decreto",
              "IPF - Instrumento de Programação Financeira", 3, 7, ts(ano, 1, 15), ano, exercicio);
    registrar(2, "16", "Documentos Diversos", "CAD_LEISDIVERSAS", "Decreto",
              "Comissão de Recebimento de Bens", 3, 16, ts(ano, 1, 15), ano, exercicio);
    // The ordinance number and the date repeat the expressions of the COMISSAO insert and must
    // stay equal to them. Eight entries come before, so commission 1 gets CODIGO 9. Odd
    // commissions take scope code 11 and even ones 14, following the "P" and "G" split. The day 2
    // + c % 25 stays between 2 and 26, valid for any count.
    for (int c = 1; c <= comissoes; ++c)
        registrar(c, c == 1 ? std::string("0012/") + exercicio : std::to_string(20 + c),
                  "Comissão de Licitação", "COMISSAO", "Portaria",
                  c % 2 ? "Comissão Permanente de Licitações" : "Designação de Pregoeiro", 6,
                  c % 2 ? 11 : 14, ts(ano, 1, 2 + c % 25), ano, exercicio);
    tx.commit();
}

} // namespace kavro::demo
