/*
 * Runs a layout's checks in order: condition, requirement, block, whole-file check, then the rows
 * of each step, read from a table or a query. Findings go through achados to the run's log, and
 * the result tells whether there were any.
 */
#include "engine/verificador.h"

#include "engine/montagemlinha.h"

namespace kavro::engine {

bool verificarLayout(const Layout& layout, Execucao& execucao) {
    if (layout.quando && !layout.quando(execucao)) return false;
    AchadosArquivo achados(execucao.log(), layout.nome, nullptr);
    if (layout.requisito) {
        layout.requisito(execucao, achados);
        // A finding ends the check here, so later checks do not run once the requirement has
        // failed; bloqueio works the same way.
        if (achados.algum()) return true;
    }
    if (layout.sempreVazio) return false;
    if (layout.bloqueio) {
        layout.bloqueio(execucao, achados);
        if (achados.algum()) return true;
    }
    if (layout.verificacao) layout.verificacao(execucao, achados);
    std::string linha;
    for (const Passo& passo : layout.passos()) {
        std::unique_ptr<LinhasOrigem> linhas;
        if (passo.linhas) {
            linhas = linhasDaTabela(passo.linhas(execucao));
        } else {
            const SqlPosicional sql = passo.consulta.para(execucao.contexto());
            linhas = linhasDoCursor(
                execucao.leitura().query(sql.texto, sql.valores(execucao.contexto())));
        }
        MontagemLinha montagem(passo.campos, *linhas, execucao.contexto());
        long long posicao = 0;
        while (linhas->proxima()) {
            if (execucao.cancelada()) return achados.algum();
            ++posicao;
            const Registro registro(*linhas, posicao, posicao, execucao);
            Achados achadosLinha(achados, posicao);
            if (passo.validarLinha) passo.validarLinha(registro, achadosLinha);
            linha.clear();
            const Campo* atual = nullptr;
            // Called for the findings it adds to achadosLinha; the text it builds is dropped when
            // the next row clears linha.
            montagem.montar(registro, achadosLinha, linha, atual);
            execucao.progresso().inc();
        }
    }
    return achados.algum();
}

} // namespace kavro::engine
