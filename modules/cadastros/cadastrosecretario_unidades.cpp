/*
 * Reports the units that lack an expense authoriser, as findings of rule 5117. The query does the
 * whole check, so each row it returns is one finding. CadastroSecretario_MSG copies the rows into
 * memory, then logs them one by one and moves the progress on with each.
 */
#include "modules/cadastros/cadastrosecretario_unidades.h"

#include "engine/achados.h"
#include "engine/consulta.h"
#include "shell/cp1252.h"

#include <array>
#include <vector>

namespace kavro::cadastros {
namespace {

// Units of the appropriations, and the units of plan actions that have no appropriation yet
// (their power is the entity's); an authoriser is found by power + organ + unit (`CODLO`).
const engine::Consulta kUnidadesSemAutorizador =
    "SELECT A.PODER, A.ORGAO, A.UNIDADE FROM DESDIS A"
    " INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA"
    " WHERE E.CODAUDESP = :ENTIDADE AND A.PODER <> '99'"
    " AND NOT EXISTS (SELECT 1 FROM TABAUTORIZADOR Z WHERE Z.CODLO = A.CODLO)"
    " UNION"
    " SELECT U.PODER, P.ORGAO, P.UNIDADE FROM PPA_ACOES P"
    " INNER JOIN TABEMPRESA E ON E.EMPRESA = P.EMPRESA"
    " INNER JOIN TABUNIDADE U ON U.PODER = E.PODER AND U.ORGAO = P.ORGAO"
    "  AND U.UNIDADE = P.UNIDADE"
    " WHERE E.CODAUDESP = :ENTIDADE AND U.PODER <> '99'"
    " AND NOT EXISTS (SELECT 1 FROM DESDIS D WHERE D.EMPRESA = P.EMPRESA"
    "  AND D.ORGAO = P.ORGAO AND D.UNIDADE = P.UNIDADE)"
    " AND NOT EXISTS (SELECT 1 FROM TABAUTORIZADOR Z"
    "  WHERE Z.CODLO = U.PODER || P.ORGAO || P.UNIDADE)"
    " ORDER BY 1, 2, 3";

} // namespace

bool CadastroSecretario_MSG(engine::Execucao& execucao) {
    const auto sql = kUnidadesSemAutorizador.para(execucao.contexto());
    std::vector<std::array<QString, 3>> unidades;
    {
        // The rows are read in full first because the progress total needs their number before the
        // first finding is logged. The block ends the cursor's life before the logging starts. The
        // three columns must stay in the order power, organ, unit, which the loop below unpacks.
        auto c = execucao.leitura().query(sql.texto, sql.valores(execucao.contexto()));
        while (c.next())
            unidades.push_back({fromCp1252(c.text(0)).trimmed(), fromCp1252(c.text(1)).trimmed(),
                                fromCp1252(c.text(2)).trimmed()});
    }
    execucao.progresso().total(static_cast<long long>(unidades.size()));
    engine::AchadosArquivo achados(execucao.log(), "CadastroSecretario", nullptr);
    long long linha = 0;
    for (const auto& [poder, orgao, unidade] : unidades) {
        // Cancelling takes effect between two findings; the result still tells whether one was
        // recorded before that.
        if (execucao.cancelada()) break;
        achados.registrar(
            ++linha,
            QStringLiteral("REGRA 5117: O Poder: ") + poder + QStringLiteral(" Órgão: ") + orgao +
                QStringLiteral(" Unidade: ") + unidade +
                QStringLiteral(" não possui Autorizador de Despesa informado."),
            QStringLiteral(" MÓDULO CONTAS - CADASTRO DE AUTORIZADOR DE DESPESA POR UNIDADE."));
        execucao.progresso().inc();
    }
    return achados.algum();
}

} // namespace kavro::cadastros
