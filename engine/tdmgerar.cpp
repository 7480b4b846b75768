#include "engine/tdmgerar.h"

#include "engine/arquivotexto.h"
#include "engine/linha.h"
#include "engine/ret.h"
#include "shell/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cctype>
#include <cmath>
#include <cstdio>

namespace kavro::engine {
namespace {

// A folder name as the operating system spells it (accents included on every platform).
std::filesystem::path caminhoLocal(const QString& caminho) {
#ifdef _WIN32
    return std::filesystem::path(caminho.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(caminho).toStdString());
#endif
}

std::string doisDigitos(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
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
        return QString::number(status);
    }
}

TDmGerar::TDmGerar(Sessao sessao, ProgressSink& progresso, MessageSink& mensagens)
    : sessao_(std::move(sessao)), progresso_(progresso), mensagens_(mensagens) {}

TDmGerar::~TDmGerar() = default;

void TDmGerar::definirContexto(const std::string& codAudesp, int empresa, int mes,
                               catalogo::TipoRemessa tipo, int tipoEntidade) {
    IDPESSOA = codAudesp;
    char ent[8];
    std::snprintf(ent, sizeof ent, "%03d", empresa);
    _CbEnt = ent;
    _CbMes = doisDigitos(mes);
    MES1 = "'" + _CbMes + "'";
    _CbMes_Index = mes - 1;
    _CkMensal = tipo == catalogo::TipoRemessa::Mensal;
    _CkAbertura = tipo == catalogo::TipoRemessa::Abertura;
    _CkEncerramento = tipo == catalogo::TipoRemessa::Encerramento;
    REENVIO = tipo == catalogo::TipoRemessa::Reenvio;
    TIPO_IDPESSOA = std::to_string(tipoEntidade);
}

void TDmGerar::selecionar(const std::vector<std::string_view>& arquivos) {
    selecao_.clear();
    for (const auto& a : catalogo::arquivos())
        selecao_[std::string(a.nome)] = false;
    for (auto a : arquivos)
        selecao_[std::string(a)] = true;
}

bool TDmGerar::selecionado(std::string_view arquivo) const {
    const auto it = selecao_.find(arquivo);
    return it != selecao_.end() && it->second;
}

// ------------------------------------------------------------------ files

bool TDmGerar::Iniciar_Arquivo(std::string_view arquivo, const QString& modulo) {
    ARQ = std::string(arquivo) + ".txt";
    if (!selecionado(arquivo)) return false;
    ResultadoArquivo r;
    r.STATUS = kEscrevendo;
    r.ARQUIVO = QString::fromStdString(ARQ);
    r.TIPO = modulo;
    resultados_.push_back(r);
    linhaAberta_ = true;
    const QString caminho = _EdPasta + r.ARQUIVO;
    arquivo_ = std::make_unique<ArquivoTexto>(caminhoLocal(caminho));
    ListaArquivos << caminho;
    return true;
}

void TDmGerar::Escrever_Linha(std::string_view linha) {
    arquivo_->write(linha);
}

std::optional<long long> TDmGerar::fecharEscrita() {
    if (!arquivo_) return std::nullopt;
    auto a = std::move(arquivo_);
    a->close();
    return a->linhasGravadas();
}

void TDmGerar::Fechar_Arquivo(bool Error, bool RecCount) {
    if (!linhaAberta_) return;
    const std::optional<long long> gravadas = fecharEscrita();
    ResultadoArquivo& r = resultados_.back();
    const QString caminho = _EdPasta + QString::fromStdString(ARQ);
    // The writer counted the lines as it wrote them; the disk is read only when it cannot say.
    r.LINHAS = gravadas ? *gravadas : Contar_Linhas(caminho);
    r.DATA = QDate::currentDate();
    const QFileInfo info(caminho);
    const long long kb =
        info.exists() ? std::llround(static_cast<double>(info.size()) / 1024.0) : 1;
    r.TAMANHO = QString::number(kb) + " Kb";
    if (Error) {
        r.STATUS = kComErros;
        ExisteErro = true;
    } else {
        r.STATUS = kGerado;
    }
    if (!RecCount) r.STATUS = kSemRegistros;
    if (PararProgresso.load() == 1) r.STATUS = kInterrompido;
    linhaAberta_ = false;
}

void TDmGerar::cancelarArquivoAtual() {
    PararProgresso = 1;
    Fechar_Arquivo(true, true);
}

long long TDmGerar::Contar_Linhas(const QString& caminho) {
    return contarLinhas(caminhoLocal(caminho));
}

void TDmGerar::Proximo_Registro(bool Contar) {
    if (Contar) ++SEQ;
    progresso_.inc();
    progresso_.processEvents();
}

db::Cursor TDmGerar::Executar_SQL(const std::string& texto, const db::Params& params) {
    std::size_t i = texto.find_first_not_of(" \t\r\n");
    std::string inicio = i == std::string::npos ? std::string() : texto.substr(i, 6);
    for (char& c : inicio)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (inicio == "SELECT") return conexao().query(texto, params);
    conexao().execute(texto, params);
    return {};
}

void TDmGerar::Registrar_SQL(const std::string& texto, std::string_view arquivo) {
    sql_ += QStringLiteral("\n--############ (") +
            QString::fromUtf8(arquivo.data(), arquivo.size()) +
            QStringLiteral(") ############\n\n") + fromCp1252(texto) + QStringLiteral("\n\n");
}

void TDmGerar::Gravar_Erro(const QString& arquivo, const QString& descricao, long long linha,
                           const QString& resolver) {
    if (PararProgresso.load() == 1) return;
    log_.Gravar_Erro(arquivo, descricao, static_cast<int>(linha), resolver);
}

// ------------------------------------------------------------------ generator cycle

void TDmGerar::gerar(const Layout& layout, const QString& modulo, const QString& legendaModulo) {
    if (layout.quando && !layout.quando(*this)) return;
    SEQ = 1;
    if (!Iniciar_Arquivo(layout.nome, modulo)) return;
    progresso_.criar(legendaModulo, layout.legenda);
    long long posicao = 0;
    const Campo* campoAtual = nullptr;
    try {
        if (layout.verificacao && layout.verificacao(*this)) {
            progresso_.destruir();
            progresso_.processEvents();
            Fechar_Arquivo(true, false);
            return;
        }
        const Consulta q = layout.consulta(*this);
        db::Cursor cursor = conexao().query(q.sql, q.params);
        // A forward cursor does not know its size; counting first would read every row twice,
        // so the bar runs without a total (the window shows it busy, with rows counted).
        progresso_.total(0);
        Registrar_SQL(q.sql, layout.nome);

        // Resolve each field's source once; computed fields keep -1.
        std::vector<int> colunas;
        std::vector<TipoCampo> tipos;
        std::vector<char> texto; // CHAR and VARCHAR columns are copied as they come
        colunas.reserve(layout.campos.size());
        for (const auto& c : layout.campos) {
            colunas.push_back(c.coluna.empty() ? -1 : cursor.index(c.coluna));
            tipos.push_back(tipoCampo(c.tipo));
            texto.push_back(colunas.back() >= 0 && cursor.isText(colunas.back()));
        }

        bool erro = false;
        std::string linha, valor;
        linha.reserve(512);
        while (cursor.next()) {
            if (PararProgresso.load() == 1) return; // the cancel has closed the file
            ++posicao;
            const Registro registro(cursor, posicao);
            if (layout.validarLinha && layout.validarLinha(registro, *this)) erro = true;
            linha.clear();
            for (std::size_t i = 0; i < layout.campos.size(); ++i) {
                const Campo& c = layout.campos[i];
                campoAtual = &c;
                const int col = colunas[i];
                if (col < 0)
                    valor = c.valor(registro, *this);
                else if (cursor.isNull(col))
                    valor.clear();
                else if (texto[i])
                    valor.assign(cursor.textView(col));
                else
                    valor = cursor.text(col);
                if (c.tipo.empty())
                    linha += valor;
                else
                    appendRet(linha, tipos[i], valor, c.tamanho);
                linha.push_back(Linha::kSeparador);
            }
            campoAtual = nullptr;
            linha += "\r\n";
            Escrever_Linha(linha);
            if (layout.aposLinha) layout.aposLinha(registro, *this);
            Proximo_Registro(true);
        }
        progresso_.destruir();
        progresso_.processEvents();
        Fechar_Arquivo(erro, posicao > 0);
    } catch (const std::exception& e) {
        // Complete lines stay on disk; the file ends interrupted and the run stops here.
        progresso_.destruir();
        const int antes = PararProgresso.exchange(1);
        Fechar_Arquivo(true, true);
        PararProgresso = antes;
        std::string onde = "Arquivo " + ARQ;
        if (posicao > 0) onde += ", registro " + std::to_string(posicao);
        if (campoAtual) onde += ", campo " + std::string(campoAtual->nome);
        throw GeracaoError(onde + ": " + e.what());
    }
}

// ------------------------------------------------------------------ modules

void TDmGerar::gerarModulo(catalogo::Modulo id) {
    const auto& m = catalogo::modulo(id);
    log_.limpar();
    for (const auto& a : catalogo::arquivosDoModulo(id)) {
        if (PararProgresso.load() == 1) return; // nothing is saved
        if (const Layout* layout = encontrarLayout(a.nome)) {
            gerar(*layout, m.nome, m.grupo);
        } else if (selecionado(a.nome)) {
            // Not written yet: shown as such, never as generated.
            ARQ = std::string(a.nome) + ".txt";
            ResultadoArquivo r;
            r.STATUS = kNaoImplementado;
            r.ARQUIVO = QString::fromStdString(ARQ);
            r.TIPO = m.nome;
            r.TAMANHO = QStringLiteral("0 Kb");
            resultados_.push_back(r);
        }
    }
    tagsMenu[std::string(m.logErro)] = log_.vazio() ? 0 : 1;
    if (!sessao_.pastaDados.isEmpty()) {
        QDir().mkpath(sessao_.pastaDados);
        log_.salvar(QDir(sessao_.pastaDados)
                        .filePath(QString::fromUtf8(m.logErro.data(), m.logErro.size())));
    }
}

void TDmGerar::GERA_CADASTROS() {
    gerarModulo(catalogo::Modulo::Cadastros);
}
void TDmGerar::GERA_PLANEJAMENTO() {
    gerarModulo(catalogo::Modulo::Planejamento);
}
void TDmGerar::GERA_CONTABIL() {
    gerarModulo(catalogo::Modulo::Contabil);
}
void TDmGerar::GERA_LICITACOES() {
    gerarModulo(catalogo::Modulo::Licitacoes);
}
void TDmGerar::GERA_TESOURARIA() {
    gerarModulo(catalogo::Modulo::Tesouraria);
}
void TDmGerar::GERA_PATRIMONIO() {
    gerarModulo(catalogo::Modulo::Patrimonio);
}
void TDmGerar::GERA_OBRAS() {
    gerarModulo(catalogo::Modulo::Obras);
}
void TDmGerar::GERA_CONTRATOS() {
    gerarModulo(catalogo::Modulo::Contratos);
}
void TDmGerar::GERA_CONTROLE() {
    gerarModulo(catalogo::Modulo::Controle);
}
void TDmGerar::GERA_FOLHA() {
    gerarModulo(catalogo::Modulo::Folha);
}
void TDmGerar::GERA_TRIBUTARIO() {
    gerarModulo(catalogo::Modulo::Tributario);
}

bool TDmGerar::executar() {
    resultados_.clear();
    recursos_.clear();
    ListaArquivos.clear();
    ExisteErro = false;
    PararProgresso = 0;
    sql_.clear();
    if (!_EdPasta.isEmpty() && !_EdPasta.endsWith('/') && !_EdPasta.endsWith('\\'))
        _EdPasta += QDir::separator();
    if (!QDir().mkpath(_EdPasta) || !QFileInfo(_EdPasta).isWritable())
        throw GeracaoError("Não é possível gravar na pasta de saída: " + _EdPasta.toStdString());
    for (auto op :
         {&TDmGerar::GERA_CADASTROS, &TDmGerar::GERA_PLANEJAMENTO, &TDmGerar::GERA_CONTABIL,
          &TDmGerar::GERA_LICITACOES, &TDmGerar::GERA_TESOURARIA, &TDmGerar::GERA_PATRIMONIO,
          &TDmGerar::GERA_OBRAS, &TDmGerar::GERA_CONTRATOS, &TDmGerar::GERA_CONTROLE,
          &TDmGerar::GERA_FOLHA, &TDmGerar::GERA_TRIBUTARIO})
        (this->*op)();
    if (PararProgresso.load() == 1) {
        // Cancelled mid-file: its complete lines stay and its row ends interrupted.
        Fechar_Arquivo(true, true);
        return false;
    }
    return true;
}

// ------------------------------------------------------------------ journal lock

void TDmGerar::TRAVA_DIARIO_ENTIDADE(const std::string& codAudesp) {
    const int ano = std::atoi(sessao_.exercicio.c_str());
    const int mes = _CbMes_Index + 1;
    const db::Date trava{ano, mes, db::Date::daysInMonth(ano, mes)};
    const std::string textoTrava = trava.toText();
    // One unit of work: every entity of the code and the client row change together.
    db::Transaction tx = conexao().begin();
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
    for (const auto& a : avisos)
        mensagens_.show(MessageKind::Warning, a);
}

} // namespace kavro::engine
