/*
 * Ties each entry to a log file and reads that file into a LogErros. The entries live in two
 * static lists, the menu's and a longer one that extends it. carregarLog is the common path:
 * resumirLog turns its result into a date and a count, and abrirEntradaLog turns a missing or
 * empty log into a message, leaving ComErros to its caller.
 */
#include "engine/visualizadorlog.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace kavro::engine {
namespace {

// The file name comes from the catalogue, not from sigla. complemento forms the second line of the
// message, after the "\r".
EntradaLog entrada(catalogo::Modulo m, const char* sigla, const QString& legenda,
                   const QString& complemento) {
    return {m, QString::fromLatin1(sigla), legenda,
            QString::fromUtf8(catalogo::modulo(m).logErro.data(),
                              qsizetype(catalogo::modulo(m).logErro.size())),
            "Não existe(m) erro(s) para a última geração de arquivos\r" + complemento};
}

} // namespace

const std::vector<EntradaLog>& entradasLog() {
    using catalogo::Modulo;
    static const std::vector<EntradaLog> lista = {
        entrada(Modulo::Cadastros, "CAD", "Tabelas Cadastrais", "das Tabelas Cadastrais."),
        entrada(Modulo::Planejamento, "PLA", "Módulo Planejamento e Orçamento",
                "do Módulo Planejamento e Orçamento."),
        entrada(Modulo::Contabil, "CON", "Módulo Contábil", "do Módulo Contábil."),
        entrada(Modulo::Licitacoes, "LIC", "Módulo Licitações", "do Módulo Licitações."),
        entrada(Modulo::Tesouraria, "TES", "Módulo Tesouraria", "do Módulo Tesouraria."),
        entrada(Modulo::Patrimonio, "PAT", "Módulo Patrimônio", "do Módulo Patrimônio."),
        entrada(Modulo::Obras, "OBR", "Módulo Obras Públicas", "do Módulo Obras Públicas."),
        entrada(Modulo::Contratos, "CTR", "Módulo Contratos", "do Módulo Contratos."),
        entrada(Modulo::Controle, "INT", "Módulo Controle Interno", "do Módulo Controle Interno."),
    };
    return lista;
}

const std::vector<EntradaLog>& todasEntradasLog() {
    static const std::vector<EntradaLog> lista = [] {
        // A copy, so that the additions below do not reach the menu's list.
        std::vector<EntradaLog> todas = entradasLog();
        todas.push_back(entrada(catalogo::Modulo::Tributario, "TRB", "Módulo Tributário",
                                "do Módulo Tributário."));
        // entrada() would not do here: it takes the file name from the module, and for Licitacoes
        // that is the file of the "LIC" entry.
        todas.push_back({catalogo::Modulo::Licitacoes, QStringLiteral("LID"),
                         QStringLiteral("Movimento Diário de Licitações"),
                         QString::fromLatin1(kLogLicitacoesDiario),
                         QStringLiteral("Não existe(m) erro(s) para a última geração de "
                                        "arquivos\rdo Movimento Diário de Licitações.")});
        return todas;
    }();
    return lista;
}

QString siglasLog() {
    QStringList siglas;
    for (const auto& e : todasEntradasLog())
        siglas << e.sigla;
    return siglas.join('|');
}

// Blanks around the code are ignored, so " cad " finds "CAD". The pointer leads into the static
// list, so it stays valid and the caller must not delete it.
const EntradaLog* entradaLog(const QString& sigla) {
    for (const auto& e : todasEntradasLog())
        if (e.sigla.compare(sigla.trimmed(), Qt::CaseInsensitive) == 0) return &e;
    return nullptr;
}

EstadoLog carregarLog(const QString& pastaDados, const EntradaLog& entrada, LogErros& log) {
    const QString caminho = QDir(pastaDados).filePath(entrada.arquivo);
    if (!QFileInfo(caminho).isFile()) {
        // Emptied so that rows from an earlier load do not pass for this entry's.
        log.limpar();
        return EstadoLog::NaoEncontrado;
    }
    log.carregar(caminho);
    if (log.vazio()) return EstadoLog::Vazio;
    return EstadoLog::ComErros;
}

ResumoLog resumirLog(const QString& pastaDados, const EntradaLog& entrada) {
    ResumoLog resumo;
    LogErros log;
    resumo.estado = carregarLog(pastaDados, entrada, log);
    // A missing file leaves gravado null and achados at 0; an empty log still gets the date of its
    // file.
    if (resumo.estado == EstadoLog::NaoEncontrado) return resumo;
    resumo.gravado = QFileInfo(QDir(pastaDados).filePath(entrada.arquivo)).lastModified();
    resumo.achados = qsizetype(log.linhas().size());
    return resumo;
}

EstadoLog abrirEntradaLog(const QString& pastaDados, const EntradaLog& entrada, LogErros& log,
                          MessageSink& sink) {
    const EstadoLog estado = carregarLog(pastaDados, entrada, log);
    if (estado == EstadoLog::NaoEncontrado)
        sink.show(MessageKind::Error, kLogNaoEncontrado, QStringLiteral("Atenção"));
    else if (estado == EstadoLog::Vazio)
        sink.show(MessageKind::Information, entrada.mensagemVazio, QStringLiteral("Aviso"));
    return estado;
}

} // namespace kavro::engine
