#include "db/demo/demo.h"

#include "db/demo/valores_demo.h"

namespace kavro::demo {
namespace {

db::Param ts(int a, int m, int d) {
    return db::Timestamp{db::Date{a, m, d}};
}
std::int64_t escalar(db::Transaction& tx, const char* sql) {
    auto c = tx.query(sql);
    return c.next() && !c.isNull(0) ? c.integer(0) : 0;
}

} // namespace

// Where the entities publish their acts and who answers for what: the official bodies (a
// newspaper contracted by tender, the electronic gazette, the notice board, one dismissed),
// their laws and the secretaries' ordinances in the act registry, the publications of the
// first months, the end of office of a secretary and the module responsibles. A responsible
// whose supplier was removed from the suite is deliberate: the file reports it.
void preencherOrgaosOficiais(const DemoContexto& ctx) {
    const int ano = ctx.ano;
    const std::string exercicio = std::to_string(ano);
    db::Transaction tx = ctx.conexao.begin();

    tx.execute("INSERT INTO DESFOR (CODIF, CODTIP, INSMF, NOME, ENDER, CEP, UF, CODCIDADE) VALUES"
               " (110, '01', '11.444.777/0001-61', ?, ?, '85800-110', 'PR', '4128999')",
               {s("JORNAL GAZETA DO SUL LTDA"), s("RUA DA IMPRENSA, 40")});
    tx.execute(
        "INSERT INTO CADLIC (NUMLIC, EMPRESA, PROCLIC, NUMPRO, ANO, LICIT, COMP)"
        " VALUES (1, 1, ?, 12, ?, ?, 3)",
        {std::to_string(12) + "/" + std::to_string(ano - 1), n(ano - 1), s("PREGÃO PRESENCIAL")});

    auto orgao =
        tx.prepare("INSERT INTO PR_ORGAOOFICIAL (IDPESSOA, CODIGO, CODIF, TIPOORGAO,"
                   " NUMLIC, PROCLIC, LEI, DTLEI, ANOLEI, DTINI, OBS, DTBAIXA, MOTIVOBAIXA)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    orgao.execute({n(9101), n(1), n(110), n(1), n(1),
                   std::to_string(12) + "/" + std::to_string(ano - 1), std::string("1870"),
                   dt(ano - 2, 4, 10), std::to_string(ano - 2), ts(ano - 1, 3, 1),
                   s("Publicações legais da Prefeitura."), nulo(), nulo()});
    orgao.execute({n(9101), n(2), n(900), n(3), nulo(), nulo(), std::string("1990"),
                   dt(ano - 1, 9, 5), std::to_string(ano - 1), ts(ano, 1, 2),
                   s("Diário Oficial Eletrônico do Município."), nulo(), nulo()});
    orgao.execute({n(9101), n(3), nulo(), n(4), nulo(), nulo(), nulo(), nulo(), nulo(),
                   ts(ano - 3, 1, 2), s("Mural da Prefeitura."), nulo(), nulo()});
    orgao.execute({n(9101), n(4), n(110), n(2), nulo(), nulo(), std::string("1502"),
                   dt(ano - 6, 2, 1), std::to_string(ano - 6), ts(ano - 6, 3, 1), nulo(),
                   dt(ano - 1, 2, 28), s("Substituído pelo Diário Oficial Eletrônico.")});
    orgao.execute({n(9102), n(5), n(110), n(1), nulo(), nulo(), std::string("45"),
                   dt(ano - 2, 5, 2), std::to_string(ano - 2), ts(ano - 2, 6, 1), nulo(), nulo(),
                   nulo()});

    // The acts the refresh makes of the bodies' laws and of the secretaries' ordinances.
    std::int64_t codigo = escalar(tx, "SELECT MAX(CODIGO) FROM PR_LEIATO");
    std::int64_t chave =
        std::min<std::int64_t>(0, escalar(tx, "SELECT MIN(PK_PR_LEIATO) FROM PR_LEIATO"));
    auto ato = tx.prepare(
        "INSERT INTO PR_LEIATO (CODIGO, PK_PR_LEIATO, DB, KOLV_CODIGO, KOLV_LEIATO, KOLV_CAD, TB,"
        " TIPO, ESCOPO, TIPO_COD, ESCOPO_COD, DTLEI, ANOLEI, ANOINICIAL, EXCLUIDO_SIMAM)"
        " VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'N')");
    auto registrar = [&](std::int64_t kolv, const char* numero, const char* cad, const char* tb,
                         const char* tipo, const char* escopo, int tipoCod, int escopoCod,
                         db::Param data, int anoLei) {
        ato.execute({n(++codigo), n(--chave), n(kolv), std::string(numero), s(cad), std::string(tb),
                     s(tipo), s(escopo), n(tipoCod), n(escopoCod), std::move(data),
                     std::to_string(anoLei), exercicio});
        return codigo;
    };
    const auto leiJornal = registrar(1, "1870", "Cadastro Órgão Oficial", "PR_ORGAOOFICIAL", "Lei",
                                     "Órgão Oficial", 1, 17, ts(ano - 2, 4, 10), ano - 2);
    const auto leiDiario = registrar(2, "1990", "Cadastro Órgão Oficial", "PR_ORGAOOFICIAL", "Lei",
                                     "Órgão Oficial", 1, 17, ts(ano - 1, 9, 5), ano - 1);
    registrar(5, "45", "Cadastro Órgão Oficial", "PR_ORGAOOFICIAL", "Lei", "Órgão Oficial", 1, 17,
              ts(ano - 2, 5, 2), ano - 2);
    const char* kAutorizador = "Cadastro de Autorizador de Despesa por Unidade";
    const char* kNomeacao = "Nomeação/Designação ou Baixa dos Secretários Municipais";
    const auto portaria1 = registrar(301, "301", kAutorizador, "TABAUTORIZADOR", "Portaria",
                                     kNomeacao, 6, 62, ts(ano, 1, 2), ano);
    registrar(302, "302", kAutorizador, "TABAUTORIZADOR", "Portaria", kNomeacao, 6, 62,
              ts(ano, 1, 2), ano);
    registrar(318, "318", kAutorizador, "TABAUTORIZADOR", "Portaria", kNomeacao, 6, 62,
              ts(ano, 3, 1), ano);

    // The secretaries: the first one left in January (numbered in an earlier exercise); a new
    // one takes office in March. January lists every secretary, so each carries the number the
    // updater gives it when its month is numbered, as if the months ran in order.
    tx.execute("UPDATE TABAUTORIZADOR SET DTFIM = ?, SEQ = 4 WHERE CODIGO = 1", {dt(ano, 1, 31)});
    auto portaria = tx.prepare("UPDATE TABAUTORIZADOR SET PORT = ?, DTPORT = ?,"
                               " CODLO = PODER || ORGAO || UNIDADE WHERE CODIGO = ?");
    portaria.execute({n(301), dt(ano, 1, 2), n(101)});
    portaria.execute({n(302), dt(ano, 1, 2), n(102)});
    tx.execute("INSERT INTO TABAUTORIZADOR (CODIGO, CPF, NOME, PODER, ORGAO, UNIDADE, DTINI, PORT,"
               " DTPORT, CODLO) VALUES (103, '714.287.938-60', ?, '1', '03', '001', ?, 318, ?,"
               " '103001')",
               {s("JOÃO BATISTA DE OLIVEIRA"), dt(ano, 3, 1), dt(ano, 3, 1)});
    tx.execute("UPDATE TABAUTORIZADOR SET SEQ = CODIGO - 100 WHERE CODIGO IN (101, 102, 103)");

    // Publications: the budget acts in the electronic gazette and the newspaper, one each
    // month of the first quarter; the chamber publishes its own.
    auto publicacao = tx.prepare(
        "INSERT INTO PR_PUBLICACAO_ORGAO_OFICIAL (IDPESSOA, COD_LEIATO, DT_PUBL, COD_ORGAO,"
        " CODIGO, PK_PR_PUBLICACAO_ORGAO_OFICIAL, DB) VALUES (?, ?, ?, ?, 0, ?, 0)");
    std::int64_t pk = 0;
    for (int mes = 1; mes <= 3; ++mes) {
        publicacao.execute({n(9101), n(portaria1), dt(ano, mes, 5), n(2), n(++pk)});
        publicacao.execute({n(9101), n(leiDiario), dt(ano, mes, 12), n(1), n(++pk)});
    }
    publicacao.execute({n(9101), n(leiJornal), dt(ano, 1, 20), n(1), n(++pk)});
    publicacao.execute({n(9102), n(leiJornal), dt(ano, 1, 22), n(5), n(++pk)});

    auto responsavel = tx.prepare(
        "INSERT INTO PR_RESPONSAVELMODULO (IDPESSOA, CODIGO, TIPOMODULO, CODIF, TIPORESP, DATAINI,"
        " DTBAIXA, MOTIVO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    responsavel.execute({n(9101), n(1), n(3), n(104), n(1), dt(ano, 1, 2), nulo(), nulo()});
    responsavel.execute({n(9101), n(2), n(1), n(108), n(1), dt(ano, 1, 2), dt(ano, 1, 31),
                         s("Exoneração a pedido.")});
    responsavel.execute({n(9101), n(3), n(1), n(106), n(3), dt(ano, 2, 1), nulo(), nulo()});
    responsavel.execute({n(9101), n(4), n(5), n(999), n(1), dt(ano, 1, 15), nulo(), nulo()});
    responsavel.execute({n(9102), n(5), n(3), n(104), n(1), dt(ano, 1, 2), nulo(), nulo()});
    tx.commit();
}

} // namespace kavro::demo
