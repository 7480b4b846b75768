/*
 * Converts the indicator rows between the grid's text and the XML attributes, and reads and writes
 * the file that holds them. One column table drives the reading, the checking and the writing, so
 * a column is described in a single place. Writing checks each value before converting it, because
 * the conversion relies on that; reading fills a separate list and replaces the rows only once the
 * whole document has been parsed.
 */
#include "modules/planejamento/indicadores_anteriores.h"

#include "shell/db/datetime.h"
#include "shell/db/decimal.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <optional>

namespace kavro::planejamento {

namespace {

using T = TipoColunaIndicador;

// Grid text to the file's form, and back; an empty optional for text of the wrong kind.
QString paraArquivo(T tipo, const QString& v) {
    // The value must already have passed valorAceito: the parse results below are used without a
    // test. "31/01/2012" becomes "2012-01-31" and "10,5" becomes "10.5". Text keeps its outer
    // spaces, while a blank value of another kind becomes empty.
    const QString t = v.trimmed();
    if (t.isEmpty() || tipo == T::Texto) return tipo == T::Texto ? v : QString();
    if (tipo == T::Data) {
        const auto d = db::Date::parse(t.toStdString());
        return QString::asprintf("%04d-%02d-%02d", d->year, d->month, d->day);
    }
    if (tipo == T::Decimal)
        return QString::fromStdString(db::Decimal::parse(t.toStdString())->toText('.'));
    return t;
}

std::optional<QString> daArquivo(T tipo, const QString& v) {
    if (v.isEmpty() || tipo == T::Texto) return v;
    if (tipo == T::Data) {
        // "2012-01-31" is turned round to "31/01/2012" and then judged by the grid's own rule.
        // "2012-01" has two parts and is refused.
        const QStringList p = v.split(QLatin1Char('-'));
        if (p.size() != 3) return std::nullopt;
        const QString dma = p[2] + "/" + p[1] + "/" + p[0];
        return valorAceito(tipo, dma) ? std::optional<QString>(dma) : std::nullopt;
    }
    if (tipo == T::Decimal) {
        // The file's separator is always ".", so it is named here; toText() then gives the grid's
        // form.
        const auto d = db::Decimal::parse(v.toStdString(), '.');
        if (!d) return std::nullopt;
        return QString::fromStdString(d->toText());
    }
    return valorAceito(tipo, v) ? std::optional<QString>(v) : std::nullopt;
}

} // namespace

const std::vector<ColunaIndicador>& colunasIndicadorAnterior() {
    using I = IndicadorAnterior;
    // The order here is also the order in which paraXml writes the attributes. Reading goes by
    // attribute name, so changing a name makes the values already saved under the old one read as
    // empty.
    static const std::vector<ColunaIndicador> colunas{
        {"EntidadeTCE", "Entidade TCE", T::Texto, &I::EntidadeTCE},
        {"Programa", "Programa", T::Texto, &I::Programa},
        {"CodigoIndicador", "Cod. Indicador", T::Texto, &I::CodigoIndicador},
        {"Descricao", "Descrição", T::Texto, &I::Descricao},
        {"DataBase", "Data Base", T::Data, &I::DataBase},
        {"TipoMovimento", "Tipo Movimento", T::Inteiro, &I::TipoMovimento},
        {"DataMovimento", "Data Movimento", T::Data, &I::DataMovimento},
        {"TipoIndicador", "Tipo Indicador (F4)", T::Inteiro, &I::TipoIndicador},
        {"NaturezaIndicador", "Natureza Indicador (F4)", T::Texto, &I::NaturezaIndicador},
        {"TipoPublicoAlvo", "Publico Alvo (F6)", T::Texto, &I::TipoPublicoAlvo},
        {"UnidadeMedida", "Un. Medida (F7)", T::Inteiro, &I::UnidadeMedida},
        {"MedidaInicial", "Medida Inicial", T::Decimal, &I::MedidaInicial},
        {"MedidaEsperada", "Medida Esperada", T::Decimal, &I::MedidaEsperada},
        {"CtrlLeiAtoMovimento", "Controle de Leis e Atos", T::Inteiro, &I::CtrlLeiAtoMovimento},
        {"NotaExplicativa", "Nota Explicativa", T::Texto, &I::NotaExplicativa},
        {"Objet_Milenio", "Objetivo do Milênio (F5)", T::Inteiro, &I::Objet_Milenio},
    };
    return colunas;
}

bool valorAceito(TipoColunaIndicador tipo, const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return true;
    switch (tipo) {
    case T::Texto:
        return true;
    case T::Data: {
        const auto d = db::Date::parse(t.toStdString());
        // Both tests are needed: the text must parse, and the result must be a valid date.
        return d && d->isValid();
    }
    case T::Inteiro: {
        bool ok = false;
        // Letters after the digits, or a number beyond 64 bits, clear 'ok'.
        t.toLongLong(&ok);
        return ok;
    }
    case T::Decimal:
        return db::Decimal::parse(t.toStdString()).has_value();
    }
    return false;
}

QString valorNormalizado(TipoColunaIndicador tipo, const QString& texto) {
    // Text comes back untouched. A value of another kind that is not accepted comes back only
    // trimmed, so the typed characters are not lost; " 007 " as an integer becomes "7".
    const QString t = texto.trimmed();
    if (tipo == T::Texto || t.isEmpty() || !valorAceito(tipo, t))
        return tipo == T::Texto ? texto : t;
    if (tipo == T::Data) return QString::fromStdString(db::Date::parse(t.toStdString())->toText());
    if (tipo == T::Decimal)
        return QString::fromStdString(db::Decimal::parse(t.toStdString())->toText());
    return QString::number(t.toLongLong());
}

QString caminhoIndicadoresAnteriores(const QString& pastaDados) {
    return QDir(pastaDados).filePath(QString::fromLatin1(kArquivoIndicadoresAnteriores));
}

void criarIndicadoresAnteriores(const QString& caminho) {
    // The test keeps rows already saved from being replaced by an empty file.
    if (!QFile::exists(caminho)) gravarIndicadoresAnteriores(caminho, {});
}

void ConjuntoIndicadoresAnteriores::deXml(const QByteArray& bytes) {
    // The rows are gathered here, so an exception halfway leaves linhas_ as it was.
    std::vector<IndicadorAnterior> lidas;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("IndicadoresExercicioAnterior"))
        throw ArquivoIndicadoresError("Arquivo de indicadores de exercícios anteriores "
                                      "desconhecido.");
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("Indicador")) {
            // Unknown elements are passed over whole, which keeps the reader among the root's
            // children.
            xml.skipCurrentElement();
            continue;
        }
        const auto a = xml.attributes();
        IndicadorAnterior l;
        for (const auto& c : colunasIndicadorAnterior()) {
            // A missing attribute gives an empty text, which is accepted for every kind.
            const QString texto = a.value(QLatin1String(c.atributo)).toString();
            const auto v = daArquivo(c.tipo, texto);
            if (!v)
                throw ArquivoIndicadoresError("Valor inválido em " + std::string(c.atributo) +
                                              ": " + texto.toStdString());
            l.*c.campo = *v;
        }
        lidas.push_back(std::move(l));
        // Moves past the end of this "Indicador". Without it the next readNextStartElement would
        // meet that end, answer false and stop the loop after the first row.
        xml.skipCurrentElement();
    }
    // Malformed XML also ends the loop with false, so the error must be looked at before the rows
    // are replaced.
    if (xml.hasError())
        throw ArquivoIndicadoresError("Arquivo danificado (" + xml.errorString().toStdString() +
                                      ").");
    linhas_ = std::move(lidas);
}

QByteArray ConjuntoIndicadoresAnteriores::paraXml() const {
    // All rows are checked before any byte is written, as paraArquivo requires.
    for (const auto& l : linhas_)
        for (const auto& c : colunasIndicadorAnterior())
            if (!valorAceito(c.tipo, l.*c.campo))
                throw ArquivoIndicadoresError(std::string("Valor inválido em ") + c.titulo + ": " +
                                              (l.*c.campo).toStdString());
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("IndicadoresExercicioAnterior");
    xml.writeAttribute("versao", "1");
    for (const auto& l : linhas_) {
        xml.writeStartElement("Indicador");
        for (const auto& c : colunasIndicadorAnterior())
            xml.writeAttribute(QLatin1String(c.atributo), paraArquivo(c.tipo, l.*c.campo));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

std::vector<IndicadorAnterior> lerIndicadoresAnteriores(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ArquivoIndicadoresError("Não foi possível abrir " + caminho.toStdString());
    std::vector<IndicadorAnterior> linhas;
    // The dataset keeps a reference to 'linhas', so deXml fills the vector returned below.
    ConjuntoIndicadoresAnteriores conjunto(linhas);
    try {
        conjunto.deXml(f.readAll());
    } catch (const ArquivoIndicadoresError& e) {
        // Adds the path, which deXml does not know.
        throw ArquivoIndicadoresError(caminho.toStdString() + ": " + e.what());
    }
    return linhas;
}

void gravarIndicadoresAnteriores(const QString& caminho,
                                 const std::vector<IndicadorAnterior>& linhas) {
    // The dataset takes a reference that is not const, hence the copy. The XML is built before the
    // file is opened, so a wrong value leaves the existing file alone.
    auto copia = linhas;
    const QByteArray bytes = ConjuntoIndicadoresAnteriores(copia).paraXml();
    QSaveFile f(caminho);
    // QSaveFile replaces the target only in commit(); after a short write the condition stops
    // before it and the old file stays.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw ArquivoIndicadoresError("Não foi possível gravar " + caminho.toStdString());
}

} // namespace kavro::planejamento
