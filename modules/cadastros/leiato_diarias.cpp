/*
 * Reads and writes a list of law records as a small XML file, with one Lei element per record and
 * every value held in an attribute. Reading gives back the whole list or throws, and writing
 * replaces the whole file, so a caller loads all rows, changes them and saves all of them again.
 * The attribute names are repeated in the reader and the writer and must stay the same in both.
 */
#include "modules/cadastros/leiato_diarias.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kavro::cadastros {
namespace {

// An absent date becomes an empty attribute, which lerData turns back into an absent date.
QString textoData(const std::optional<db::Date>& d) {
    return d ? QString::fromStdString(d->toText()) : QString();
}

// Blank text is a valid "no date"; any other text that does not parse stops the whole load, so a
// bad date is never silently lost on the next save.
std::optional<db::Date> lerData(const QString& texto) {
    if (texto.trimmed().isEmpty()) return std::nullopt;
    const auto d = db::Date::parse(texto.trimmed().toStdString());
    if (!d)
        throw LeiDiariasError("Data inválida no arquivo de leis de diárias: " +
                              texto.toStdString());
    return d;
}

} // namespace

QString caminhoLeiDiarias(const QString& pastaDados) {
    return QDir(pastaDados).filePath(QString::fromLatin1(kArquivoLeiDiarias));
}

std::vector<LeiDiaria> lerLeiDiarias(const QString& caminho, bool* existe) {
    std::vector<LeiDiaria> linhas;
    QFile f(caminho);
    // Set before the file is opened, so the caller has the answer even if opening then throws.
    if (existe) *existe = f.exists();
    if (!f.exists()) return linhas;
    if (!f.open(QIODevice::ReadOnly))
        throw LeiDiariasError("Não foi possível abrir " + caminho.toStdString());
    QXmlStreamReader xml(&f);
    // A well-formed file with another root element gives an empty list and no error.
    if (xml.readNextStartElement() && xml.name() == QLatin1String("LeiDiarias")) {
        while (xml.readNextStartElement()) {
            // Unknown elements are skipped with their children, and are gone after the next save.
            if (xml.name() != QLatin1String("Lei")) {
                xml.skipCurrentElement();
                continue;
            }
            const auto a = xml.attributes();
            LeiDiaria l;
            l.Lei = a.value("Lei").toString();
            l.AnoLei = a.value("AnoLei").toString();
            l.DataPubLei = lerData(a.value("DataPubLei").toString());
            l.NumeroAto = a.value("NumeroAto").toString();
            l.AnoAto = a.value("AnoAto").toString();
            l.Data = lerData(a.value("Data").toString());
            l.TipoLei = a.value("TipoLei").toString();
            l.TipoDocumento = a.value("TipoDocumento").toString();
            linhas.push_back(std::move(l));
            // Moves to the end of this Lei. Without it the next readNextStartElement would meet
            // that end tag, return false and end the loop after the first row.
            xml.skipCurrentElement();
        }
    }
    // The reader stops quietly at malformed XML, so the rows read up to there look like a normal
    // end. Only this test keeps a partial list from being returned.
    if (xml.hasError())
        throw LeiDiariasError("Arquivo de leis de diárias danificado: " + caminho.toStdString() +
                              " (" + xml.errorString().toStdString() + ")");
    return linhas;
}

void gravarLeiDiarias(const QString& caminho, const std::vector<LeiDiaria>& linhas) {
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly))
        throw LeiDiariasError("Não foi possível gravar " + caminho.toStdString());
    QXmlStreamWriter xml(&f);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("LeiDiarias");
    for (const auto& l : linhas) {
        xml.writeStartElement("Lei");
        xml.writeAttribute("Lei", l.Lei);
        xml.writeAttribute("AnoLei", l.AnoLei);
        xml.writeAttribute("DataPubLei", textoData(l.DataPubLei));
        xml.writeAttribute("NumeroAto", l.NumeroAto);
        xml.writeAttribute("AnoAto", l.AnoAto);
        xml.writeAttribute("Data", textoData(l.Data));
        xml.writeAttribute("TipoLei", l.TipoLei);
        xml.writeAttribute("TipoDocumento", l.TipoDocumento);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // Until commit the data sits in a temporary file; commit also fails if an earlier write did,
    // so this one test covers them all.
    if (!f.commit()) throw LeiDiariasError("Não foi possível gravar " + caminho.toStdString());
}

// True marks the forbidden pair. Only the first character of each text is compared, so the wording
// after the code may change freely.
bool concessaoComLei(const LeiDiaria& linha) {
    return linha.TipoLei.startsWith('2') && linha.TipoDocumento.startsWith('1');
}

} // namespace kavro::cadastros
