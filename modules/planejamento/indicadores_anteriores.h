#pragma once
// The indicators of earlier exercises that the clerk keeps by hand for the 2013 opening
// remittance, in the local file "IndicadorExercicioAnterior.xml" of the data folder. No
// generator reads it.
//
// The file is XML of ours:
//   <IndicadoresExercicioAnterior versao="1">
//     <Indicador EntidadeTCE="0001234" Programa="0010" CodigoIndicador="11" Descricao="..."
//                DataBase="2012-01-31" TipoMovimento="1" DataMovimento="2013-01-02"
//                TipoIndicador="1" NaturezaIndicador="E" TipoPublicoAlvo="1"
//                UnidadeMedida="5" MedidaInicial="10.5" MedidaEsperada="20"
//                CtrlLeiAtoMovimento="30" NotaExplicativa="..." Objet_Milenio="2"/>
//   </IndicadoresExercicioAnterior>
// One element per row, one attribute per column, an empty attribute for no value; dates as
// "AAAA-MM-DD", measures as exact decimals with ".", the other numbers as integers.

#include "engine/xmlstore.h"

#include <QString>

#include <stdexcept>
#include <vector>

namespace kavro::planejamento {

inline constexpr const char* kArquivoIndicadoresAnteriores = "IndicadorExercicioAnterior.xml";

// One row; the values as the grid shows them: dates "DD/MM/AAAA", decimals with ",".
struct IndicadorAnterior {
    QString EntidadeTCE, Programa, CodigoIndicador, Descricao, DataBase, TipoMovimento,
        DataMovimento, TipoIndicador, NaturezaIndicador, TipoPublicoAlvo, UnidadeMedida,
        MedidaInicial, MedidaEsperada, CtrlLeiAtoMovimento, NotaExplicativa, Objet_Milenio;
    bool operator==(const IndicadorAnterior&) const = default;
};

// The columns in the grid's order: the file's attribute, the grid's title, the kind.
enum class TipoColunaIndicador { Texto, Data, Inteiro, Decimal };
struct ColunaIndicador {
    const char* atributo;
    const char* titulo; // UTF-8
    TipoColunaIndicador tipo;
    QString IndicadorAnterior::*campo;
};
const std::vector<ColunaIndicador>& colunasIndicadorAnterior();

// Whether the text fits the column's kind ("" always does).
bool valorAceito(TipoColunaIndicador tipo, const QString& texto);
// An accepted text as the grid shows it: dates "DD/MM/AAAA", numbers without padding.
QString valorNormalizado(TipoColunaIndicador tipo, const QString& texto);

class ArquivoIndicadoresError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The rows as an in-memory dataset that reads and writes the XML above; deXml throws
// ArquivoIndicadoresError (leaving the rows as they were), paraXml too for a value of the
// wrong kind.
class ConjuntoIndicadoresAnteriores : public engine::ConjuntoXml {
public:
    explicit ConjuntoIndicadoresAnteriores(std::vector<IndicadorAnterior>& linhas)
        : linhas_(linhas) {}
    bool temLinhas() const override { return !linhas_.empty(); }
    QByteArray paraXml() const override;
    void deXml(const QByteArray& xml) override;

private:
    std::vector<IndicadorAnterior>& linhas_;
};

QString caminhoIndicadoresAnteriores(const QString& pastaDados);
// Creates the file, empty, when it does not exist yet.
void criarIndicadoresAnteriores(const QString& caminho);
// Throws ArquivoIndicadoresError when the file cannot be read or holds a value of the wrong
// kind.
std::vector<IndicadorAnterior> lerIndicadoresAnteriores(const QString& caminho);
// Replaces the file at once (never half-written); throws ArquivoIndicadoresError.
void gravarIndicadoresAnteriores(const QString& caminho,
                                 const std::vector<IndicadorAnterior>& linhas);

} // namespace kavro::planejamento
