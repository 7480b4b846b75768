#include "db/demo/demo.h"

#include "shell/cp1252.h"

#include <fstream>
#include <string>
#include <utility>

namespace kavro::demo {

namespace {

using I = std::int64_t;

// The registry's next code: the demo's acts are numbered before these.
I proximoCodigo(db::Transaction& tx) {
    for (auto c = tx.query("SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM PR_LEIATO"); c.next();)
        return c.integer(0);
    return 1;
}

} // namespace

// The transparency portal's table, every month published.
// Every month, one settlement in fifteen of the city hall's budget commitments pays a daily
// allowance to an official, granted by an ordinance given as the settlement's document of
// type '23'; the allowances' law and that ordinance are in the act registry. A realistic
// fault: one trip of the year has no destination state.
void preencherPagamentos(const DemoContexto& ctx) {
    db::Transaction tx = ctx.conexao.begin();
    const std::string exercicio = std::to_string(ctx.ano);
    const I lei = proximoCodigo(tx);
    auto ato = tx.prepare("INSERT INTO PR_LEIATO (CODIGO, PK_PR_LEIATO, DB, KOLV_CODIGO, "
                          "KOLV_LEIATO, KOLV_CAD, TB, TIPO, TIPO_COD, ESCOPO_COD, ANOLEI, "
                          "ANOINICIAL, EXCLUIDO_SIMAM) VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, 19, ?, "
                          "?, 'N')");
    ato.execute({lei, -lei, I{1834}, std::string("1834"), utf8ToCp1252("Lei de Diárias"),
                 std::string("KAVRO_DIARIAS"), utf8ToCp1252("Lei Ordinária"), I{1},
                 std::to_string(ctx.ano - 3), exercicio});
    ato.execute({lei + 1, -(lei + 1), I{310}, std::string("310"),
                 utf8ToCp1252("Portaria de Concessão de Diárias"), std::string("VIEWLIQ_DOCFISCAL"),
                 std::string("Portaria"), I{6}, exercicio, exercicio});

    tx.execute("INSERT INTO TABMUNICIPIO (CODIGO, NOMECIDADE, UF) VALUES ('4106902', "
               "'CURITIBA', 'PR')");
    tx.execute(
        "INSERT INTO TCMCE_DIARIA (PKEMP, NUMSUB, DT_SAIDA, DT_CHEGADA, QTD, VLR_TOTAL, "
        "VLR_UNI, UF, CODCIDADE, MOTIVO) SELECT L.PKEMP, L.NUMSUB, L.DATAE - 3, "
        "L.DATAE - 1, 2.5, L.VADEM, CAST(L.VADEM / 2.5 AS NUMERIC(18,2)), 'PR', '4106902', "
        "?"
        " FROM VIEWLIQ L INNER JOIN DESPES P ON P.PKEMP = L.PKEMP INNER JOIN DESDIS D ON "
        "D.FICHA = P.FICHA WHERE D.EMPRESA = 1 AND D.EXTRA = 'N' AND L.VADEM > 0 AND "
        "MOD(L.PKEMP, 15) = 0 AND EXTRACT(YEAR FROM L.DATAE) = ? AND NOT EXISTS (SELECT 1 "
        "FROM NOTA N WHERE N.PKEMP = L.PKEMP AND N.NUMSUB = L.NUMSUB) AND NOT EXISTS "
        "(SELECT 1 FROM VIEWLIQ_DOCFISCAL K WHERE K.PKEMP = L.PKEMP AND K.NUMSUB = "
        "L.NUMSUB)",
        {utf8ToCp1252("PARTICIPAÇÃO EM CURSO DE CAPACITAÇÃO DO TRIBUNAL DE CONTAS"), I{ctx.ano}});
    // The ordinance stands for the whole settlement, as its only document.
    tx.execute("INSERT INTO VIEWLIQ_DOCFISCAL (PKEMP, NUMSUB, TIPODOC, NUMDOC, DATADOC, "
               "VALORDOC) SELECT T.PKEMP, T.NUMSUB, '23', '310', T.DT_SAIDA - 5, T.VLR_TOTAL FROM "
               "TCMCE_DIARIA T");
    tx.execute("UPDATE TCMCE_DIARIA SET UF = NULL WHERE PKEMP = (SELECT MIN(PKEMP) FROM "
               "TCMCE_DIARIA)");

    // The transparency portal as its window keeps it in the XML store: the city hall publishes
    // every month; the chamber has entered nothing.
    std::string portal = "<?xml version=\"1.0\"?>\n<DadosPortalTransparencia versao=\"1\">\n";
    for (int mes = 1; mes <= 12; ++mes) {
        const std::string mm = (mes < 10 ? "0" : "") + std::to_string(mes);
        portal +=
            "    <Linha DB=\"-1\" EMPRESA=\"1\" ANO=\"" + exercicio + "\" MES=\"" + mm +
            "\" PUBLICADADOS=\"S\" LINKPORTAL=\"https://transparencia.vilaesperanca.pr.gov.br/" +
            exercicio + "/" + mm + "\"/>\n";
    }
    portal += "</DadosPortalTransparencia>\n";
    tx.execute("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES "
               "('DADOSPORTALTRANSP_KAVRO.XML', ?, 0)",
               {db::BlobBytes{portal}});
    tx.commit();
}

// The suite's financial document types, and the dates, values and accounts that the windows
// completing them show, taken from the treasury journal lines of each transfer and cheque.
void preencherTiposDocFinanceiro(const DemoContexto& ctx) {
    db::Transaction tx = ctx.conexao.begin();
    auto tipo = tx.prepare("INSERT INTO TIPO_DOC_FINANCEIRO (CODIGO, DESCRICAO) VALUES (?, ?)");
    const std::pair<const char*, const char*> tipos[] = {{"1", "Cheque"},
                                                         {"2", "Transferência eletrônica (TED)"},
                                                         {"3", "Documento de crédito (DOC)"},
                                                         {"4", "Aviso de lançamento"},
                                                         {"5", "Débito automático"},
                                                         {"6", "Ordem bancária"},
                                                         {"7", "Boleto de cobrança"},
                                                         {"8", "Guia de recolhimento"},
                                                         {"9", "Dinheiro"},
                                                         {"10", "Depósito"},
                                                         {"11", "Crédito em conta"},
                                                         {"13", "Transferência entre contas"},
                                                         {"14", "Pix"},
                                                         {"15", "Outros"}};
    for (const auto& [codigo, descricao] : tipos)
        tipo.execute({std::string(codigo), utf8ToCp1252(descricao)});
    // "+ 0": the earliest date is taken from the transfer's or the cheque's own lines; walking
    // the whole date index in order for each of them made the demo quadratic in its size.
    tx.execute("UPDATE TRANSFERENCIA T SET DTLAN = (SELECT MIN(O.DTLAN + 0) FROM ORDCAI O WHERE "
               "O.NTRANSF = T.NTRANSF), VALOR = (SELECT MAX(O.DEBIT + O.CREDI) FROM ORDCAI O "
               "WHERE O.NTRANSF = T.NTRANSF), TIPO = 'T', NOME = ?",
               {utf8ToCp1252("TRANSFERÊNCIA ENTRE CONTAS")});
    tx.execute(
        "UPDATE CHEQORD Q SET DTLAN = (SELECT MIN(O.DTLAN + 0) FROM ORDCAI O WHERE O.CHEQORD "
        "= Q.CHEQORD), CONTA = (SELECT MIN(O.CONTA) FROM ORDCAI O WHERE O.CHEQORD = "
        "Q.CHEQORD), COMP = 'S'");
    tx.execute("UPDATE RECEIT SET DTREC = DTLAN");
    tx.commit();
}

// The allowances' law as the registry window keeps it, in the exercise's data folder.
void gravarLeiDiarias(const std::filesystem::path& pastaDados, int ano) {
    std::ofstream out(pastaDados / "LeiDiarias2013.xml", std::ios::binary | std::ios::trunc);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LeiDiarias>\n"
        << "    <Lei Lei=\"1834\" AnoLei=\"" << ano - 3 << "\" DataPubLei=\"12/03/" << ano - 3
        << "\" NumeroAto=\"\" AnoAto=\"\" Data=\"10/03/" << ano - 3
        << "\" TipoLei=\"1 - Autorização de Diária\" TipoDocumento=\"1 - Lei Ordinária\"/>\n"
        << "</LeiDiarias>\n";
    if (!out) throw DemoError("Não foi possível gravar a lei de diárias em " + pastaDados.string());
}

} // namespace kavro::demo
