#include "engine/remessa.h"
#include "engine/resumo.h"

#include <QDir>
#include <QStringList>

#include <algorithm>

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
        // The result lists "Orgao.txt": the name as shown is as good as the layout's.
        std::string_view layout = nome;
        if (layout.size() > 4 &&
            QString::fromStdString(std::string(layout.substr(layout.size() - 4)))
                    .compare(QStringLiteral(".txt"), Qt::CaseInsensitive) == 0)
            layout.remove_suffix(4);
        const auto* a = catalogo::encontrar(layout);
        if (!a) {
            QStringList validos;
            for (const auto& c : catalogo::arquivos())
                validos << QString::fromUtf8(c.nome.data(), qsizetype(c.nome.size()));
            throw RemessaRecusada(QStringLiteral("Arquivo desconhecido: \"") +
                                  QString::fromStdString(nome) +
                                  QStringLiteral("\". Os nomes válidos (com ou sem \".txt\") "
                                                 "são: ") +
                                  validos.join(QStringLiteral(", ")) + QLatin1Char('.'));
        }
        if (std::find(lista.begin(), lista.end(), a->nome) == lista.end()) lista.push_back(a->nome);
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

void gerarRemessa(TDmGerar& g, const Entidades& entidades, const PedidoRemessa& pedido,
                  ResultadoRemessa& r) {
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
        auto q = g.conexao().query("SELECT COUNT(*) FROM CADLIC A INNER JOIN TABEMPRESA B ON "
                                   "B.EMPRESA = A.EMPRESA WHERE B.CODAUDESP = ? AND A.ENVIOTCE = ?",
                                   {e->codaudesp, g.contexto().mesTexto()});
        if (!q.next() || q.integer(0) == 0)
            throw RemessaRecusada(QStringLiteral("Não existe licitação configurada para o Tipo de "
                                                 "Pacote \"REENVIO DE LICITAÇÃO\" neste mês."));
    }

    const auto arquivos = arquivosDoPedido(pedido, e->tipo);
    QStringList substituidos;
    for (auto nome : arquivos)
        substituidos << QString::fromUtf8(nome.data(), qsizetype(nome.size())) +
                            QStringLiteral(".txt");
    // The earlier run's summary goes with its files: it is the record of what they were.
    substituidos << QString::fromLatin1(kArquivoResumo);
    try {
        r.anteriores = guardarAnteriores(pedido.pasta, substituidos);
    } catch (const SalvaguardaError& falha) {
        throw RemessaRecusada(QString::fromUtf8(falha.what()) +
                              QStringLiteral(" Nenhum arquivo foi gerado."));
    }

    g.selecionar(arquivos);
    r.cancelada = !g.executar();
    r.existeErro = g.existeErro();
    r.numeracao = g.numeracaoPendente();
    // A month that still needs numbering is not closed: the lock would refuse the very
    // updater run that the findings ask for.
    if (!r.cancelada && r.existeErro && r.numeracao.empty())
        g.TRAVA_DIARIO_ENTIDADE(g.contexto().entidade);
}

} // namespace kavro::engine
