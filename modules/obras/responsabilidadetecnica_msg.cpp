/*
 * Checks the construction works of the month for an inspector and that inspector's CPF and CREA. A
 * single query brings one row per work, and the loop records each finding with the place where it
 * is corrected. The overload without a findings object makes its own on the run's log and
 * delegates to the other.
 */
#include "modules/obras/responsabilidadetecnica_msg.h"

#include "modules/obras/obras_comum.h"
#include "shell/cp1252.h"

namespace kavro::obras {

namespace {

const QString kArquivo = QStringLiteral("ResponsabilidadeTecnica");

QString texto(const db::Cursor& c, int i) {
    return c.isNull(i) ? QString() : fromCp1252(c.text(i)).trimmed();
}

} // namespace

void ResponsabilidadeTecnica_MSG(engine::Execucao& execucao, engine::AchadosArquivo& achados) {
    const auto& ctx = execucao.contexto();
    // Bound by position: entity, first day, last day, in the order of the three question marks
    // below.
    const db::Params parametros{ctx.entidade, ctx.inicioMes(), ctx.fimMes()};
    // Each work of the month with its first inspector (none: NULL code).
    auto c = execucao.leitura().query(
        "SELECT O.NUMERO, O.CATEGORIA, F.NUMFISCAL, C.CPF, C.CREA"
        " FROM CADOBRA O INNER JOIN TABEMPRESA E ON E.EMPRESA = O.EMPRESA"
        " LEFT JOIN CADOBRAFISCAL F ON F.NUMOBRA = O.SEQUENCIAL AND F.NUMFISCAL ="
        " (SELECT MIN(G.NUMFISCAL) FROM CADOBRAFISCAL G WHERE G.NUMOBRA = O.SEQUENCIAL)"
        " LEFT JOIN CADFISCAL C ON C.CODIGO = F.NUMFISCAL"
        " WHERE E.CODAUDESP = ? AND O.DATA BETWEEN ? AND ? ORDER BY O.SEQ_ORDCRO, O.SEQUENCIAL",
        parametros);
    long long linha = 0;
    while (c.next()) {
        // Counted before the type is tested, so the number is the work's place among all works of
        // the month: a construction work after two skipped ones is recorded as 3.
        ++linha;
        // Construction, by the same reading of the type as the work's own line.
        if (codigoInicial(texto(c, 1).toStdString()) != "2") continue;
        const QString resolver =
            QStringLiteral("MÓDULO CONTAS - CADASTRO DE OBRAS - FISCAIS \r (OBRA Nº ") +
            texto(c, 0) + ")";
        // The subquery's MIN is NULL for a work without inspectors, so the left join finds no row
        // and NUMFISCAL stays NULL.
        if (c.isNull(2)) {
            achados.registrar(linha,
                              QStringLiteral("REGRA 5388: Para as obras do Tipo de Intervenção = "
                                             "1 (Construção)\r é obrigatório informar o fiscal "
                                             "da obra."),
                              resolver, kArquivo);
            // CPF and CREA are NULL here too; going on would add two more findings for the same
            // cause.
            continue;
        }
        // An inspector code with no row in CADFISCAL also arrives here, with both columns NULL,
        // and gets both findings.
        if (texto(c, 3).isEmpty())
            achados.registrar(
                linha,
                QStringLiteral("CPF do Responsável não informado no cadastro de fiscais de Obra."),
                resolver, kArquivo);
        if (texto(c, 4).isEmpty())
            achados.registrar(
                linha,
                QStringLiteral("CREA do Responsável não informado no cadastro de fiscais de Obra."),
                resolver, kArquivo);
    }
}

bool ResponsabilidadeTecnica_MSG(engine::Execucao& execucao) {
    engine::AchadosArquivo achados(execucao.log(), "ResponsabilidadeTecnica", nullptr);
    ResponsabilidadeTecnica_MSG(execucao, achados);
    return achados.algum();
}

} // namespace kavro::obras
