#pragma once
// What the entity publishes on its transparency portal, month by month: a table the clerk
// keeps in the XML store under "DadosPortalTransp_KAVRO.xml", read by the
// "DadosPortalTransparencia" file.
//
// The stored XML is ours:
//   <DadosPortalTransparencia versao="1">
//     <Linha DB="0" EMPRESA="1" ANO="2024" MES="03" PUBLICADADOS="S" LINKPORTAL="https://..."/>
//   </DadosPortalTransparencia>

#include "engine/xmlstore.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

namespace kavro::contabil {

inline constexpr const char* kArquivoPortal = "DadosPortalTransp_KAVRO.xml";

struct DadoPortal {
    int DB = 0;           // the suite's database context
    int EMPRESA = 0;      // the entity's number in the suite
    QString ANO;          // four digits
    QString MES;          // "01" to "12"
    QString PUBLICADADOS; // "S" or "N"
    QString LINKPORTAL;   // up to 250 characters
    bool operator==(const DadoPortal&) const = default;
};

class PortalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The table as a dataset of the store. An empty table is still a table: the store keeps it,
// so that "never entered" and "entered, nothing to publish" stay apart.
class ConjuntoPortal : public engine::ConjuntoXml {
public:
    explicit ConjuntoPortal(std::vector<DadoPortal>& linhas) : linhas_(linhas) {}
    bool temLinhas() const override { return true; }
    QByteArray paraXml() const override;
    // Throws PortalError, leaving the rows as they were.
    void deXml(const QByteArray& xml) override;

private:
    std::vector<DadoPortal>& linhas_;
};

// The table's name in the store, from the data folder (a file left there is imported once).
QString caminhoPortal(const QString& pastaDados);

// A row the window refuses to save, with the reason; nullopt when it may be saved.
std::optional<QString> recusaPortal(const DadoPortal& linha);

} // namespace kavro::contabil
