/*
 * Runs the daily tender files of one entity, and keeps the output folder in an INI file between
 * runs. A request is checked first and refused with a message to show, before the generator is
 * given anything. Then the chosen layouts, the context and the folder are handed to the generator,
 * and its file list and error log are turned into one result with a status. A re-send has one more
 * check, which needs the context already set.
 */
#include "modules/licitacoes/tdmempenhosweb.h"

#include "modules/licitacoes/arquivos_diarios.h"

#include "shell/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kavro::licitacoes {

namespace {

QString arquivoParametros(const QString& pastaDados) {
    return QDir(pastaDados).filePath(QStringLiteral("KAVROPARAM.INI"));
}

} // namespace

QString pastaDiario(const QString& pastaDados) {
    const QString caminho = arquivoParametros(pastaDados);
    // A missing file means no folder was chosen yet, so the answer is empty and nothing is opened.
    if (pastaDados.isEmpty() || !QFile::exists(caminho)) return {};
    return IniFile::open(caminho).readString(QStringLiteral("KAVRO"), QStringLiteral("CAMINHOARQ"));
}

void gravarPastaDiario(const QString& pastaDados, const QString& pasta) {
    const QString caminho = arquivoParametros(pastaDados);
    QDir().mkpath(pastaDados);
    // Opening for writing truncates, so this is done only when the file is missing; an existing
    // one keeps its other settings.
    if (!QFile::exists(caminho)) {
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
    }
    IniFile::open(caminho).writeString(QStringLiteral("KAVRO"), QStringLiteral("CAMINHOARQ"),
                                       pasta);
}

bool dataVazia(const QString& texto) {
    static const QStringList kVazias = {
        QStringLiteral("/  /"),       QStringLiteral("//"),         QStringLiteral("30.12.1899"),
        QStringLiteral("12.30.1899"), QStringLiteral("30/12/1899"), QStringLiteral("12/30/1899"),
        QStringLiteral("30121899"),   QStringLiteral("12301899"),   QStringLiteral("00/00/0000"),
        QStringLiteral("00.00.0000"), QStringLiteral("00000000")};
    // Inner spaces go too, so an unfilled mask such as "  /  /    " shrinks to "//" and is
    // recognised.
    QString t = texto.trimmed();
    t.remove(QLatin1Char(' '));
    return t.isEmpty() || kVazias.contains(t) || t == QStringLiteral("//");
}

TDmEmpenhosWeb::TDmEmpenhosWeb(engine::Sessao sessao, ProgressSink& progresso,
                               MessageSink& mensagens)
    : gerador_(std::move(sessao), progresso, mensagens) {}

ResultadoDiario TDmEmpenhosWeb::_Gerar(const Entidades& entidades, const PedidoDiario& pedido) {
    // The checks run in this order and the first failure decides the message. Both dates are known
    // to be present before they are compared further down.
    const Entidade* e = entidades.porNumero(pedido.empresa);
    if (!e) throw DiarioRecusado(QStringLiteral("Selecione uma Entidade."));
    if (!pedido.inicio) throw DiarioRecusado(QStringLiteral("Digite a Data Inicial."));
    if (!pedido.fim) throw DiarioRecusado(QStringLiteral("Digite a Data Final."));
    if (e->codaudesp.empty())
        throw DiarioRecusado(
            QStringLiteral("Entidade não possui Código do Órgão do TCE cadastrado no sistema"));
    // A range that ends before it starts would silently write nothing.
    if (*pedido.fim < *pedido.inicio)
        throw DiarioRecusado(QStringLiteral("A Data Final é anterior à Data Inicial."));

    // The layout pointers collected below point into this list, so it must live until the
    // generator has run.
    const auto arquivos = arquivosDiarios({*pedido.inicio, *pedido.fim});
    std::vector<const engine::Layout*> layouts;
    // An absent list means all the files, while a present but empty one selects none.
    if (pedido.arquivos) {
        for (const auto& l : arquivos) {
            for (const auto& nome : *pedido.arquivos)
                if (nome == l.nome || nome == std::string(l.nome) + ".txt") layouts.push_back(&l);
        }
        // The loop above passes over names that match nothing, so this second pass refuses them.
        // "Licitacao.txt" is looked up as "Licitacao".
        for (const auto& nome : *pedido.arquivos) {
            std::string semTxt = nome;
            if (semTxt.size() > 4 && semTxt.ends_with(".txt")) semTxt.resize(semTxt.size() - 4);
            if (!arquivoDiario(semTxt))
                throw DiarioRecusado(QStringLiteral("Arquivo diário desconhecido: ") +
                                     QString::fromStdString(nome));
        }
    } else {
        for (const auto& l : arquivos)
            layouts.push_back(&l);
    }

    engine::ContextoRemessa contexto;
    contexto.entidade = e->codaudesp;
    contexto.empresa = e->empresa;
    // Only the first day sets the month: a range from 28/01 to 03/02 runs as month 1.
    contexto.mes = pedido.inicio->month;
    contexto.tipo = pedido.reenvio ? catalogo::TipoRemessa::Reenvio : catalogo::TipoRemessa::Mensal;
    contexto.tipoEntidade = e->tipo;
    gerador_.definirContexto(contexto);
    gerador_.definirPasta(pedido.pasta);

    if (pedido.reenvio) {
        // The month text comes from the generator's own context, so this query must follow
        // definirContexto.
        auto q = gerador_.conexao().query(
            "SELECT COUNT(*) FROM CADLIC A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA"
            " WHERE B.CODAUDESP = ? AND A.ENVIOTCE = ?",
            {e->codaudesp, gerador_.contexto().mesTexto()});
        if (!q.next() || q.integer(0) == 0)
            throw DiarioRecusado(QStringLiteral("Não existe licitação configurada para o Tipo de "
                                                "Pacote \"REENVIO DE LICITAÇÃO\" neste mês."));
    }

    ResultadoDiario r;
    r.cancelada = !gerador_.executarAvulsos(layouts, QStringLiteral("Licitações"),
                                            QStringLiteral("MÓDULO LICITAÇÕES"),
                                            QString::fromLatin1(kLogDiario));
    for (const auto& f : gerador_.CdsArquivos()) {
        ++r.contador;
        r.ListaArquivos << QFileInfo(gerador_.pasta() + f.ARQUIVO).absoluteFilePath();
    }
    r.Errado = !gerador_.logErros().vazio();
    // No file written outranks the findings: 0 files with errors is kDiarioNaoGerado, 2 files with
    // errors is kDiarioComErros.
    r.STATUS = r.contador == 0 ? kDiarioNaoGerado : r.Errado ? kDiarioComErros : kDiarioGerado;
    return r;
}

} // namespace kavro::licitacoes
