#include "engine/logerros.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <cstring>

namespace kavro::engine {

void LogErros::Gravar_Erro(const QString& arquivo, const QString& descricao, int linha,
                           const QString& resolver) {
    const std::time_t agora = std::time(nullptr);
    if (agora != segundo_) {
        const QDateTime local = QDateTime::fromSecsSinceEpoch(agora);
        segundo_ = agora;
        data_ = local.date();
        hora_ = local.time();
    }
    linhas_.push_back({compartilhado(arquivo), linha, compartilhado(descricao),
                       compartilhado(resolver), data_, hora_});
}

QString LogErros::compartilhado(const QString& texto) {
    // Texts that carry a row's own values are all different: past a bound the table is
    // started over rather than grown with texts no other finding will share.
    constexpr qsizetype kLimite = 4096;
    const auto it = textos_.constFind(texto);
    if (it != textos_.constEnd()) return *it;
    if (textos_.size() >= kLimite) textos_.clear();
    textos_.insert(texto);
    return texto;
}

void LogErros::limpar() {
    linhas_.clear();
    linhas_.shrink_to_fit();
    textos_.clear();
}

namespace {

// The log's XML, written by hand: the same bytes as an indenting XML writer gives for
// readable texts, built in large pieces rather than one small write per mark. Characters XML
// cannot carry (control characters, U+FFFE, U+FFFF) are left out; a half of a surrogate pair
// becomes U+FFFD, so that one bad text never spoils the file.
class EscritaXml {
public:
    explicit EscritaXml(QIODevice& dispositivo) : dispositivo_(dispositivo) {
        pedaco_.reserve(kPedaco + 4096);
    }

    void literal(QLatin1StringView texto) { pedaco_.append(texto); }

    // 'atributo': line breaks and tabs become character references, as an attribute needs.
    void escapado(const QString& texto, bool atributo) {
        const QChar* p = texto.constData();
        const QChar* const fim = p + texto.size();
        const QChar* corrido = p; // start of the characters that go as they are
        auto trocar = [&](const QChar* em, QLatin1StringView por) {
            pedaco_.append(corrido, em - corrido);
            pedaco_.append(por);
            corrido = em + 1;
        };
        for (; p != fim; ++p) {
            const char16_t c = p->unicode();
            if (c >= 0x3F && c < 0xD800) continue; // past '>' and before the surrogates
            switch (c) {
            case u'<':
                trocar(p, QLatin1StringView("&lt;"));
                continue;
            case u'>':
                trocar(p, QLatin1StringView("&gt;"));
                continue;
            case u'&':
                trocar(p, QLatin1StringView("&amp;"));
                continue;
            case u'"':
                trocar(p, QLatin1StringView("&quot;"));
                continue;
            case u'\t':
                if (atributo) trocar(p, QLatin1StringView("&#9;"));
                continue;
            case u'\n':
                if (atributo) trocar(p, QLatin1StringView("&#10;"));
                continue;
            case u'\r':
                // In a text the break is kept as the reference "&#13;" written as text (read
                // back by the loader); an attribute carries it as a character reference.
                trocar(p, atributo ? QLatin1StringView("&#13;") : QLatin1StringView("&amp;#13;"));
                continue;
            default:
                break;
            }
            if (c < 0x20 || c == 0xFFFE || c == 0xFFFF) {
                trocar(p, QLatin1StringView());
            } else if (QChar::isHighSurrogate(c) && p + 1 != fim && p[1].isLowSurrogate()) {
                ++p;
            } else if (QChar::isSurrogate(c)) {
                pedaco_.append(corrido, p - corrido);
                pedaco_.append(QChar(QChar::ReplacementCharacter));
                corrido = p + 1;
            }
        }
        pedaco_.append(corrido, fim - corrido);
    }

    // Written out between findings, so that a piece never splits a character.
    void talvezDescarregar() {
        if (pedaco_.size() >= kPedaco) descarregar();
    }
    void descarregar() {
        if (pedaco_.isEmpty()) return;
        const QByteArray bytes = pedaco_.toUtf8();
        dispositivo_.write(bytes);
        pedaco_.truncate(0);
    }

private:
    static constexpr qsizetype kPedaco = 256 * 1024;
    QIODevice& dispositivo_;
    QString pedaco_;
};

// Digits of 'valor', at least 'largura' of them (zeros in front), at the end of 'fim'.
char* digitos(char* fim, long long valor, int largura) {
    const bool negativo = valor < 0;
    unsigned long long v = negativo ? 0ULL - static_cast<unsigned long long>(valor)
                                    : static_cast<unsigned long long>(valor);
    char* p = fim;
    do {
        *--p = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0 || fim - p < largura);
    if (negativo) *--p = '-';
    return p;
}

// "<primeiro><sep><segundo><sep><terceiro>" at the start of 'destino' (16 bytes), the first
// group at least 'largura' digits, the others two; its length.
qsizetype tresGrupos(char (&destino)[16], int primeiro, int largura, int segundo, int terceiro,
                     char sep) {
    char* fim = destino + sizeof destino;
    char* p = digitos(fim, terceiro, 2);
    *--p = sep;
    p = digitos(p, segundo, 2);
    *--p = sep;
    p = digitos(p, primeiro, largura);
    const qsizetype tamanho = fim - p;
    std::memmove(destino, p, static_cast<std::size_t>(tamanho));
    return tamanho;
}

// "yyyy-MM-dd" and "HH:mm:ss"; empty for a date or time that has none. Consecutive findings
// share their second: the last one's text is kept.
class DataHora {
public:
    QLatin1StringView data(QDate d) {
        if (d != data_ || !dataFeita_) {
            data_ = d;
            dataFeita_ = true;
            tamanhoData_ = 0;
            if (d.isValid() && d.year() >= 0 && d.year() <= 9999)
                tamanhoData_ = tresGrupos(textoData_, d.year(), 4, d.month(), d.day(), '-');
        }
        return QLatin1StringView(textoData_, tamanhoData_);
    }
    QLatin1StringView hora(QTime h) {
        if (h != hora_ || !horaFeita_) {
            hora_ = h;
            horaFeita_ = true;
            tamanhoHora_ = 0;
            if (h.isValid())
                tamanhoHora_ = tresGrupos(textoHora_, h.hour(), 2, h.minute(), h.second(), ':');
        }
        return QLatin1StringView(textoHora_, tamanhoHora_);
    }

private:
    QDate data_;
    QTime hora_;
    bool dataFeita_ = false, horaFeita_ = false;
    char textoData_[16], textoHora_[16];
    qsizetype tamanhoData_ = 0, tamanhoHora_ = 0;
};

void escrever(QIODevice& dispositivo, const std::deque<ErroLog>& linhas) {
    EscritaXml x(dispositivo);
    x.literal(QLatin1StringView("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
    if (linhas.empty()) {
        x.literal(QLatin1StringView("<LOGERROS/>\n"));
        x.descarregar();
        return;
    }
    x.literal(QLatin1StringView("<LOGERROS>\n"));
    DataHora quando;
    char linha[24];
    for (const auto& e : linhas) {
        x.literal(QLatin1StringView("    <ERRO ARQUIVO=\""));
        x.escapado(e.ARQUIVO, true);
        x.literal(QLatin1StringView("\" LINHA=\""));
        const char* numero = digitos(linha + sizeof linha, e.LINHA, 1);
        x.literal(QLatin1StringView(numero, linha + sizeof linha - numero));
        x.literal(QLatin1StringView("\" DATA=\""));
        x.literal(quando.data(e.DATA));
        x.literal(QLatin1StringView("\" HORA=\""));
        x.literal(quando.hora(e.HORA));
        x.literal(QLatin1StringView("\">\n        <DESCRICAO>"));
        x.escapado(e.DESCRICAO, false);
        x.literal(QLatin1StringView("</DESCRICAO>\n        <RESOLVER>"));
        x.escapado(e.RESOLVER, false);
        x.literal(QLatin1StringView("</RESOLVER>\n    </ERRO>\n"));
        x.talvezDescarregar();
    }
    x.literal(QLatin1StringView("</LOGERROS>\n"));
    x.descarregar();
}

// A damaged document raises LogLoadError naming 'origem'.
std::deque<ErroLog> ler(QIODevice& dispositivo, const std::string& origem) {
    std::deque<ErroLog> lidas;
    QXmlStreamReader r(&dispositivo);
    bool raiz = false;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        if (r.name() == QLatin1String("LOGERROS") && !raiz) {
            raiz = true;
            continue;
        }
        if (r.name() != QLatin1String("ERRO") || !raiz) {
            r.raiseError("elemento inesperado");
            break;
        }
        ErroLog e;
        const auto a = r.attributes();
        bool linhaOk = false;
        e.ARQUIVO = a.value("ARQUIVO").toString();
        e.LINHA = a.value("LINHA").toInt(&linhaOk);
        e.DATA = QDate::fromString(a.value("DATA").toString(), Qt::ISODate);
        e.HORA = QTime::fromString(a.value("HORA").toString(), "HH:mm:ss");
        if (!linhaOk) {
            r.raiseError("LINHA inválida");
            break;
        }
        while (r.readNextStartElement()) {
            QString texto = r.readElementText();
            texto.replace("&#13;", "\r");
            if (r.name() == QLatin1String("DESCRICAO"))
                e.DESCRICAO = texto;
            else if (r.name() == QLatin1String("RESOLVER"))
                e.RESOLVER = texto;
        }
        if (r.hasError()) break;
        lidas.push_back(std::move(e));
    }
    if (r.hasError() || !raiz)
        throw LogLoadError("Erro ao carregar o log de erros " + origem + ": " +
                           (r.hasError() ? r.errorString().toStdString()
                                         : std::string("arquivo vazio ou sem dados")));
    return lidas;
}

} // namespace

// <LOGERROS><ERRO ARQUIVO=".." LINHA=".." DATA="yyyy-MM-dd" HORA="hh:mm:ss">
//   <DESCRICAO>..</DESCRICAO><RESOLVER>..</RESOLVER></ERRO>...</LOGERROS>
// Texts are elements so that their "\r" survive the trip (as the text "&#13;").
void LogErros::salvar(const QString& caminho) const {
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("Não foi possível gravar o log de erros " + caminho.toStdString() +
                                 ": " + f.errorString().toStdString());
    escrever(f, linhas_);
    if (!f.commit())
        throw std::runtime_error("Não foi possível gravar o log de erros " + caminho.toStdString() +
                                 ": " + f.errorString().toStdString());
}

void LogErros::carregar(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw LogLoadError("Não foi possível abrir o log de erros " + caminho.toStdString());
    linhas_ = ler(f, caminho.toStdString());
}

QByteArray LogErros::paraXml() const {
    QByteArray xml;
    QBuffer b(&xml);
    b.open(QIODevice::WriteOnly);
    escrever(b, linhas_);
    return xml;
}

void LogErros::deXml(const QByteArray& xml) {
    QBuffer b;
    b.setData(xml);
    b.open(QIODevice::ReadOnly);
    linhas_ = ler(b, "armazenado");
}

} // namespace kavro::engine
