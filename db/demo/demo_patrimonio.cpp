// The assets of the demo: the city hall's vehicles, furniture, computers and a plot of land,
// their types related to the court's detailing codes, movements of the three kinds, the
// vehicles' meters and the fuel stock's purchases; and the court's asset tables in the data
// folder, holding the combinations the demo uses.

#include "db/demo/demo.h"

#include "shell/cp1252.h"

#include <fstream>

namespace kavro::demo {

namespace {

using I = std::int64_t;

// Accented literals are UTF-8 in the source and go to the database as Windows-1252. Plain ASCII
// codes skip this and are passed as std::string, their bytes being the same in both.
std::string t(const char* utf8) {
    return utf8ToCp1252(utf8);
}

} // namespace

// Has to run after the demos that create the sections, the first assets, the movements, the
// vehicles and the requisitions: those rows are only updated here, and an UPDATE that matches
// nothing passes silently. Within the function, streets, accounts, types and write-off reasons
// come first because later rows refer to their codes.
void preencherPatrimonio(const DemoContexto& ctx) {
    db::Transaction tx = ctx.conexao.begin();
    const int ano = ctx.ano;
    tx.execute("UPDATE TABEMPRESA SET CEP = '85800-000' WHERE CEP IS NULL");
    tx.execute("INSERT INTO CADRUA (CODIGO, NOME) VALUES (1, ?)", {t("AVENIDA BRASIL")});
    tx.execute("INSERT INTO CADRUA (CODIGO, NOME) VALUES (2, ?)", {t("RUA DAS PALMEIRAS")});
    tx.execute("INSERT INTO CADBAIRRO (CODIGO, DESCRICAO) VALUES (1, ?)", {t("CENTRO")});
    tx.execute("INSERT INTO CADBAIRRO (CODIGO, DESCRICAO) VALUES (2, ?)", {t("JARDIM AMÉRICA")});
    tx.execute("INSERT INTO PT_CADPATD (CODIGO_DES, NOME_DES, EMPRESA_DES) VALUES (1, ?, 1)",
               {t("SECRETARIA DE ADMINISTRAÇÃO")});
    // No WHERE: every existing section is placed under department 1, created just above.
    tx.execute("UPDATE PT_CADPATS SET CODIGO_DES_SET = 1");

    // The assets' accounts in the court's chart, sent with the chart of earlier years.
    auto conta = tx.prepare("UPDATE OR INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO, D_C,"
                            " ENVIADO_TCE) VALUES (?, ?, 'A', 'D', 'S') MATCHING (BALCO)");
    // MATCHING on BALCO rewrites an account already in the chart instead of duplicating it. These
    // four codes are repeated literally in the assets' CODIGO_CPL_PAT below, so a change here must
    // be made there too.
    conta.execute({std::string("1231101010000000000"), t("MÓVEIS E UTENSÍLIOS")});
    conta.execute({std::string("1231101020000000000"), t("EQUIPAMENTOS DE INFORMÁTICA")});
    conta.execute({std::string("1231101030000000000"), t("VEÍCULOS")});
    conta.execute({std::string("1232101010000000000"), t("TERRENOS")});

    // The third value is the court's detailing code. Each one used here must also appear in both
    // tables written by escreverTabelasPatrimonio; type 1, for instance, points to 601, which is
    // listed in the two files.
    auto tipo = tx.prepare(
        "INSERT INTO PT_CADTIP (CODIGO_TIP, DESCRICAO_TIP, CODIGO_TCE_TIP) VALUES (?, ?, ?)");
    tipo.execute({I{1}, t("VEÍCULOS DE PASSEIO E UTILITÁRIOS"), I{601}});
    tipo.execute({I{2}, t("MÓVEIS DE ESCRITÓRIO"), I{301}});
    tipo.execute({I{3}, t("TERRENOS URBANOS"), I{701}});
    tipo.execute({I{4}, t("CAMINHÕES E AMBULÂNCIAS"), I{602}});
    tipo.execute({I{5}, t("EQUIPAMENTOS DE INFORMÁTICA"), I{401}});

    auto baixa = tx.prepare(
        "INSERT INTO PT_CADBAI (CODIGO_BAI, DESCRICAO_BAI, CODIGO_TCE_BAI) VALUES (?, ?, ?)");
    // Reason 1 is the one that movement 6 cites below as its write-off.
    baixa.execute({I{1}, t("ALIENAÇÃO EM LEILÃO"), std::string("11")});
    baixa.execute({I{2}, t("INSERVÍVEL"), std::string("14")});

    // The assets that the sequence and fuel demos already hold.
    auto bem = tx.prepare(
        "UPDATE PT_CADPAT SET DISCR_PAT = DESCRICAO_PAT, DATAE_PAT = ?, CODIGO_GRU_PAT = ?, "
        "CHAPA_PAT = ?, CODIGO_CPL_PAT = ?, CODIGO_TIP_PAT = ?, ORIG_PAT = 'C', QUAN_PAT = 1, "
        "EMPRESA_PAT = ?, DB = 0, SEQ_TCE = CODIGO_PAT, CODIGO_SET_PAT = 1 WHERE CODIGO_PAT = ?");
    // The last three values are type, entity and asset code. The code also becomes SEQ_TCE, and
    // the old description is copied into DISCR_PAT.
    bem.execute({db::Date{ano - 1, 8, 14}, I{1}, std::string("1001"),
                 std::string("1231101030000000000"), I{1}, I{1}, I{1}});
    bem.execute({db::Date{ano, 2, 9}, I{2}, std::string("2001"), std::string("1231101010000000000"),
                 I{2}, I{1}, I{2}});
    bem.execute({db::Date{ano, 3, 18}, I{1}, std::string("1002"),
                 std::string("1231101030000000000"), I{4}, I{1}, I{9001}});
    // The only one of these four assets that belongs to entity 2; the others are the city hall's.
    bem.execute({db::Date{ano - 1, 5, 20}, I{1}, std::string("1003"),
                 std::string("1231101030000000000"), I{4}, I{2}, I{9002}});

    // Every month a computer of the city hall; in April a plot of land bought, in September
    // one received in donation.
    auto novo = tx.prepare(
        "INSERT INTO PT_CADPAT (CODIGO_PAT, DESCRICAO_PAT, DISCR_PAT, ENVIATCE_PAT, DATAE_PAT, "
        "CODIGO_GRU_PAT, CHAPA_PAT, CODIGO_CPL_PAT, CODIGO_TIP_PAT, ORIG_PAT, QUAN_PAT, "
        "EMPRESA_PAT, DB, SEQ_TCE, CODIGO_SET_PAT, FK_CADRUA, NUMERO_RUA_PAT, COMP_RUA_PAT, "
        "FK_CADBAIRRO) VALUES (?, ?, ?, 'S', ?, ?, ?, ?, ?, ?, ?, 1, 0, ?, 1, ?, ?, ?, ?)");
    // Stands for the street, number, complement and district, which only the plots of land fill
    // in.
    const db::Null nada;
    for (int mes = 1; mes <= 12; ++mes) {
        // Codes 101 to 112, clear of the plots at 201 and 202 and of the assets updated above.
        const I codigo = 100 + mes;
        // The quantity varies with the month: mes % 3 gives 2.00 in January, 3.00 in February and
        // 1.00 in March, then repeats. The plate runs from 3001 to 3012.
        novo.execute({codigo, t("MICROCOMPUTADOR"),
                      t("MICROCOMPUTADOR COM MONITOR DE 22 POLEGADAS, TECLADO E MOUSE"),
                      db::Date{ano, mes, 10}, I{3}, std::to_string(3000 + mes),
                      std::string("1231101020000000000"), I{5}, std::string("C"),
                      db::Decimal(100 + mes % 3 * 100, 2), codigo, nada, nada, nada, nada});
        // A larger municipality buys two more a month for every size above the small demo.
        for (I k = 1; k <= escalar(ctx.opcoes, 0, 2); ++k) {
            // Month and counter are packed into one code: the fifth extra computer of March is
            // 1030005. Codes stay unique while a month has no more than 10000 extras; beyond that
            // they would run into the next month's.
            const I mais = 1000000 + mes * 10000 + k;
            // The day is 1 + k % 28, so it stays between 1 and 28 and is valid in February too.
            // The same number serves as code, plate and SEQ_TCE.
            novo.execute({mais, t("MICROCOMPUTADOR"),
                          t("MICROCOMPUTADOR COM MONITOR DE 22 POLEGADAS, TECLADO E MOUSE"),
                          db::Date{ano, mes, 1 + static_cast<int>(k % 28)}, I{3},
                          std::to_string(mais), std::string("1231101020000000000"), I{5},
                          std::string("C"), db::Decimal(100, 2), mais, nada, nada, nada, nada});
        }
    }
    novo.execute({I{201}, t("TERRENO URBANO"), t("TERRENO URBANO DE 450 M² PARA A NOVA CRECHE"),
                  db::Date{ano, 4, 22}, I{4}, std::string("4001"),
                  std::string("1232101010000000000"), I{3}, std::string("C"), db::Decimal(100, 2),
                  I{201}, I{1}, std::string("1250"), t("QUADRA 12, LOTE 4"), I{1}});
    // Origin 'O' marks the donation, where the purchased assets have 'C'. Street 2 and district 2
    // are the second rows inserted at the top.
    novo.execute({I{202}, t("TERRENO URBANO"), t("TERRENO URBANO RECEBIDO EM DOAÇÃO"),
                  db::Date{ano, 9, 3}, I{4}, std::string("4002"),
                  std::string("1232101010000000000"), I{3}, std::string("O"), db::Decimal(100, 2),
                  I{202}, I{2}, std::string("S/N"), nada, I{2}});

    // The movements of the sequence demo: the even ones are of the vehicle sent to the court;
    // an acquisition, an incorporation that reduces the value and a write-off by auction.
    tx.execute("UPDATE PT_MOVBEM SET TIPO_MOV = 'A', VALOR_MOV = 45000.00");
    // The blanket update above makes every movement an acquisition of 45000.00, so the two
    // exceptions must follow it; run earlier, they would be overwritten.
    tx.execute("UPDATE PT_MOVBEM SET TIPO_MOV = 'T', INCORPORA_MOV = 'S', VALOR_MOV = -1500.00 "
               "WHERE CODIGO_MOV = 4");
    tx.execute("UPDATE PT_MOVBEM SET TIPO_MOV = 'B', VALOR_MOV = 30000.00, CODIGO_BAI_MOV = 1 "
               "WHERE CODIGO_MOV = 6");

    // The vehicles and their meters: readings grow with every requisition.
    auto veiculo = tx.prepare("UPDATE VEICULO SET ANO = ?, RENAVAM = ?, MODELO = ?, "
                              "FIPE_CODMODELO = ?, COMBUSTIVEL = ?, HORIMETRO = ?, "
                              "KMINICIAL = ?, BAIXADO = 'N' WHERE PLACA = ?");
    // Vehicles are found by plate. The starting reading has two decimals, so 2150000 is 21500.00;
    // the requisition readings below build on it.
    veiculo.execute({I{ano - 2}, std::string("00987654321"), t("FIAT STRADA 1.4 FLEX"),
                     std::string("001234-5"), std::string("F"), std::string("N"),
                     db::Decimal(2150000, 2), std::string("ABC1D23")});
    veiculo.execute({I{ano - 1}, std::string("01122334455"), t("CAMINHÃO CAÇAMBA 8 M³"),
                     std::string("509876-1"), std::string("D"), std::string("S"),
                     db::Decimal(120000, 2), std::string("CAM4E56")});
    veiculo.execute({I{ano - 1}, std::string("05566778899"), t("AMBULÂNCIA FURGÃO"),
                     std::string("302211-9"), std::string("D"), std::string("N"),
                     db::Decimal(800000, 2), std::string("AMB7F89")});
    // Needs the KMINICIAL values just set. For the vehicle starting at 21500, requisition 2, item
    // 1 reads 21500 + 70 + 1 = 21571. The step of 35 keeps a later requisition above an earlier
    // one as long as item numbers do not exceed 35.
    tx.execute("UPDATE ICADREQ I SET I.KM = (SELECT V.KMINICIAL FROM VEICULO V WHERE V.PLACA = "
               "I.PLACA) + I.REQUI * 35 + I.ITEM WHERE I.PLACA IS NOT NULL");

    // Fuel purchases: a second gasoline product, so that a code adds up two products.
    tx.execute("INSERT INTO CADEST (CADPRO, DISC1, TIPOPRO, TIPOCOMB) VALUES ('001.003', "
               "'GASOLINA ADITIVADA', 'C', 'G')");
    auto entrada = tx.prepare("INSERT INTO ENTRADA_ESTOQUE (ID, EMPRESA, CADPRO, DATA, QUAN) "
                              "VALUES (?, 1, ?, ?, ?)");
    // Numbering starts at 1 without consulting the table. The year yields 28 entries: two products
    // in each month plus the four extra ones.
    I id = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        entrada.execute(
            {++id, std::string("001.001"), db::Date{ano, mes, 2}, db::Decimal(60000, 3)});
        entrada.execute(
            {++id, std::string("001.002"), db::Date{ano, mes, 2}, db::Decimal(250000, 3)});
        // True in January, April, July and October. Quantities have three decimals, so 20000 is
        // 20.000.
        if (mes % 3 == 1)
            entrada.execute(
                {++id, std::string("001.003"), db::Date{ano, mes, 4}, db::Decimal(20000, 3)});
    }
    tx.commit();
}

// Works on files alone, without the database. Existing copies are replaced, since an ofstream
// opened for output truncates, and the folder is created when absent.
void escreverTabelasPatrimonio(const std::filesystem::path& pastaDados) {
    std::filesystem::create_directories(pastaDados);
    {
        // The inner block closes this file before the next one is opened and frees the name f for
        // it.
        std::ofstream f(pastaDados / "PR_TipoAgrupamentoBem.XML", std::ios::binary);
        f << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TipoAgrupamentoBem>\n";
        // Columns are nature, category, detailing and use, in the order the loop writes them as
        // attributes. The third must match a CODIGO in the next file. Codes 605, 634 and 702 are
        // listed although none of the five demo types uses them.
        const int linhas[][4] = {{1, 2, 301, 1},  {1, 3, 401, 1},  {1, 4, 601, 1},
                                 {1, 4, 602, 1},  {1, 11, 605, 1}, {1, 37, 634, 1},
                                 {2, 41, 701, 3}, {2, 41, 702, 3}};
        for (const auto& l : linhas)
            f << "  <ROW idTipoNaturezaBem=\"" << l[0] << "\" idTipoCategoriaBem=\"" << l[1]
              << "\" idTipoDetalhamentoBem=\"" << l[2] << "\" idTipoUtilizacaoBem=\"" << l[3]
              << "\"/>\n";
        f << "</TipoAgrupamentoBem>\n";
    }
    std::ofstream f(pastaDados / "PR_TipoDetalhamentoBem.XML", std::ios::binary);
    // The text is written as it stands in the source, in UTF-8, to agree with the declared
    // encoding; passing it through t() would break the accented descriptions.
    f << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TipoDetalhamentoBem>\n"
         "  <ROW CODIGO=\"301\" DESCR=\"MOBILIÁRIO EM GERAL\"/>\n"
         "  <ROW CODIGO=\"401\" DESCR=\"EQUIPAMENTOS DE PROCESSAMENTO DE DADOS\"/>\n"
         "  <ROW CODIGO=\"601\" DESCR=\"VEÍCULOS DE PASSEIO E UTILITÁRIOS\"/>\n"
         "  <ROW CODIGO=\"602\" DESCR=\"VEÍCULOS DE CARGA E ESPECIAIS\"/>\n"
         "  <ROW CODIGO=\"605\" DESCR=\"VEÍCULOS DE TRAÇÃO MECÂNICA\"/>\n"
         "  <ROW CODIGO=\"634\" DESCR=\"VEÍCULOS FERROVIÁRIOS\"/>\n"
         "  <ROW CODIGO=\"701\" DESCR=\"TERRENOS\"/>\n"
         "  <ROW CODIGO=\"702\" DESCR=\"EDIFICAÇÕES\"/>\n"
         "</TipoDetalhamentoBem>\n";
}

} // namespace kavro::demo
