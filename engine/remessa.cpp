#include "engine/remessa.h"

#include <QDir>

#include <cstdio>

namespace kavro::engine {

QString pastaAutomatica(const QString& varLocalServidor, int empresa, const std::string& exercicio,
                        int mes) {
    QString base = varLocalServidor;
    const QChar sep = base.contains('\\') && !base.contains('/') ? QChar('\\') : QChar('/');
    if (!base.isEmpty() && !base.endsWith(sep)) base += sep;
    char ent[8], mm[8];
    std::snprintf(ent, sizeof ent, "%03d", empresa);
    std::snprintf(mm, sizeof mm, "%02d", mes);
    return base + ent + sep + QString::fromStdString(exercicio) + mm + sep;
}

std::vector<std::string_view> arquivosDoPedido(const PedidoRemessa& pedido, int tipoEntidade) {
    if (!pedido.arquivos) return catalogo::selecao(pedido.tipo, tipoEntidade);
    std::vector<std::string_view> lista;
    for (const auto& nome : *pedido.arquivos) {
        const auto* a = catalogo::encontrar(nome);
        if (!a)
            throw RemessaRecusada(QStringLiteral("Arquivo desconhecido: \"") +
                                  QString::fromStdString(nome) + QStringLiteral("\""));
        lista.push_back(a->nome);
    }
    // Box-less files follow the box of their companion, as in the window; an explicit list
    // names exactly what it wants, so the files every window run adds are left out.
    for (const auto& a : catalogo::arquivos()) {
        if (a.temCaixa() || a.sempreSelecionado) continue;
        const bool marcado = catalogo::gerar(a, [&](std::string_view n) {
            for (auto x : lista)
                if (x == n) return true;
            return false;
        });
        if (marcado) lista.push_back(a.nome);
    }
    return lista;
}

ResultadoRemessa gerarRemessa(TDmGerar& g, const Entidades& entidades,
                              const PedidoRemessa& pedido) {
    const Entidade* e = entidades.porNumero(pedido.empresa);
    if (!e || e->codaudesp.empty())
        throw RemessaRecusada(
            QStringLiteral("Entidade não possui Código do Órgão do TCE cadastrado no sistema"));
    if (pedido.mes < 1 || pedido.mes > 12)
        throw RemessaRecusada(QStringLiteral("Mês de referência inválido: ") +
                              QString::number(pedido.mes));
    g.definirContexto(e->codaudesp, e->empresa, pedido.mes, pedido.tipo, e->tipo);
    g.definirPasta(pedido.pasta);

    // The re-send package writes only the tenders the entity marked for the month.
    if (g.contexto().reenvio()) {
        auto r = g.conexao().query("SELECT COUNT(*) FROM CADLIC A INNER JOIN TABEMPRESA B ON "
                                   "B.EMPRESA = A.EMPRESA WHERE B.CODAUDESP = ? AND A.ENVIOTCE = ?",
                                   {e->codaudesp, g.contexto().mesTexto()});
        if (!r.next() || r.integer(0) == 0)
            throw RemessaRecusada(QStringLiteral("Não existe licitação configurada para o Tipo de "
                                                 "Pacote \"REENVIO DE LICITAÇÃO\" neste mês."));
    }

    g.selecionar(arquivosDoPedido(pedido, e->tipo));
    ResultadoRemessa r;
    r.cancelada = !g.executar();
    r.existeErro = g.existeErro();
    if (!r.cancelada && r.existeErro) g.TRAVA_DIARIO_ENTIDADE(g.contexto().entidade);
    return r;
}

} // namespace kavro::engine
