/*
 * Turns the portal table into XML and back, and holds the checks for a single row. Writing and
 * reading share the element and attribute names, so a change to one side needs the same change on
 * the other. Reading works on the caller's own vector through linhas_, and checks only the
 * structure and the two integers; the limits on year, month, flag and link are in recusaPortal.
 */
#include "modules/contabil/portaltransparencia.h"

#include <QDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kavro::contabil {

QByteArray ConjuntoPortal::paraXml() const {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("DadosPortalTransparencia");
    xml.writeAttribute("versao", "1");
    for (const DadoPortal& l : linhas_) {
        xml.writeStartElement("Linha");
        xml.writeAttribute("DB", QString::number(l.DB));
        xml.writeAttribute("EMPRESA", QString::number(l.EMPRESA));
        xml.writeAttribute("ANO", l.ANO);
        xml.writeAttribute("MES", l.MES);
        xml.writeAttribute("PUBLICADADOS", l.PUBLICADADOS);
        xml.writeAttribute("LINKPORTAL", l.LINKPORTAL);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

void ConjuntoPortal::deXml(const QByteArray& bytes) {
    // Rows gather here first, because a bad number or broken XML may turn up after several good
    // rows.
    std::vector<DadoPortal> lidas;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("DadosPortalTransparencia"))
        throw PortalError("O cadastro do Portal da Transparência está danificado.");
    while (xml.readNextStartElement()) {
        // An unknown element is passed over with all its children and does not make the table
        // damaged.
        if (xml.name() != QLatin1String("Linha")) {
            xml.skipCurrentElement();
            continue;
        }
        const auto a = xml.attributes();
        DadoPortal l;
        bool dbOk = false, empresaOk = false;
        l.DB = a.value("DB").toInt(&dbOk);
        l.EMPRESA = a.value("EMPRESA").toInt(&empresaOk);
        if (!dbOk || !empresaOk)
            throw PortalError("O cadastro do Portal da Transparência está danificado.");
        l.ANO = a.value("ANO").toString();
        l.MES = a.value("MES").toString();
        l.PUBLICADADOS = a.value("PUBLICADADOS").toString();
        l.LINKPORTAL = a.value("LINKPORTAL").toString();
        lidas.push_back(std::move(l));
        // Moves past the end of this Linha; otherwise the next readNextStartElement would stop at
        // that end tag and finish the loop after one row.
        xml.skipCurrentElement();
    }
    // The loop ends in the same way at the closing tag and at malformed XML, so only this test
    // tells them apart.
    if (xml.hasError())
        throw PortalError("O cadastro do Portal da Transparência está danificado (" +
                          xml.errorString().toStdString() + ").");
    linhas_ = std::move(lidas);
}

QString caminhoPortal(const QString& pastaDados) {
    return QDir(pastaDados).filePath(QString::fromLatin1(kArquivoPortal));
}

std::optional<QString> recusaPortal(const DadoPortal& l) {
    bool ok = false;
    const int ano = l.ANO.toInt(&ok);
    // The length is tested besides the number: for the month below, "3" parses well but is
    // refused, while "03" passes.
    if (l.ANO.size() != 4 || !ok || ano < 1900) return QStringLiteral("Informe o Ano.");
    const int mes = l.MES.toInt(&ok);
    if (l.MES.size() != 2 || !ok || mes < 1 || mes > 12) return QStringLiteral("Informe o Mês.");
    if (l.PUBLICADADOS != QLatin1String("S") && l.PUBLICADADOS != QLatin1String("N"))
        return QStringLiteral("Informe se publica os dados.");
    if (l.LINKPORTAL.size() > 250)
        return QStringLiteral("O Link do Portal deve ter no máximo 250 caracteres.");
    return std::nullopt;
}

} // namespace kavro::contabil
