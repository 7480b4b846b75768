/*
 * Drives a generation run: it checks the output folder, opens one Execucao for the whole run,
 * takes the layouts one after another and keeps result rows, an error log and a summary.
 * Iniciar_Arquivo adds the row that Fechar_Arquivo completes, both through resultados_.back(), so
 * one file must be closed before the next starts. The context and the folder are set before a run,
 * and for executar the selection too. Cancelling sets an atomic flag that the loops read between
 * files. An exception from a layout is logged, the log is saved, and the exception goes on to the
 * caller.
 */
#include "engine/tdmgerar.h"

#include "engine/arquivotexto.h"
#include "engine/resumo.h"
#include "shell/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace kavro::engine {
namespace {

// A folder name as the operating system spells it (accents included on every platform).
std::filesystem::path caminhoLocal(const QString& caminho) {
#ifdef _WIN32
    // On Windows a path built from a narrow string is not read as UTF-8, so accents need the wide
    // form.
    return std::filesystem::path(caminho.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(caminho).toStdString());
#endif
}

} // namespace

QString descricaoStatus(int status) {
    switch (status) {
    case kEscrevendo:
        return QStringLiteral("Gerando");
    case kGerado:
        return QStringLiteral("Gerado");
    case kComErros:
        return QStringLiteral("Gerado com erros");
    case kSemRegistros:
        return QStringLiteral("Sem registros");
    case kInterrompido:
        return QStringLiteral("Interrompido");
    case kNaoImplementado:
        return QStringLiteral("não implementado");
    default:
        // A value without a case shows as its number, so 7 reads "7" rather than nothing.
        return QString::number(status);
    }
}

TDmGerar::TDmGerar(Sessao sessao, ProgressSink& progresso, MessageSink& mensagens)
    : TDmGerar(std::move(sessao), progresso, mensagens, layoutsDoPrograma()) {}

// The registry is kept by address and the two sinks by reference: all three must outlive this
// object.
TDmGerar::TDmGerar(Sessao sessao, ProgressSink& progresso, MessageSink& mensagens,
                   const RegistroLayouts& layouts)
    : sessao_(std::move(sessao)), progresso_(progresso), mensagens_(mensagens), layouts_(&layouts) {
}

// Defined here because the header only declares ArquivoTexto, and unique_ptr needs the whole type
// to destroy it.
TDmGerar::~TDmGerar() = default;

void TDmGerar::definirContexto(ContextoRemessa contexto) {
    // Session text "2024" becomes 2024; text that does not start with a number gives 0, as atoi
    // does.
    if (contexto.exercicio == 0) contexto.exercicio = std::atoi(sessao_.exercicio.c_str());
    contexto_ = std::move(contexto);
}

void TDmGerar::definirContexto(const std::string& codAudesp, int empresa, int mes,
                               catalogo::TipoRemessa tipo, int tipoEntidade) {
    // The closing 0 leaves the exercise for the other overload to fill from the session.
    definirContexto(ContextoRemessa{codAudesp, empresa, mes, tipo, tipoEntidade, 0});
}

void TDmGerar::definirPasta(const QString& pasta) {
    pasta_ = pasta;
    // An empty folder stays empty so that a run can refuse it; with a separator added it would
    // name the root. Either kind of slash counts as already present.
    if (!pasta_.isEmpty() && !pasta_.endsWith('/') && !pasta_.endsWith('\\'))
        pasta_ += QDir::separator();
}

void TDmGerar::selecionar(const std::vector<std::string_view>& arquivos) {
    selecao_.clear();
    for (const auto& a : catalogo::arquivos())
        selecao_[std::string(a.nome)] = false;
    // Catalogue names start as false and the chosen ones turn true. A name outside the catalogue
    // is accepted as well, since operator[] adds it.
    for (auto a : arquivos)
        selecao_[std::string(a)] = true;
}

bool TDmGerar::selecionado(std::string_view arquivo) const {
    // The map compares with std::less<>, so the lookup builds no string. A name the map does not
    // hold counts as not selected.
    const auto it = selecao_.find(arquivo);
    return it != selecao_.end() && it->second;
}

// ------------------------------------------------------------------ files

bool TDmGerar::Iniciar_Arquivo(std::string_view arquivo, const QString& modulo) {
    // Set before the selection test, so ARQ_ also changes for a file that is then skipped.
    ARQ_ = std::string(arquivo) + ".txt";
    if (!selecionado(arquivo)) return false;
    ResultadoArquivo r;
    r.STATUS = kEscrevendo;
    r.ARQUIVO = QString::fromStdString(ARQ_);
    r.TIPO = modulo;
    r.TAMANHO = QStringLiteral("0 Kb");
    // The row goes in before the file is created, so that a failed creation has a row to mark.
    resultados_.push_back(r);
    inicioArquivo_ = std::chrono::steady_clock::now();
    try {
        arquivo_ = std::make_unique<ArquivoTexto>(caminhoLocal(pasta_ + r.ARQUIVO));
    } catch (...) {
        // A file that could not even be created ends interrupted, never "being written".
        resultados_.back().STATUS = kInterrompido;
        resultados_.back().DATA = QDate::currentDate();
        ExisteErro_ = true;
        throw;
    }
    // Set only once the file exists. After a failed creation Fechar_Arquivo returns at once and
    // the row keeps kInterrompido.
    linhaAberta_ = true;
    return true;
}

void TDmGerar::Escrever_Linha(std::string_view linha) {
    // Needs an open file: arquivo_ is null until Iniciar_Arquivo answers true and again after
    // Fechar_Arquivo.
    arquivo_->write(linha);
}

void TDmGerar::Fechar_Arquivo(StatusArquivo status) {
    // A second call does nothing, so the first status given to a file is the one that stays.
    if (!linhaAberta_) return;
    linhaAberta_ = false;
    ResultadoArquivo& r = resultados_.back();
    std::optional<long long> gravadas;
    if (arquivo_) {
        // Moved to a local so that the member is empty even when close throws, and the writer is
        // gone before the file's size is read below.
        auto a = std::move(arquivo_);
        try {
            a->close();
        } catch (const FileError&) {
            // A failed close turns even kGerado into kComErros. kInterrompido stays, as it already
            // says that the file is not whole.
            if (status != kInterrompido) status = kComErros;
        }
        gravadas = a->linhasGravadas();
    }
    const QString caminho = pasta_ + QString::fromStdString(ARQ_);
    // The writer counted the lines as it wrote them; the disk is read only when it cannot say.
    r.LINHAS = gravadas ? *gravadas : Contar_Linhas(caminho);
    r.DATA = QDate::currentDate();
    const QFileInfo info(caminho);
    // Rounded to the nearest Kb: 1536 bytes give 1.5 and show "2 Kb", 400 bytes show "0 Kb". A
    // file that is not there shows "1 Kb".
    const long long kb =
        info.exists() ? std::llround(static_cast<double>(info.size()) / 1024.0) : 1;
    r.TAMANHO = QString::number(kb) + " Kb";
    r.STATUS = status;
    r.TEMPO = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - inicioArquivo_);
    // Set but not cleared here, so one bad file marks the whole run whatever the later ones do.
    if (status == kComErros || status == kInterrompido) ExisteErro_ = true;
}

long long TDmGerar::Contar_Linhas(const QString& caminho) {
    return contarLinhas(caminhoLocal(caminho));
}

void TDmGerar::Proximo_Registro(bool Contar) {
    if (Contar) ++SEQ_;
    progresso_.inc();
    progresso_.processEvents();
}

void TDmGerar::Registrar_SQL(const std::string& texto, std::string_view arquivo) {
    // The SQL text arrives in Windows-1252 and is converted; the file name is read as UTF-8.
    // Blocks pile up until the next run clears them.
    sql_ += QStringLiteral("\n--############ (") +
            QString::fromUtf8(arquivo.data(), static_cast<int>(arquivo.size())) +
            QStringLiteral(") ############\n\n") + fromCp1252(texto) + QStringLiteral("\n\n");
}

// ------------------------------------------------------------------ modules

void TDmGerar::gerarModulo(const catalogo::ModuloCatalogo& m, Execucao& execucao) {
    // Each module has its own log file, so the findings of the module before must not carry over.
    log_.limpar();
    // Without a data folder the name stays empty and salvarLog does nothing.
    const QString logModulo = sessao_.pastaDados.isEmpty()
                                  ? QString()
                                  : QDir(sessao_.pastaDados)
                                        .filePath(QString::fromUtf8(
                                            m.logErro.data(), static_cast<int>(m.logErro.size())));
    auto salvarLog = [&] {
        if (logModulo.isEmpty()) return;
        QDir().mkpath(sessao_.pastaDados);
        log_.salvar(logModulo);
    };
    for (const auto& a : catalogo::arquivosDoModulo(m.id)) {
        if (cancelado()) return; // nothing is saved
        // The selection is not tested on this branch; Iniciar_Arquivo has its own test. Only the
        // branch for files without a layout asks here.
        if (const Layout* layout = layouts_->encontrar(a.nome)) {
            try {
                gerar(*layout, m.nome, m.grupo, execucao);
            } catch (const std::exception& e) {
                // The module's log says what this run found, and where it stopped; an older
                // log never stays in its place.
                log_.Gravar_Erro(QString::fromUtf8(a.nome.data(), static_cast<int>(a.nome.size())),
                                 QStringLiteral("A geração foi interrompida neste arquivo: ") +
                                     QString::fromUtf8(e.what()),
                                 0,
                                 QStringLiteral("Corrija a causa indicada e gere o arquivo "
                                                "novamente."));
                // Set here too because the rethrow skips the assignment after the loop.
                tagsMenu_[std::string(m.logErro)] = 1;
                salvarLog();
                // The bare throw keeps the exception's own type for whoever called the run.
                throw;
            }
        } else if (selecionado(a.nome)) {
            // Not written yet: shown as such, never as generated.
            ARQ_ = std::string(a.nome) + ".txt";
            ResultadoArquivo r;
            r.STATUS = kNaoImplementado;
            r.ARQUIVO = QString::fromStdString(ARQ_);
            r.TIPO = m.nome;
            // No file was written: no size, no date, no lines to show.
            resultados_.push_back(r);
        }
    }
    tagsMenu_[std::string(m.logErro)] = log_.vazio() ? 0 : 1;
    salvarLog();
}

bool TDmGerar::executar() {
    resultados_.clear();
    tagsMenu_.clear();
    numeracaoPendente_.clear();
    ExisteErro_ = false;
    // A cancel asked for before this point is forgotten; only one that arrives during the run
    // counts.
    PararProgresso_ = 0;
    sql_.clear();
    // mkpath also succeeds for a folder that already exists. The test comes before the summary
    // guard below, so a refused run writes no summary.
    if (pasta_.isEmpty() || !QDir().mkpath(pasta_) || !QFileInfo(pasta_).isWritable())
        throw GeracaoError(
            (QStringLiteral("Não é possível gravar na pasta de saída: ") + pasta_).toStdString());
    // Whatever way the run ends (done, cancelled, stopped by an error), the folder says what
    // it holds.
    struct Resumo {
        TDmGerar& g;
        ~Resumo() {
            // A destructor that lets an exception out ends the program, so nothing may leave this
            // one.
            try {
                g.gravarResumo();
            } catch (...) {
                // The run's own outcome matters more than its summary.
            }
        }
    } resumo{*this};
    // Declared after the summary guard, so it is destroyed first and the summary is written once
    // the execution is over.
    Execucao execucao(sessao_, contexto_, log_, progresso_, PararProgresso_);
    // The snapshot starts with the run: every file sees the month as it stood then.
    execucao.leitura();
    // `GERA_CADASTROS` ... `GERA_TRIBUTARIO`, in catalogue order.
    for (const auto& m : catalogo::modulos())
        gerarModulo(m, execucao);
    // False means cancelled and nothing else; findings are told by existeErro().
    return !cancelado();
}

// This member hides the free function of the same name, hence the engine:: in both calls. A failed
// copy in the data folder passes in silence, while a failure in the output folder brings a
// warning.
void TDmGerar::gravarResumo() {
    const ResumoRemessa resumo = montarResumo(descricaoRemessa(contexto_.tipo), contexto_,
                                              resultados_, pasta_, QDateTime::currentDateTime());
    // A copy in the data folder: the error-log report closes with the last run's summary.
    if (!sessao_.pastaDados.isEmpty() && QDir().mkpath(sessao_.pastaDados))
        engine::gravarResumo(sessao_.pastaDados, resumo);
    if (!engine::gravarResumo(pasta_, resumo))
        mensagens_.show(MessageKind::Warning,
                        QStringLiteral("Não foi possível gravar o resumo da remessa (") +
                            QString::fromLatin1(kArquivoResumo) + QStringLiteral(") na pasta ") +
                            pasta_ +
                            QStringLiteral(".\rVerifique o espaço e a permissão de "
                                           "gravação da pasta."),
                        QStringLiteral("Atenção"));
}

bool TDmGerar::executarAvulsos(const std::vector<const Layout*>& layouts, const QString& modulo,
                               const QString& legendaModulo, const QString& logErro) {
    resultados_.clear();
    ExisteErro_ = false;
    PararProgresso_ = 0;
    sql_.clear();
    // Cleared once for the whole run, unlike gerarModulo: the findings of these layouts share one
    // log.
    log_.limpar();
    if (pasta_.isEmpty() || !QDir().mkpath(pasta_) || !QFileInfo(pasta_).isWritable())
        throw GeracaoError(
            (QStringLiteral("Não é possível gravar na pasta de saída: ") + pasta_).toStdString());
    // The selection is replaced by these layouts, so a later executar needs selecionar called
    // again.
    selecao_.clear();
    for (const Layout* l : layouts)
        selecao_[std::string(l->nome)] = true;
    Execucao execucao(sessao_, contexto_, log_, progresso_, PararProgresso_);
    execucao.leitura();
    auto salvarLog = [&] {
        if (sessao_.pastaDados.isEmpty()) return;
        QDir().mkpath(sessao_.pastaDados);
        log_.salvar(QDir(sessao_.pastaDados).filePath(logErro));
    };
    for (const Layout* l : layouts) {
        // Leaves without saving the log, as gerarModulo does on a cancel.
        if (cancelado()) return false;
        try {
            gerar(*l, modulo, legendaModulo, execucao);
        } catch (const std::exception& e) {
            log_.Gravar_Erro(QString::fromUtf8(l->nome.data(), static_cast<int>(l->nome.size())),
                             QStringLiteral("A geração foi interrompida neste arquivo: ") +
                                 QString::fromUtf8(e.what()),
                             0,
                             QStringLiteral("Corrija a causa indicada e gere o arquivo "
                                            "novamente."));
            // The rethrow skips the save after the loop, so the log is saved here.
            salvarLog();
            throw;
        }
    }
    salvarLog();
    return !cancelado();
}

// ------------------------------------------------------------------ journal lock

void TDmGerar::TRAVA_DIARIO_ENTIDADE(const std::string& codAudesp) {
    const int ano =
        contexto_.exercicio ? contexto_.exercicio : std::atoi(sessao_.exercicio.c_str());
    const int mes = contexto_.mes;
    // The lock falls on the last day of the context's month: February 2024 gives 29 February 2024.
    const db::Date trava{ano, mes, db::Date::daysInMonth(ano, mes)};
    const std::string textoTrava = trava.toText();
    // One unit of work: every entity of the code and the client row change together.
    db::Transaction tx = conexao().begin();
    // The rows are gathered first, so the query is finished before the same table is updated.
    std::vector<std::pair<std::int64_t, std::optional<db::Date>>> entidades;
    {
        auto r = tx.query("SELECT EMPRESA, TRAVA, TRAVADIARIO FROM TABEMPRESA WHERE CODAUDESP = ?",
                          {codAudesp});
        while (r.next())
            entidades.emplace_back(r.integer(0),
                                   r.isNull(2) ? std::nullopt : std::optional(r.date(2)));
    }
    std::vector<QString> avisos;
    auto atualizar = tx.prepare("UPDATE TABEMPRESA SET TRAVADIARIO = ? WHERE EMPRESA = ?");
    for (const auto& [empresa, atual] : entidades) {
        // An entity without a lock gets one silently; the warning is for a lock that was already
        // there and has been replaced.
        if (!atual) {
            atualizar.execute({trava, empresa});
        } else if (mes >= atual->month) {
            atualizar.execute({trava, empresa});
            avisos.push_back(QStringLiteral("Trava de segurança contra alterações no DIÁRIO RAZÃO "
                                            "foi alterada até \"") +
                             QString::fromStdString(textoTrava) + QStringLiteral("\"!"));
        }
    }
    tx.execute(" UPDATE CADCLI SET TRAVA = NULL, TRAVADIARIO = NULL ");
    tx.commit();
    // Shown after the commit, so no message announces a change that was not stored and no open
    // dialog holds the transaction.
    for (const auto& a : avisos)
        mensagens_.show(MessageKind::Warning, a);
}

} // namespace kavro::engine
