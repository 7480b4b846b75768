#include "engine/logerros.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kavro::engine {

void LogErros::Gravar_Erro(const QString& arquivo, const QString& descricao, int linha,
                           const QString& resolver) {
    const QDateTime agora = QDateTime::currentDateTime();
    linhas_.push_back({arquivo, linha, descricao, resolver, agora.date(), agora.time()});
}

namespace {

void escrever(QIODevice& dispositivo, const std::vector<ErroLog>& linhas) {
    QXmlStreamWriter w(&dispositivo);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement("LOGERROS");
    for (const auto& e : linhas) {
        w.writeStartElement("ERRO");
        w.writeAttribute("ARQUIVO", e.ARQUIVO);
        w.writeAttribute("LINHA", QString::number(e.LINHA));
        w.writeAttribute("DATA", e.DATA.toString(Qt::ISODate));
        w.writeAttribute("HORA", e.HORA.toString("HH:mm:ss"));
        QString d = e.DESCRICAO, r = e.RESOLVER;
        w.writeTextElement("DESCRICAO", d.replace('\r', "&#13;"));
        w.writeTextElement("RESOLVER", r.replace('\r', "&#13;"));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
}

// A damaged document raises LogLoadError naming 'origem'.
std::vector<ErroLog> ler(QIODevice& dispositivo, const std::string& origem) {
    std::vector<ErroLog> lidas;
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
// Texts are elements so that their "\r" survive the trip.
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
