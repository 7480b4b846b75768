#pragma once
// The report "SIM-AM - Log de Erros": the findings of a module's last run on A4 pages,
// grouped by file, then position, then description, with what is wrong and how to fix it
// side by side. Printed, previewed or written as PDF from the same drawing.

#include "engine/logerros.h"
#include "engine/resumo.h"

#include <QDateTime>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

namespace kavro::engine {

// The client shown in the page header (client parameters: CLNT1, ENDERE, CGC).
struct DadosCliente {
    QString nome;
    QString endereco;
    QString cnpj;
};

inline const QString kTituloLogErros = QStringLiteral("SIM-AM - Log de Erros");

// The body of the report (groups and details) as a document; the page header and footer
// are drawn on each page by imprimirLogErros. With the summary of the last run, a page of it
// closes the report: what was written, per file its status, lines, bytes and SHA-256.
QString htmlLogErros(const LogErros& log, const ResumoRemessa* resumo = nullptr);
QString htmlResumo(const ResumoRemessa& resumo);

// Lays the report out on the device's pages (set to A4). 'impressao' is the printing time
// of the page footer.
void imprimirLogErros(QPagedPaintDevice& dispositivo, const LogErros& log,
                      const DadosCliente& cliente,
                      const QDateTime& impressao = QDateTime::currentDateTime(),
                      const ResumoRemessa* resumo = nullptr);

// Writes the report as a PDF file; false when the file cannot be written.
bool salvarPdfLogErros(const QString& caminho, const LogErros& log, const DadosCliente& cliente,
                       const QDateTime& impressao = QDateTime::currentDateTime(),
                       const ResumoRemessa* resumo = nullptr);

} // namespace kavro::engine
